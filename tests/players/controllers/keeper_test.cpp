/*
 * Tests how a goalkeeper takes his position, saves, dives on the user's order and plays the ball
 * out, and then how a save is fitted to a shot and ranked against others. Threaten brings striker
 * and keeper into a settled duel, and Shoot builds on it, fires and reports the result. Tests that
 * arrange the scene themselves mostly follow the same order: ball far away, wait until the keeper
 * is ready, reset his position, then place the others. The comparer's test at the end needs no
 * pitch, as it works on plain values.
 */
#include "ball/branka.h"
#include "engine/animation/animator.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/controllers/save_planner.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

using Player::v3::GoalKeeperController;
using Player::v3::JumpAnimationComparer;
using Player::v3::JumpAnimationSettings;
using Player::v3::SavePlanner;
using testing::HasSubstr;

/// The away keeper in the goal at +x. He faces -x, so +z is on his right.
class KeeperTest : public PitchTest {
 protected:
  // An empty save means that he was never seen jumping or punching. The flags hold what was true
  // when the run stopped.
  struct Outcome {
    std::string save;
    bool caught = false, punched = false, goal = false;
  };

  void SetUp() override {
    PitchTest::SetUp();
    keeper = AddKeeper(away);
    body = keeper->Controller().As<GoalKeeperController>();
    striker = AddPlayer(home, {});
  }

  /// Gives the striker the ball there, and the keeper the time to take his stand.
  void Threaten(Vector3 from) {
    // The ball goes far away first, so that whatever the keeper was still doing can end. His
    // position is reset only once he is ready.
    PlaceBall({0, 0, 60});
    ASSERT_TRUE(RunUntil([&] { return body->IsReady(); }, 5));
    body->ResetPosition(true);
    striker->StopAll(true);
    striker->SetPosition(from, true);
    BodyOf(*striker).LookAt(body->BasePosition(), true);
    striker->GiveBall(ball);
    RunFor(2);
  }

  Outcome Shoot(Vector3 from, float z, float power) {
    Threaten(from);
    striker->SetShotPower(power);
    striker->ShootBall(Vector3(Pitch::kGoalLineX, 0, z));
    Outcome outcome;
    // The result is ignored on purpose of the outcome: a shot that goes wide simply runs out the
    // four seconds and leaves the three flags false.
    RunUntil(
        [&] {
          // Only the first state is kept, since the graph may have moved on to another one by the
          // time the ball is caught.
          if (body->IsJumpingOrPunching() && outcome.save.empty()) outcome.save = StateOf(*keeper);
          outcome.caught = keeper->HasBall();
          outcome.punched = ball->WasPunch();
          // Being past the line isn't enough, as a shot can also cross it beside the goal.
          outcome.goal = ball->Position().x > Pitch::kGoalLineX && away->branka->IsGoal(ball->Position());
          return outcome.caught || outcome.punched || outcome.goal;
        },
        4);
    return outcome;
  }

  void PutInHands() {
    keeper->GiveBall(ball, true);
    RunFor(0.5f);
  }

  Ref<SoccerPlayer> keeper, striker;
  Ref<GoalKeeperController> body;
};

TEST_F(KeeperTest, HeComesOffHisLineTowardsAThreatAndGoesBackAfterIt) {
  Threaten({76, 0, 18});
  const Vector3 base = body->BasePosition();
  EXPECT_GT(Distance(keeper->Position(), base), 5);
  // Both directions are taken from his base, so he must have come out along the line to the
  // striker and not just forwards. The next check is about where he looks.
  EXPECT_LT(Angle(keeper->Position() - base, striker->Position() - base), 10);
  EXPECT_LT(Angle(keeper->Forward(), striker->Position() - keeper->Position()), 5);
  EXPECT_TRUE(body->IsReady());

  SoccerPlayer& defender = AddPlayer(away, {40, 0, 0});
  defender.GiveBall(ball);
  RunFor(3);
  // With a team mate on the ball the threat is over. He need not stand exactly on the base, but he
  // must be nearer to it than the 5 m he had come out.
  EXPECT_LT(Distance(keeper->Position(), base), 2.6f);
}

TEST_F(KeeperTest, HeHoldsAShotAtHim) {
  for (const float power : {0.3f, 0.6f}) {
    const Outcome outcome = Shoot({62, 0, 0}, 0, power);
    EXPECT_THAT(outcome.save, HasSubstr("Catch Center"));
    EXPECT_TRUE(outcome.caught && keeper->BallInHands());
  }
}

TEST_F(KeeperTest, HeDivesTheRightWayAndStopsMostShotsFromOutsideTheArea) {
  int shots = 0, catches = 0, punches = 0, goals = 0;
  for (const Vector3 from : {Vector3(66, 0, 0), Vector3(58, 0, 14), Vector3(68, 0, -20)}) {
    for (const float z : {-8.0f, -5.0f, 5.0f, 8.0f}) {
      for (const float power : {0.45f, 0.8f}) {
        SCOPED_TRACE(fmt::format("from {} {} at {} with {}", from.x, from.z, z, power));
        const Outcome outcome = Shoot(from, z, power);
        // The side follows from the target: z = 5 is on his right and z = -8 on his left. An empty
        // save contains neither word, so each shot has to draw a dive, even one that goes in.
        EXPECT_THAT(outcome.save, HasSubstr(z > 0 ? "Right" : "Left"));
        EXPECT_TRUE(keeper->Position().IsFinite());
        ++shots, catches += outcome.caught, punches += outcome.punched, goals += outcome.goal;
      }
    }
  }
  EXPECT_GT(catches, 0);
  EXPECT_GT(punches, 0);
  // Three places, four targets and two powers make 24 shots, so at least 13 must be stopped.
  // Single goals are allowed.
  EXPECT_GT(catches + punches, shots / 2) << goals << " goals";
}

TEST_F(KeeperTest, TheUsersKeeperDivesOnlyWhenToldAndToTheSideOfTheScreenThatWasChosen) {
  Control(*keeper);
  const struct {
    void (GoalKeeperController::*press)();
    float pressAfter;
    // The side the animation must name, as seen by the keeper. It is the reverse of the button's,
    // because he faces the other way from the viewer.
    const char* side;
  } cases[] = {{&GoalKeeperController::JumpLeft, 0.27f, "Right"},  // While the striker winds up.
               {&GoalKeeperController::JumpRight, 0.27f, "Left"},
               {&GoalKeeperController::JumpLeft, 0.45f, "Right"}};
  for (const auto& c : cases) {
    Threaten({Pitch::kPenaltySpotX, 0, 0});
    striker->SetShotPower(0.5f);
    // Each shot goes to z = 5, on the keeper's right. The second case still expects a dive to the
    // left, which proves that the button decides and not the ball.
    striker->ShootBall(Vector3(Pitch::kGoalLineX, 0, 5));
    RunFor(c.pressAfter);
    (*body.*c.press)();
    ASSERT_TRUE(RunUntil([&] { return body->IsJumpingOrPunching(); }, 1));
    EXPECT_THAT(StateOf(*keeper), HasSubstr(c.side));
  }
  // The same kind of shot with no button pressed: he must not move to save it, and it goes in.
  const Outcome unhelped = Shoot({Pitch::kPenaltySpotX, 0, 0}, 5, 0.5f);
  EXPECT_TRUE(unhelped.save.empty() && unhelped.goal);
}

TEST_F(KeeperTest, HeSmothersADribblerWhoRunsAtHim) {
  Threaten({60, 0, 2});
  Control(*striker);
  // Yaw 92 points two degrees from +x towards -z, which takes the run from z = 2 in towards the
  // middle of the goal.
  PushStick(92);
  ASSERT_TRUE(RunUntil([&] { return !striker->HasBall(); }, 4));
  ReleaseStick();
  EXPECT_TRUE(keeper->HasBall() && keeper->BallInHands());
  EXPECT_TRUE(RunUntil([&] { return body->IsReady(); }, 3));
}

TEST_F(KeeperTest, HeRollsTheBallOutToADefenderAndPuntsItUpfield) {
  SoccerPlayer& defender = AddPlayer(away, {74, 0, 14});
  PutInHands();
  keeper->PassBall(&defender);
  Step(10);
  EXPECT_EQ(StateOf(*keeper), "GK Pass Stand Hands");
  EXPECT_TRUE(RunUntil([&] { return defender.HasBall(); }, 5));

  PutInHands();
  keeper->ShootBall({30, 0, -20}, false);
  // The height is checked before the landing place, since a ball rolled along the ground could
  // reach the same spot.
  EXPECT_TRUE(RunUntil([&] { return ball->Position().y > 8; }, 3));
  EXPECT_TRUE(RunUntil([&] { return FlatDistance(ball->Position(), {30, 0, -20}) < 6; }, 6));
  EXPECT_TRUE(body->IsReady());
}

TEST_F(KeeperTest, OnlyHeIsKeptInHisAreaByABallInTheHands) {
  PutInHands();
  Control(*keeper);
  PushStick(-90);
  RunFor(5);
  ReleaseStick();
  // Five seconds of pushing towards -x would take him far upfield. He has to stop between 70 and
  // 72, at the edge of his area, while he holds the ball.
  EXPECT_GT(keeper->Position().x, 70);
  EXPECT_LT(keeper->Position().x, 72);

  // A thrower who is handed the ball before he has come to rest.
  BodyOf(*striker).MovePlayerTo({0, 0, 64}, false, false);
  RunFor(1);
  striker->GiveBall(ball, true);
  Step(2);
  // The striker holds the ball in his hands as well, far from any goal area. If the keeper's limit
  // applied to him, his x would not stay near 0.
  EXPECT_NEAR(striker->Position().x, 0, 2);
}

TEST_F(KeeperTest, APassCutShortByAForcedStopDoesNotTurnHisNextPuntIntoAPass) {
  SoccerPlayer& defender = AddPlayer(away, {74, 0, 14});
  Control(*keeper);
  PutInHands();
  keeper->PassBall(&defender);
  Step(10);
  // Stops him after the pass has been ordered but before the ball has left him. The ASSERT below
  // makes sure of that, as otherwise nothing would be left over to disturb the punt.
  keeper->StopAll(true);
  Step(10);
  ASSERT_TRUE(keeper->HasBall() && !keeper->IsLocked());

  keeper->SetShotPower(0.8f);
  keeper->ShootBall({30, 0, -20}, false);
  // The defender waits at x = 74 and z = 14, while the punt aims at x = 30 and z = -20. Getting
  // below 60 with a negative z therefore tells a punt from a pass to him.
  EXPECT_TRUE(RunUntil([&] { return ball->Position().x < 60; }, 4));
  EXPECT_LT(ball->Position().z, 0);
}

TEST_F(KeeperTest, ADiveWithNoForwardTravelIsStretchedOnlySideways) {
  striker->SetPosition({70, 0, 0}, true);
  const Vector3 from(70, 0.25f, 0);
  const Branka::Prediction flight = away->branka->PredictTrajectory(from, {50, 1, 7}, true);
  // A copy, so flattening its forward curve below leaves the keeper's own set of saves as it was.
  ProceduralAnimation save = *body->gkProcedurals->FindByTypeParam(2);
  save.zCurve = Curve{{0, 0}};
  save.SetEventTime(save.EventTime());

  JumpAnimationSettings candidate{.maxScale = save.MaxPositionScale()};
  const SavePlanner planner(*keeper->node, 0, 9, *away->branka, {from, flight.hitPos, flight.totalTime});
  ASSERT_TRUE(planner.Fit(save, candidate));
  EXPECT_GT(candidate.proceduralScaleVector.x, 1);
  // Stretching a forward travel of zero gains nothing, and a scale found by dividing by it would
  // not be finite. It has to stay at exactly 1 while the sideways scale grows.
  EXPECT_EQ(candidate.proceduralScaleVector.z, 1);
}

TEST_F(KeeperTest, HeHandlesOnlyAnOpponentsBallInHisAreaAndOnlyStopsHisOwnUntilItHasBounced) {
  SoccerPlayer& mate = AddPlayer(away, {80, 0, 30});
  // Out of his area he stands facing his goal, as he would on his way back to it, and the ball comes from there.
  const struct {
    const char* what;
    SoccerPlayer* lastTouch;
    Vector3 keeperAt;
    bool held, inHands;
  } cases[] = {{"an opponent's in his area", striker, {}, true, true},
               {"a team mate's", &mate, {}, true, false},
               {"an opponent's outside his area", striker, {62, 0, 0}, true, false},
               {"his own, untouched since", keeper, {}, false, false}};
  for (const auto& [what, lastTouch, keeperAt, held, inHands] : cases) {
    SCOPED_TRACE(what);
    PlaceBall({0, 0, 60});
    ASSERT_TRUE(RunUntil([&] { return body->IsReady(); }, 5));
    body->ResetPosition(true);
    // A zero position in the table means that he stays where the reset has put him.
    const bool outside = keeperAt != Vector3::kZero;
    if (outside) {
      keeper->SetPosition(keeperAt, true);
      keeper->SetAngle(90);
    }
    // Along the grass, so that it never bounces on its way.
    const Vector3 way = outside ? Vector3::kLeft : Vector3::kRight;
    // Fourteen metres back along the ball's way, so it rolls straight at him. For the keeper at x
    // = 62 it starts at x = 76 and moves towards -x.
    PlaceBall(keeper->Position().Flat() - way * 14);
    ball->SetPreviousOwner(lastTouch);
    ball->AnglePass(0, 40, way, false);
    // The last case never ends in his possession, so the wait also ends when the ball stops. The
    // distance check below then shows that it stopped at his feet and did not roll past.
    ASSERT_TRUE(RunUntil([&] { return keeper->HasBall() || !ball->IsMoving(); }, 3));
    EXPECT_EQ(keeper->HasBall(), held);
    EXPECT_EQ(keeper->BallInHands(), inHands);
    EXPECT_LT(FlatDistance(ball->Position(), keeper->Position()), 3);
  }
}

TEST_F(KeeperTest, OnlyAnOpponentsWindUpSendsHimToMeetTheShot) {
  SoccerPlayer& mate = AddPlayer(away, {40, 0, 30});
  for (SoccerPlayer* shooter : {striker.Get(), &mate}) {
    SCOPED_TRACE(shooter->node->name);
    PlaceBall({0, 0, 60});
    ASSERT_TRUE(RunUntil([&] { return body->IsReady(); }, 5));
    body->ResetPosition(true);
    shooter->StopAll(true);
    shooter->SetPosition({70, 0, 0}, true);
    BodyOf(*shooter).LookAt(body->BasePosition(), true);
    shooter->GiveBall(ball);
    RunFor(1);
    const Vector3 before = body->FocusPointRaw();
    shooter->SetShotPower(0.8f);
    shooter->ShootBall(Vector3(Pitch::kGoalLineX, 0, 5));
    // Stops at the first change of his focus point, so the next line sees who had the ball at that
    // moment. The striker must still have it, while the mate must have struck it already.
    ASSERT_TRUE(RunUntil([&] { return body->FocusPointRaw() != before; }, 2));
    EXPECT_EQ(shooter->HasBall(), shooter == striker.Get()) << "he knew of it before it was struck";
  }
}

TEST_F(KeeperTest, OffHisLineHeLetsGoAShotThatHasGotBehindHim) {
  // Six metres out of his goal, with the ball between him and his line or in front of him.
  for (const auto& [ballFromHim, saves] : {std::pair{3.0f, false}, {-12.0f, true}}) {
    SCOPED_TRACE(ballFromHim);
    PlaceBall({0, 0, 60});
    ASSERT_TRUE(RunUntil([&] { return body->IsReady(); }, 5));
    body->ResetPosition(true);
    keeper->SetPosition(body->BasePosition() - Vector3(6, 0, 0), true);
    Step();
    PlaceBall(keeper->Position().Flat() + Vector3(ballFromHim, 0, 0));
    body->SetFocusPoint({Pitch::kGoalLineX, 1, 2}, 0.4f, 0.8f, true, true, false, false);
    EXPECT_EQ(body->HasFocusPoint(), saves);
  }
}

TEST_F(KeeperTest, HisStanceTurnsWaryWithinTwentyFiveMetresAndEasesOnlyBeyondTwentyEight) {
  const Animator& graph = *keeper->node->Get<Animator>();
  Threaten({body->BasePosition().x - 26, 0, 0});
  EXPECT_FALSE(graph.GetBool("gkStance")) << "coming from far";
  // The order of these cases matters, because 26 m has two answers. Coming from far he is still at
  // ease there, but after 22 m has made him wary he stays so at 26 m and relaxes at 29 m.
  for (const auto& [metres, wary] : {std::pair{22.0f, true}, {26.0f, true}, {29.0f, false}}) {
    striker->SetPosition({body->BasePosition().x - metres, 0, 0}, true);
    Step(3);
    EXPECT_EQ(graph.GetBool("gkStance"), wary) << metres;
  }
}

TEST(JumpAnimationComparerTest, RanksByPriorityThenTimeThenKindThenAim) {
  const auto save = [](float slack, bool punch, float miss, float step = 0, int priority = 0) {
    // Chosen so that slack is the time to spare once the step and the animation are done. A slack
    // of 0.1 with a step of 0.15 gives 0.4 - 0.1 - 0.15 = 0.15 for the animation; a negative slack
    // makes the save late.
    return JumpAnimationSettings{.baseAnimTime = 0.4f - slack - step,
                                 .intersectPoint = {miss, 0, 0},
                                 .timeToIntersect = 0.4f,
                                 .offsetMoveTime = step,
                                 .isPunch = punch,
                                 .priority = priority};
  };
  const struct {
    const char* rule;
    bool closeRange;
    // The better one is mostly given a drawback under a lower rule, such as a wider miss, so that
    // a case fails if the rules are applied in the wrong order.
    JumpAnimationSettings better, worse;
  } cases[] = {
      {"priority", false, save(-1, true, 1, 0, 1), save(0, false, 0)},
      {"in time", false, save(-0.05f, true, 1), save(-0.2f, false, 0)},
      {"catch from afar", false, save(0, false, 1), save(0, true, 0)},
      {"catch from afar, even in a scramble", false, save(0, false, 1, 0.15f), save(0, true, 0)},
      {"aim from close", true, save(0, true, 0), save(0, false, 1)},
      {"no scramble", true, save(0, false, 1), save(0.1f, false, 0, 0.15f)},
      {"the shorter scramble", true, save(0.1f, false, 1, 0.15f), save(0, false, 0, 0.15f)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JumpAnimationComparer(c.closeRange).Compare(c.better, c.worse), -1) << c.rule;
    // Compared the other way round as well, because a sort needs the two answers to be opposite.
    EXPECT_EQ(JumpAnimationComparer(c.closeRange).Compare(c.worse, c.better), 1) << c.rule;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
