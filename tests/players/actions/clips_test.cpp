#include "tests/engine/support/world_test.h"
#include "tests/players/actions/puppet.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres by which a boot or a glove may miss the ball.
constexpr float kTouch = 0.4f;

class FootballerClipsTest : public WorldTest {
 protected:
  FootballerClipsTest() {
    for (const AnimationClip& clip : puppet.animator->Graph()->Clips()) {
      for (auto& table : {actions->gkProcedurals, actions->procedurals}) table->UpdateEventTimes(clip, 1, false);
    }
  }

  float Nearest(Vector3 point, const std::string& left, const std::string& right) const {
    return std::min(Distance(puppet.At(left), point), Distance(puppet.At(right), point));
  }
  float BootTo(Vector3 point) const { return Nearest(point, "toesLeft", "toesRight"); }
  float Heading() const { return Yaw(puppet.Forward()); }

  Puppet& puppet = Puppet::Create();
  std::shared_ptr<FootballerActions> actions = FootballerActions::Load();
};

TEST_F(FootballerClipsTest, RunnersGoAtTheControllersSpeedsOnFeetThatStayPlanted) {
  const std::tuple<const char*, const char*, float> runs[] = {
      {"jogging", "dribble", 9.2f}, {"sprint", "sprint", 12.784f}, {"strafing", "strafe", 9.2f}};
  for (const auto& [state, flag, speed] : runs) {
    SCOPED_TRACE(state);
    puppet.Begin(state, {{"dribble", 1}, {flag, 1}});
    const float cycle = puppet.animator->CurrentState().length;
    constexpr int kSamples = 100;
    int grounded = 0;
    float slide = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
      const Vector3 before = puppet.At("toesLeft");
      puppet.Run(cycle / kSamples);
      const Vector3 after = puppet.At("toesLeft");
      if (std::max(before.y, after.y) > 0.07f) continue;
      ++grounded;
      slide += FlatDistance(before, after);
    }
    EXPECT_NEAR(puppet.Position().z / cycle, speed, 0.01f);
    EXPECT_THAT(grounded, testing::AllOf(testing::Gt(15), testing::Lt(45))) << "a run has contact and flight";
    EXPECT_LT(slide, 0.1f * puppet.Position().z / 2);
  }
}

TEST_F(FootballerClipsTest, TurnsEndAtTheAngleAskedFor) {
  for (const std::string stem : {"jog start ", "jogging_start_noball_", "pivoting ", "sprint pivoting "}) {
    for (const float angle : {-179, -100, -44, 60, 179}) {
      const std::string state = stem + (angle < 0 ? "L" : "R");
      puppet.Begin(state, {{"angle", angle}, {"dribble", 1}, {"sprint", stem.starts_with("sprint")}});
      puppet.Set({{"angle", 0}});
      puppet.Run(1.2f);
      EXPECT_NEAR(Math::DeltaAngle(Heading(), angle), 0, 0.5f) << state << " by " << angle;
    }
  }
}

TEST_F(FootballerClipsTest, AKeeperOnTheMoveKeepsBothHandsOnTheBall) {
  for (const char* state :
       {"jogging", "sprint", "jogging_start_noball_L", "pivoting L", "pivoting R", "sprint pivoting L",
        "sprint pivoting R", "jogging_stop_noball", "sprint_stop", "stand_turn"}) {
    for (const float angle : {-120, 120}) {
      puppet.Begin(state, {{"jogPose", 1}, {"angle", angle}}, 0.3f);
      EXPECT_LT(Distance(puppet.At("ballAnchorLeftHand"), puppet.At("ballAnchorRightHand")), kTouch) << state;
    }
  }
}

TEST_F(FootballerClipsTest, AKickMeetsALowBallOnTheTargetsSideAndLetsItGo) {
  const std::map<std::string, float> turns = {
      {"pass_stand_180L", -180}, {"pass_stand_180R", 180},  {"pass_stand_lob_-90", -90}, {"pass_stand_lob_0L", 0},
      {"pass_stand_lob_0R", 0},  {"pass_stand_lob_90", 90}, {"pass_stand_-90", -90},     {"pass_stand_-45", -45},
      {"pass_stand_0", 0},       {"pass_stand_45", 45},     {"pass_stand_90", 90},       {"pass_jogging_-90", -90},
      {"pass_jogging_-45", -45}, {"pass_jogging_0", 0},     {"pass_jogging_45", 45},     {"pass_jogging_90", 90},
      {"Shoot_0_0", 0},          {"Shoot_0_1", 0},          {"Shoot_-90", -90},          {"Shoot_90", 90},
      {"Shoot_180", -180},       {"Shoot_-180", 180},       {"Shoot_InPlace_0_R", 0},    {"Shoot_InPlace_90", -90},
      {"Shoot_InPlace_-90", 90}};
  for (const auto& [state, turn] : turns) {
    SCOPED_TRACE(state);
    puppet.Begin(state);
    for (int step = 0; step < 200 && puppet.heard.empty(); ++step) puppet.Run(0.005f);
    const Vector3 ball = puppet.At("ballAnchorFeet"), kicker = puppet.Position();
    EXPECT_LT(BootTo(ball), kTouch);
    EXPECT_LE(ball.y, 0.24f);
    EXPECT_LT(Angle((ball - kicker).Flat(), DirectionFromYaw(turn)), 45);
    puppet.Run(0.15f);
    EXPECT_LE(Distance(puppet.Position(), kicker), 0.4f);
    EXPECT_TRUE(puppet.RunTo("Stand"));
    EXPECT_NEAR(Math::DeltaAngle(Heading(), turn), 0, 0.5f);
  }
}

TEST_F(FootballerClipsTest, RestartsMeetTheBallWhereItIs) {
  for (const auto& [state, spot] : {std::pair{"Corner_0_LF", 5.5f}, {"Corner_0_RF", 5.5f}, {"penalty", 4.5f}}) {
    puppet.Begin(state);
    puppet.Run(0.9f);
    EXPECT_LT(BootTo({0, 0.23f, spot}), kTouch) << state;
    EXPECT_NEAR(puppet.Position().z, spot - 0.5f, 0.01f) << state;
  }
  puppet.Begin("throwin");
  puppet.Run(0.35f);
  EXPECT_NEAR(puppet.At("ballAnchorRightHand").y, 3.94f, 0.05f);

  puppet.Begin("GK Shoot Stand Hands");
  puppet.Run(0.6f);
  EXPECT_LT(BootTo(puppet.At("ballAnchorRightHand")), kTouch);
  EXPECT_LT(Distance(puppet.At("ballAnchorRightHand"), puppet.At("ballAnchorFeet")), 0.02f);
}

TEST_F(FootballerClipsTest, ChallengesGoAsFarAsTheirRecordsSay) {
  for (const auto& [state, seconds, metres] : {std::tuple{"tackle", 0.2f, 2.2f}, {"slide", 0.35f, 4}}) {
    float time = 0, distance = 0;
    actions->procedurals->FindByHash(NameHash(state), 0)->GetProceduralParams(1, time, distance);
    EXPECT_FLOAT_EQ(time, seconds);
    EXPECT_FLOAT_EQ(distance, metres);
    puppet.Begin(state);
    puppet.Run(time);
    EXPECT_LT(Distance(puppet.At("tackleFootRight"), {0, 0.23f, distance + 1.2f}), kTouch) << state;
  }
}

TEST_F(FootballerClipsTest, EverySaveIsWhereItsRecordSays) {
  ASSERT_EQ(actions->gkProcedurals->All().size(), 36u);
  for (const ProceduralAnimation& save : actions->gkProcedurals->All()) {
    SCOPED_TRACE(save.stateName);
    puppet.Begin("Stand", {{"gkJump", 1}, {"gkJumpNum", save.typeParam}});
    puppet.Run(save.EventTime());
    ASSERT_TRUE(puppet.IsIn(save.StateHash()));
    EXPECT_LT(Distance(puppet.Position(), {save.DeltaX(), 0, save.DeltaZ()}), 0.05f);
    if (save.HasColliderType(JumpColliderType::Leg)) {
      EXPECT_LT(BootTo(save.eventPos), kTouch);
    } else {
      for (const char* glove : {"ballAnchorLeftHand", "ballAnchorRightHand"})
        EXPECT_LT(Distance(puppet.At(glove), save.eventPos), kTouch);
    }
    using enum ProceduralEventType;
    EXPECT_EQ(save.jumpEventType, save.eventPos.x < 0 ? Left : save.eventPos.x > 0 ? Right : Center);
    EXPECT_EQ(save.DeltaZ() > 0, save.jumpEventType != Center) << "a stretch divides by the travel";
  }
}

TEST_F(FootballerClipsTest, NoJointSinksIntoTheGround) {
  for (const AnimatorGraph::State& state : puppet.animator->Graph()->Layers()[0].states) {
    for (float phase = 0; phase < 1; phase += 0.02f) {
      puppet.Begin(state.name, {{"angle", 120}}, phase);
      for (const std::string& joint : puppet.animator->Graph()->Bones()) {
        if (!joint.starts_with("ballAnchor") && puppet.At(joint).y < 0)
          ADD_FAILURE() << joint << " in " << state.name << " at " << phase << ": " << puppet.At(joint).y;
      }
    }
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
