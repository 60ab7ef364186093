/*
 * Kicks a ball on a test pitch and checks where it goes, against recorded flights, against the
 * goal's predictions and against fixed numbers. A usual test places the ball, kicks it through the
 * ball or its movement, lets the world's clock run for a time or until the ball is still, and then
 * reads its position or velocity. Others ask the planning and sample code directly, with no time
 * passing. The last ones follow who has held the ball, and an earlier kind of ball that is built
 * by hand.
 */
#include "ball/branka.h"
#include "ball/rigid_ball_movement.h"
#include "engine/physics/physics.h"
#include "match/stadium/pitch_dimensions.h"
#include "match/stadium/stadium.h"
#include "players/kick_planning.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

using KickPlanning::Kind;
using Reason = TrajectorySampleData::TrajectorySampleReason;

class FlightTest : public PitchTest {
 protected:
  BallMovement& Flight() const { return *ball->Movement(); }
  bool RunUntilStill() {
    return RunUntil([&] { return !ball->IsMoving(); });
  }
};

TEST_F(FlightTest, ARecordedKickAndTheRealOneAgree) {
  // From a flat roll to a steep lob, so both rolling and bouncing flights are compared.
  for (const auto& [angle, power] : {std::pair{0, 20}, {5, 60}, {20, 40}, {40, 30}}) {
    SCOPED_TRACE(testing::Message() << angle << " degrees, " << power << " %");
    const Vector3 start(-80, Core::BallZeroY, 30);
    PlaceBall(start);
    // The order matters: the ball is placed, the kick is chosen on its movement, and then it is
    // passed, for PassTo itself is told neither the angle nor the power.
    const TrajectorySample recorded = KickPlanning::Exact(Flight(), Kind::Pass, angle, power);
    ball->PassTo(start + Vector3(10, 0, 0), 1);
    RunFor(1);
    // The recorded curve counts metres from the kick, so the start's x of -80 is taken off before
    // the two are compared.
    EXPECT_NEAR(ball->Position().x - start.x, recorded.tCurveX.Evaluate(1), 0.8f);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_NEAR(ball->Position().x - start.x, recorded.distance, 0.3f);
    EXPECT_NEAR(ball->Position().z, start.z, 0.01f);
  }
}

// The flight is stepped at a fixed rate, and the predictions of keepers and receivers step it the same way: how often
// the ball is drawn must not move where it bounces or stops.
TEST_F(FlightTest, AFlightEndsInTheSamePlaceAtEveryFrameRate) {
  // Where the ball ends at 30 frames a second; the other rates are measured against it.
  std::optional<Vector3> first;
  for (const int hertz : {30, 60, 144}) {
    SCOPED_TRACE(testing::Message() << hertz << " frames a second");
    PlaceBall({-60, Core::BallZeroY, 30});
    ball->AngleShoot(35, 0.6f, Vector3::kRight);
    // At most thirty seconds' worth of frames, so a ball that never stops fails the check below
    // instead of hanging the test.
    for (int frames = 0; frames < 30 * hertz && ball->IsMoving(); ++frames) {
      // Whole nanoseconds: 33,333,333 at 30 frames a second and 6,944,444 at 144, the remainder
      // being dropped.
      clock.Advance(std::chrono::nanoseconds(1'000'000'000 / hertz));
      world->RunFrame();
    }
    ASSERT_FALSE(ball->IsMoving());
    if (!first) first = ball->Position();
    EXPECT_GT(ball->Position().x, -10) << "it bounced on";
    EXPECT_LT(Distance(ball->Position(), *first), 1e-5f);
  }
}

TEST_F(FlightTest, HowHighAndHowFastAKickGoes) {
  const Vector3 from(0, Core::BallZeroY, 0);
  const auto at = [&](float metres) { return from + Vector3(metres, 0, 0); };
  // A keeper's shot rises through its band up to the sweet spot at 0.8, and a little higher past it.
  const struct {
    // Over 30 m, power 0.4 is half of 0.8 and gives half of the way from 5 to 10 degrees, which is
    // 7.5. Past 0.8 the rise starts afresh: 0.9 is half of the way from 10 to 11.
    float metres, power, elevation;
  } shots[] = {{30, 0, 5},  {30, 0.4f, 7.5f}, {30, 0.8f, 10},  {30, 0.9f, 10.5f},
               {30, 1, 11}, {100, 0, 15},     {100, 0.8f, 30}, {100, 0.9f, 32.5f}};
  for (const auto& [metres, power, elevation] : shots) {
    SCOPED_TRACE(testing::Message() << "a keeper's shot over " << metres << " m at power " << power);
    EXPECT_NEAR(Flight().GetShotAngle(from, at(metres), power, 1, true), elevation, 1e-4f);
  }

  // Over 30 m a pass may rise to 17.1 degrees, a keeper's to 25.7; the power takes it there from 1 or 5. A throw
  // rises at least 10.
  const struct {
    // At power 0.5 a pass gets 1 + 0.5 * 16.1429 = 9.0714 degrees, and a keeper's 5 + 0.5 *
    // 20.7143 = 15.3571. A throw asked for at 5 degrees is lifted to 10, while one at 40 keeps its
    // angle.
    float power;
    bool isThrow, isGk;
    float angle, elevation;
  } passes[] = {{0.5f, false, false, 0, 9.0714f},
                {1, false, false, 0, 17.1429f},
                {0.5f, false, true, 0, 15.3571f},
                {0.8f, true, false, 5, 10},
                {0.8f, true, false, 40, 40}};
  for (const auto& [power, isThrow, isGk, angle, elevation] : passes) {
    SCOPED_TRACE(testing::Message() << (isThrow ? "a throw"
                                        : isGk  ? "a keeper's pass"
                                                : "a pass")
                                    << " at power " << power);
    const Vector3 velocity = Flight().DeterminePassPower(from, at(30), power, isThrow, angle, 1, isGk);
    // The elevation is the angle between the velocity and its own shadow on the ground, so it does
    // not depend on the speed.
    EXPECT_NEAR(Angle(velocity.Flat(), velocity), elevation, 0.01f);
  }

  // A penalty aimed ever so high or low rises 27 degrees at the most and 1 at the least.
  for (const auto& [to, elevation] : {std::pair{Vector3(22, 40, 0), 27.0f}, {Vector3(400, 0, 0), 1.0f}}) {
    const Vector3 velocity = Flight().DeterminePenaltyShotPower(from, from + to, 0.5f);
    EXPECT_NEAR(Angle(velocity.Flat(), velocity), elevation, 0.01f) << "aimed at " << to.y << " m over " << to.x;
  }

  // Up to 5 degrees a pass has a short one's speed, above it a long one's.
  const auto speed = [&](float degrees) {
    return Flight().GetAngleShotVelocity({0, degrees}, 0.5f, 0, true, false, false).Length();
  };
  // Comparing with angles far from the border, 0 and 40, shows that the speed depends on the side
  // of 5 degrees and not on the angle itself.
  EXPECT_FLOAT_EQ(speed(5), speed(0));
  EXPECT_FLOAT_EQ(speed(5.5f), speed(40));
  EXPECT_NE(speed(5), speed(5.5f));
}

TEST_F(FlightTest, AKickKeepsItsLineWhateverTheHeightOfItsTarget) {
  PlaceBall({60, Core::BallZeroY, 0});
  // Ball and target both have a z of 0, so the kick should run along x; a z in the velocity would
  // be a turn brought in by the target's height of 5.
  ball->SwipeShoot({100, 5, 0}, 0.6f, 0, false);
  EXPECT_NEAR(Flight().Velocity().z, 0, 1e-3f);
}

TEST_F(FlightTest, TheGoalKnowsWhatWillGoInAndWhereItsKeeperMeetsIt) {
  const SoccerPlayer& keeper = AddKeeper(away);
  Branka& goal = *Stadium::Instance()->Branka(FieldSide::Right);
  const Vector3 from(75, Core::BallZeroY, 0);
  // The second ball goes wide with 25 sideways and the third over with 22 upwards: crossing the
  // line and scoring are separate answers. The last, at a speed of 3, does not get there.
  const struct {
    Vector3 velocity;
    bool crosses, scores;
  } cases[] = {
      {{50, 6, 5}, true, true}, {{50, 6, 25}, true, false}, {{50, 22, 0}, true, false}, {{3, 0, 0}, false, false}};
  for (const auto& [velocity, crosses, scores] : cases) {
    SCOPED_TRACE(testing::Message() << velocity.x << ", " << velocity.y << ", " << velocity.z);
    const Branka::Prediction flight = goal.PredictTrajectory(from, velocity, true);
    EXPECT_EQ(flight.cezBranu, crosses);
    EXPECT_EQ(flight.isGoal, scores);
    // He meets it where its path passes nearest to him; a ball that dies before it gets there he need not meet.
    const Vector3 nearest =
        FootballMath::ClosestPointOnLine(keeper.Position().Flat(), from.Flat(), (from + velocity).Flat());
    // For a ball that does not cross, hitPos is expected at the origin. Heights are left out of
    // the comparison.
    EXPECT_LT(FlatDistance(flight.hitPos, crosses ? nearest : Vector3::kZero), 0.5f);
  }
}

TEST_F(FlightTest, TheNetHoldsAGoalAndAPostSendsTheBallBack) {
  PlaceBall({80, Core::BallZeroY, 0});
  ball->AngleShoot(6, 1, Vector3::kRight);
  ASSERT_TRUE(RunUntil([&] { return ball->HasNetCollision(); }));
  RunFor(0.5f);
  // Past the line but short of the net's full depth, and slowed down: the net has caught the ball
  // rather than let it through or thrown it out.
  EXPECT_GT(ball->Position().x, Pitch::kGoalLineX);
  EXPECT_LT(ball->Position().x, Pitch::kGoalLineX + Pitch::kNetDepth);
  EXPECT_LT(Flight().Velocity().Length(), 8);

  // Half the goal's width and half a post's thickness from the middle bring the ball level with
  // the centre of the post, so a straight shot meets it squarely.
  PlaceBall({80, Core::BallZeroY, (Pitch::kGoalWidth + Pitch::kPostThickness) / 2});
  ball->AngleShoot(6, 1, Vector3::kRight);
  RunFor(1);
  EXPECT_LT(ball->Position().x, Pitch::kGoalLineX - 5);
}

TEST_F(FlightTest, ATimedPassNeverComesEarly) {
  const BallPhysicsProperties& properties = *Flight().DefaultPhysicsProperties();
  for (const auto& [distance, time] : {std::pair{15.0f, 0.5f}, {30.0f, 1.2f}, {60.0f, 2.5f}}) {
    TrajectorySampleData::Candidates found;
    // At least one candidate is required, since the loop below would pass without checking
    // anything on an empty list.
    ASSERT_GT(
        ball->TrajectoryData()->FindByDistanceAndTime(properties, distance, time, 0, found, properties.timeStep, true),
        0);
    for (const TrajectorySampleWrapped& candidate : found) {
      EXPECT_GT(candidate.distTime, time);
      // The curve read at distTime gives back the distance asked for, so distTime is when the
      // flight gets that far, and not when it ends.
      EXPECT_NEAR(candidate.wrappedSample->tCurveX.Evaluate(candidate.distTime), distance, 0.01f);
    }
  }
}

TEST_F(FlightTest, DistancesOutOfRangeFallBackOnFixedKicks) {
  // The distance picks the fixed kick within a kind: a pass over 10 m is a flat one at 30 per
  // cent, and one over 160 m goes at 40 degrees with full power.
  const struct {
    Kind kind;
    float distance;
    int angle, power;
  } cases[] = {{Kind::ThrowIn, 8, 40, 0},
               {Kind::ThrowIn, 50, 30, 100},
               {Kind::Corner, 30, 15, 20},
               {Kind::Pass, 10, 0, 30},
               {Kind::Pass, 160, 40, 100}};
  for (const auto& [kind, distance, angle, power] : cases) {
    const TrajectorySample& chosen = *KickPlanning::Covering(Flight(), kind, 10, distance);
    EXPECT_EQ(std::pair(chosen.angle, chosen.shotPowerPerc), std::pair(angle, power));
  }
}

TEST_F(FlightTest, AFlightIsJudgedByWhatTheReceiverNeeds) {
  // Some rows share a kick and differ in one argument, to show what turns the verdict. The kick of
  // 35 degrees and 60 per cent is TooHigh with an lpd of 0 and TooLow with 2; the flat one at 40
  // per cent is OK with 0 and InvalidType with 10.
  const struct {
    int angle, power;
    float d, t, lpd;
    Reason reason;
  } cases[] = {{0, 40, 20, 0, 0, Reason::OK},           {0, 0, 60, 0, 0, Reason::TooShort},
               {0, 40, 20, 0, 10, Reason::InvalidType}, {0, 20, 30, 0.3f, 0, Reason::TooLong},
               {35, 60, 30, 0, 0, Reason::TooHigh},     {35, 60, 30, 0, 2, Reason::TooLow},
               {0, 20, 5, 5, 0, Reason::TooShort}};
  for (const auto& [angle, power, d, t, lpd, reason] : cases) {
    float time;
    EXPECT_EQ(
        TrajectorySampleData::CheckSample(*ball->TrajectoryData()->FindExact(angle, power), d, t, lpd, false, time),
        reason)
        << angle << " degrees, " << power << " %, " << d << " m";
  }
}

TEST_F(FlightTest, TheLastTouchesNameScorerAndAssister) {
  SoccerPlayer &first = AddPlayer(home, {0, 0, 20}), &second = AddPlayer(home, {20, 0, 20});
  first.GiveBall(ball);
  second.GiveBall(ball);
  // Giving the ball to the second player takes it from the first, who need not be told to let go.
  EXPECT_FALSE(first.HasBall());
  EXPECT_EQ(ball->PreviousOwner(), &first);
  EXPECT_EQ(ball->AssisterId(), first.ID());
  EXPECT_EQ(ball->ScorerId(), second.ID());

  // A touch by the other side breaks the chain: the holder before him was no team mate, so nobody
  // is named as assister and the id is 0.
  AddPlayer(away, {-20, 0, 20}).GiveBall(ball);
  EXPECT_EQ(ball->AssisterId(), 0);
}

TEST_F(FlightTest, APassCutShortLeavesNoFlightForTheNextHolder) {
  SoccerPlayer& passer = AddPlayer(home, {0, 0, 20});
  passer.GiveBall(ball);
  passer.PassBall(Vector3(60, 0, 20));
  // Checked before the pass is cut short, or the last check would also pass if no flight had ever
  // begun.
  ASSERT_TRUE(ball->Movement()->CurrentTrajectory());
  passer.StopAll(true);
  AddPlayer(away, {-20, 0, 20}).GiveBall(ball);
  EXPECT_FALSE(ball->Movement()->CurrentTrajectory());
}

TEST_F(FlightTest, ABallLyingStillForTwoSecondsIsIdleUntilItChangesHands) {
  PlaceBall({0, Core::BallZeroY, 20});
  // 1.9 s and then 0.2 s more put the two checks on either side of the two-second mark.
  RunFor(1.9f);
  EXPECT_FALSE(ball->IsInactive());
  RunFor(0.2f);
  EXPECT_TRUE(ball->IsInactive());
  SoccerPlayer& player = AddPlayer(home, {0, 0, 40});
  player.GiveBall(ball);
  // He lets the ball go at once, with no time run in between. It is free and still again, so the
  // change of hands alone has ended its idleness.
  player.GiveBall(nullptr);
  EXPECT_FALSE(ball->IsInactive());
}

TEST_F(FlightTest, TheEarlierBallFliesByPhysicsAndComesToRest) {
  // Declared outside the block, so the reference is still there once the creation scope has
  // closed.
  Ref<BallMovement> earlier;
  {
    const CreationScope scope;
    Node& node = Node::Create("earlier_ball");
    node.SetPosition({0, Core::BallZeroY, 30});
    node.layer = Layers::kPratciseFluff;
    // The ball's radius is also the height it starts from, so at rest on the ground its centre
    // should come back to that same height, as the last check expects.
    node.Add<SphereCollider>()->radius = Core::BallZeroY;
    RigidBody* body = node.Add<RigidBody>();
    body->drag = body->angularDrag = 1;
    auto* movement = node.Add<Ball::v1::PhysicsBallMovement>();
    movement->inAirRaycastMask = {Layers::kPitch};
    earlier = movement;
  }
  earlier->ChangeParent(nullptr);
  earlier->PassByAngle({0, 30}, 0, 0, false, false);
  ASSERT_TRUE(RunUntil([&] { return !earlier->IsMoving(); }));
  EXPECT_GT(earlier->Position().x, 5);
  EXPECT_NEAR(earlier->Position().y, Core::BallZeroY, 0.05f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
