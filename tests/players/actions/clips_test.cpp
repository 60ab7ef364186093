/*
 * Checks animation clips by putting a puppet into a state, letting time pass and measuring where
 * its joints and its root have got to. The results are judged against literals or against the
 * records that FootballerActions loads, so a clip that drifts from its record shows up here. Cases
 * start with Begin, and positions and headings after it are read as absolute, so the puppet has to
 * be back at the origin and facing yaw 0 by then. Foot slide is measured by one shared sampler,
 * which places the state anew for every sample.
 */
#include "tests/engine/support/world_test.h"
#include "tests/players/actions/puppet.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres by which a boot or a glove may miss the ball.
constexpr float kTouch = 0.4f;

/// Metres: the ball of a foot that is no higher than this is on the grass.
constexpr float kOnGrass = 0.07f;

/// Plays a state's clips through once. Of the way that a foot goes, the share that it goes on the grass: the worse
/// foot's.
float SlideOverStride(Puppet& puppet, const std::string& state, const Puppet::Parameters& parameters,
                      Vector3 velocity) {
  constexpr int kSamples = 100;
  float worst = 0;
  for (const char* toes : {"toesLeft", "toesRight"}) {
    float slide = 0, stride = 0;
    puppet.Begin(state, parameters);
    // Read after Begin, as the length is that of the state just entered. A length of 0.8 s gives
    // steps of 0.008 s.
    const float step = puppet.animator->CurrentState().length / kSamples;
    int grounded = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
      const Vector3 before = puppet.At(toes);
      // Placed anew each time, so that no transition takes him out of the state.
      puppet.animator->Play(state, 0, static_cast<float>(sample) / kSamples);
      puppet.animator->Evaluate(step);
      // Added to the position that Evaluate leaves, so that any movement the clip makes itself is
      // kept.
      puppet.node->SetPosition(puppet.Position() + velocity * step);
      const Vector3 after = puppet.At(toes);
      stride += FlatDistance(before, after);
      // The higher end of the step decides, so a step in which the foot lifts or lands counts for
      // the stride but not for the slide. If a foot goes 1.5 m, 0.03 m of it low, its share is
      // 0.02.
      if (std::max(before.y, after.y) > kOnGrass) continue;
      ++grounded;
      slide += FlatDistance(before, after);
    }
    // A foot that never came low would have no slide at all and pass, so at least 11 of the 100
    // samples must be on the grass.
    EXPECT_GT(grounded, kSamples / 10) << state << " floats";
    worst = std::max(worst, slide / stride);
  }
  return worst;
}

class FootballerClipsTest : public WorldTest {
 protected:
  // Offers every clip of the graph to both tables before a test reads times or positions from
  // their records. The members below are already set here, as their initialisers run before this
  // body.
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

TEST_F(FootballerClipsTest, RunnersGoAtTheControllersSpeeds) {
  const std::tuple<const char*, const char*, float> runs[] = {
      {"jogging", "dribble", 9.2f}, {"sprint", "sprint", 12.784f}, {"strafing", "strafe", 9.2f}};
  for (const auto& [state, flag, speed] : runs) {
    // The jogging row gives "dribble" twice, with the same value, so it does not matter which of
    // the two counts.
    puppet.Begin(state, {{"dribble", 1}, {flag, 1}});
    const float cycle = puppet.animator->CurrentState().length;
    // Exactly one cycle, so that the mean speed does not depend on where in a stride the run ends.
    // A sprint cycle of 0.5 s would have to cover 6.392 m, give or take 5 mm.
    puppet.Run(cycle);
    RecordProperty(std::string(state) + " m/s", testing::PrintToString(puppet.Position().z / cycle));
    EXPECT_NEAR(puppet.Position().z / cycle, speed, 0.01f) << state;
  }
}

TEST_F(FootballerClipsTest, APlantedFootStaysPutInEveryWayOfMoving) {
  float worst = 0;
  std::string worstState;
  const auto expectPlanted = [&](Puppet& mover, const std::string& state, const Puppet::Parameters& parameters,
                                 Vector3 velocity = {}) {
    const float slide = SlideOverStride(mover, state, parameters, velocity);
    if (slide > worst) worst = slide, worstState = state + " " + testing::PrintToString(parameters);
    EXPECT_LT(slide, 0.1f) << state << " with " << testing::PrintToString(parameters);
  };
  for (const char* state :
       {"jogging", "sprint", "strafing", "jog start", "jogging stop", "jogging_stop_noball", "sprint_stop"})
    expectPlanted(puppet, state, {});
  // Every other angle falls between two clips.
  for (float angle = 22.5f; angle <= 180; angle += 22.5f) {
    // The stems end in a space or an underscore, as the state names do, so that adding the side
    // gives the full name. The angle's sign goes with the side: negative for L, positive for R.
    for (const std::string stem : {"jog start ", "jogging_start_noball_", "pivoting ", "sprint pivoting "}) {
      expectPlanted(puppet, stem + "L", {{"angle", -angle}});
      expectPlanted(puppet, stem + "R", {{"angle", angle}});
    }
    expectPlanted(puppet, "stand_turn", {{"angle", angle}});
  }
  // Code moves a shuffling keeper, at a jog's speed. Every degree, as he changes gait within a few of them.
  for (float bearing = 0; bearing < 360; ++bearing) {
    const Vector3 way = DirectionFromYaw(bearing);
    // The graph's "y" is the world's z. The same direction drives both the blend and the velocity;
    // if they differed, the feet would slide.
    expectPlanted(puppet, "gkStrafe", {{"x", way.x}, {"y", way.z}}, way * 9.2f);
  }
  Puppet& referee = Puppet::Create(kRefereeGraph);
  for (const AnimatorGraph::State& state : referee.animator->Graph()->Layers()[0].states) {
    // A state whose name ends in L gets a left turn, and each of the others 70 degrees to the
    // right. Stand is left out because the measure divides by the way that a foot goes.
    if (state.name != "Stand") expectPlanted(referee, state.name, {{"angle", state.name.ends_with('L') ? -70 : 70}});
  }
  RecordProperty("worst slide over stride", testing::PrintToString(worst) + " in " + worstState);
}

TEST_F(FootballerClipsTest, TurnsEndAtTheAngleAskedFor) {
  for (const std::string stem : {"jog start ", "jogging_start_noball_", "pivoting ", "sprint pivoting "}) {
    for (const float angle : {-179, -100, -44, 60, 179}) {
      const std::string state = stem + (angle < 0 ? "L" : "R");
      puppet.Begin(state, {{"angle", angle}, {"dribble", 1}, {"sprint", stem.starts_with("sprint")}});
      // The angle is taken away as soon as the turn has begun: the turn must keep to the one it
      // started with.
      puppet.Set({{"angle", 0}});
      puppet.Run(1.2f);
      // The difference wraps round, so a heading of -179.8 is 0.8 degrees from 179 and not 358.8.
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
  // The turn to expect from each state, in degrees. It cannot be read off the name: Shoot_90 turns
  // by 90, but Shoot_InPlace_90 by -90. At the end -180 and 180 are the same heading.
  const std::map<std::string, float> turns = {
      {"pass_stand_180L", -180}, {"pass_stand_180R", 180},  {"pass_stand_lob_-90", -90}, {"pass_stand_lob_0L", 0},
      {"pass_stand_lob_0R", 0},  {"pass_stand_lob_90", 90}, {"pass_stand_-90", -90},     {"pass_stand_-45", -45},
      {"pass_stand_0", 0},       {"pass_stand_45", 45},     {"pass_stand_90", 90},       {"pass_jogging_-90", -90},
      {"pass_jogging_-45", -45}, {"pass_jogging_0", 0},     {"pass_jogging_45", 45},     {"pass_jogging_90", 90},
      {"Shoot_0_0", 0},          {"Shoot_0_1", 0},          {"Shoot_-90", -90},          {"Shoot_90", 90},
      {"Shoot_180", -180},       {"Shoot_-180", 180},       {"Shoot_InPlace_0_R", 0},    {"Shoot_InPlace_90", -90},
      {"Shoot_InPlace_-90", 90}};
  float farthest = 0;
  for (const auto& [state, turn] : turns) {
    SCOPED_TRACE(state);
    puppet.Begin(state);
    // Steps of 5 ms stop at the first event, so the ball is measured within 5 ms of it. The search
    // gives up after 1 s.
    for (int step = 0; step < 200 && puppet.heard.empty(); ++step) puppet.Run(0.005f);
    const Vector3 ball = puppet.At("ballAnchorFeet"), kicker = puppet.Position();
    farthest = std::max(farthest, BootTo(ball));
    EXPECT_LT(BootTo(ball), kTouch);
    EXPECT_LE(ball.y, 0.24f);
    // The ball may lie up to 45 degrees to either side of the line to the target, seen from where
    // the kicker is at the event.
    EXPECT_LT(Angle((ball - kicker).Flat(), DirectionFromYaw(turn)), 45);
    puppet.Run(0.15f);
    // Compared with his place at the event, not with the start: he may not follow the ball by more
    // than 0.4 m.
    EXPECT_LE(Distance(puppet.Position(), kicker), 0.4f);
    EXPECT_TRUE(puppet.RunTo("Stand"));
    EXPECT_NEAR(Math::DeltaAngle(Heading(), turn), 0, 0.5f);
  }
  RecordProperty("farthest boot from the ball", testing::PrintToString(farthest));
}

TEST_F(FootballerClipsTest, RestartsMeetTheBallWhereItIs) {
  for (const auto& [state, spot] : {std::pair{"Corner_0_LF", 5.5f}, {"Corner_0_RF", 5.5f}, {"penalty", 4.5f}}) {
    puppet.Begin(state);
    puppet.Run(0.9f);
    EXPECT_LT(BootTo({0, 0.23f, spot}), kTouch) << state;
    // The root stops half a metre short of the ball, so a corner's kicker is at 5 m for a ball at
    // 5.5 m.
    EXPECT_NEAR(puppet.Position().z, spot - 0.5f, 0.01f) << state;
  }
  puppet.Begin("throwin");
  puppet.Run(0.35f);
  EXPECT_NEAR(puppet.At("ballAnchorRightHand").y, 3.94f, 0.05f);

  puppet.Begin("GK Shoot Stand Hands");
  puppet.Run(0.6f);
  EXPECT_LT(BootTo(puppet.At("ballAnchorRightHand")), kTouch);
  // The hand's anchor and the feet's anchor must all but coincide at the kick, so a ball that
  // changes from one to the other moves by less than 2 cm.
  EXPECT_LT(Distance(puppet.At("ballAnchorRightHand"), puppet.At("ballAnchorFeet")), 0.02f);
}

TEST_F(FootballerClipsTest, ChallengesGoAsFarAsTheirRecordsSay) {
  for (const auto& [state, seconds, metres] : {std::tuple{"tackle", 0.2f, 2.2f}, {"slide", 0.35f, 4}}) {
    float time = 0, distance = 0;
    // The record is held to the literals first, and the clip is then run for the record's own
    // time.
    actions->procedurals->FindByHash(NameHash(state), 0)->GetProceduralParams(1, time, distance);
    EXPECT_FLOAT_EQ(time, seconds);
    EXPECT_FLOAT_EQ(distance, metres);
    puppet.Begin(state);
    puppet.Run(time);
    // The foot reaches 1.2 m beyond the recorded distance: 3.4 m for the tackle and 5.2 m for the
    // slide.
    EXPECT_LT(Distance(puppet.At("tackleFootRight"), {0, 0.23f, distance + 1.2f}), kTouch) << state;
  }
}

TEST_F(FootballerClipsTest, EverySaveIsWhereItsRecordSays) {
  ASSERT_EQ(actions->gkProcedurals->All().size(), 36u);
  float farthest = 0;
  for (const ProceduralAnimation& save : actions->gkProcedurals->All()) {
    SCOPED_TRACE(save.stateName);
    // Entered from Stand by the trigger and the number, not by name, so the graph's choice of
    // state is checked along with the clip.
    puppet.Begin("Stand", {{"gkJump", 1}, {"gkJumpNum", save.typeParam}});
    puppet.Run(save.EventTime());
    ASSERT_TRUE(puppet.IsIn(save.StateHash()));
    EXPECT_LT(Distance(puppet.Position(), {save.DeltaX(), 0, save.DeltaZ()}), 0.05f);
    // A leg save needs only the nearer boot at the ball; any other save needs both gloves there.
    if (save.HasColliderType(JumpColliderType::Leg)) {
      farthest = std::max(farthest, BootTo(save.eventPos));
      EXPECT_LT(BootTo(save.eventPos), kTouch);
    } else {
      for (const char* glove : {"ballAnchorLeftHand", "ballAnchorRightHand"}) {
        farthest = std::max(farthest, Distance(puppet.At(glove), save.eventPos));
        EXPECT_LT(Distance(puppet.At(glove), save.eventPos), kTouch);
      }
    }
    using enum ProceduralEventType;
    // The side follows from the sign of the recorded x, and only an x of exactly 0 is Center.
    EXPECT_EQ(save.jumpEventType, save.eventPos.x < 0 ? Left : save.eventPos.x > 0 ? Right : Center);
    EXPECT_EQ(save.DeltaZ() > 0, save.jumpEventType != Center) << "a stretch divides by the travel";
  }
  RecordProperty("farthest glove or boot from the ball", testing::PrintToString(farthest));
}

TEST_F(FootballerClipsTest, NoJointSinksIntoTheGround) {
  for (const AnimatorGraph::State& state : puppet.animator->Graph()->Layers()[0].states) {
    for (float phase = 0; phase < 1; phase += 0.02f) {
      puppet.Begin(state.name, {{"angle", 120}}, phase);
      for (const std::string& joint : puppet.animator->Graph()->Bones()) {
        // The ball anchors are let off, as they mark places for a ball and not parts of the body.
        if (!joint.starts_with("ballAnchor") && puppet.At(joint).y < 0)
          ADD_FAILURE() << joint << " in " << state.name << " at " << phase << ": " << puppet.At(joint).y;
      }
    }
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
