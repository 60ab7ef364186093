/*
 * Plays footballers and keepers of the second generation through real frames on a pitch without a
 * match, and measures what comes of it: speeds, distances, animator states and the moment the ball
 * changes hands. Each test adds its own men, gives an order by stick or by a direct call to a
 * controller, then lets time run with RunFor or RunUntil before it reads the result. Most run a
 * short while first, so that men and ball have settled. Shots at a keeper follow a fixed order:
 * detach him from the goal, strike, attach him again, predict the flight, then hand him the
 * prediction.
 */
#include <cmath>
#include <optional>

#include "ball/branka.h"
#include "engine/animation/animator.h"
#include "legacy_controllers/v2/new_brankar_controller.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/actions/procedural_animation.h"
#include "scenes/players/player_prefabs.h"
#include "tests/legacy_controllers/releases.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

using Player::v2::NewBrankarController;
using Player::v2::NewPlayerController;

/// The real pitch with footballers of the second generation. The away keeper guards the goal at +x and faces -x.
class SecondGenerationTest : public PitchTest {
 protected:
  // The templates are set after the base's own set-up, so that nothing it assigns can replace
  // them, and before a test's body adds its first man.
  void SetUp() override {
    PitchTest::SetUp();
    fieldPlayerTemplate = Prefabs::SecondGenerationFieldPlayer;
    keeperTemplate = Prefabs::SecondGenerationGoalkeeper;
  }

  // The result of the cast is dereferenced unchecked, so the man must come from one of the second
  // generation's templates. A keeper will do as well, since his controller is also reached through
  // this one.
  static NewPlayerController& Legs(const SoccerPlayer& player) {
    return *player.Controller().As<NewPlayerController>();
  }
  // Only for men added as keepers: the cast is dereferenced without a check, as in Legs.
  static NewBrankarController& Gloves(const SoccerPlayer& player) {
    return *player.Controller().As<NewBrankarController>();
  }
  /// The state of that layer that he is in or blending to.
  static bool IsIn(const SoccerPlayer& player, int layer, std::string_view state) {
    const Animator& animator = *player.node->Get<Animator>();
    // During a blend the state being entered counts and the one being left does not. A test that
    // waits for a state therefore sees it from the first frame of the blend, before the clip has
    // fully taken over.
    const int hash = (animator.IsInTransition(layer) ? animator.NextState(layer) : animator.CurrentState(layer)).hash;
    return hash == NameHash(state);
  }
  /// Metres per second over a quarter of a second.
  Vector3 Velocity(const SoccerPlayer& player) {
    // Measuring costs game time: each call moves the whole pitch on by a quarter of a second, so
    // two calls in a row measure two different stretches. It is the net displacement, 1.5 m giving
    // 6 m/s, and a curved run comes out slower than his legs went.
    const Vector3 from = player.Position();
    RunFor(0.25f);
    return (player.Position() - from) * 4;
  }
};

// Headings are yaws on the pitch: 0 is +z, 90 is +x. Both the way he moves and the way he faces
// must agree with the stick, so a man sliding sideways would fail.
TEST_F(SecondGenerationTest, TheStickSteersHimTheWayItPointsOnTheScreen) {
  for (const float heading : {90, 0, -90, 180}) {
    SCOPED_TRACE(fmt::format("stick at {}", heading));
    SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
    Control(player);
    PushStick(heading);
    RunFor(1.5f);
    const Vector3 velocity = Velocity(player);
    EXPECT_GT(velocity.Length(), 5);
    // The difference is wrapped, so that at a heading of 180 a measured yaw of -179 counts as 1
    // degree off and not 359.
    EXPECT_NEAR(Math::DeltaAngle(heading, Yaw(velocity)), 0, 12);
    EXPECT_NEAR(Math::DeltaAngle(heading, HeadingOf(player)), 0, 12);
    ReleaseStick();
    RunFor(1);
    EXPECT_LT(Velocity(player).Length(), 1);
    // The next heading's man is added at the same spot, so this one is taken off the pitch first.
    player.node->SetActive(false);
  }
}

// Three eighths of a turn are 135 degrees. From 90 to -90 is 180, past the limit, and from -90 to
// -10 is 80, short of it.
TEST_F(SecondGenerationTest, ATurnPastThreeEighthsWithTheBallIsAPivot) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
  Control(player);
  player.GiveBall(ball);
  PushStick(90);
  RunFor(1.5f);
  PushStick(-90);
  // Half a turn is as short one way as the other, so either clip will do.
  EXPECT_TRUE(RunUntil([&] { return IsIn(player, 0, "TurnLeft") || IsIn(player, 0, "TurnRight"); }, 1));
  RunFor(1.5f);
  EXPECT_NEAR(Math::DeltaAngle(-90, Yaw(Velocity(player))), 0, 15);
  EXPECT_TRUE(player.HasBall());

  // A turn short of it is steered through the run.
  PushStick(-10);
  // As nothing ends the wait early, every frame of the second and a half is looked at, and one
  // frame of a pivot would fail it.
  EXPECT_FALSE(RunUntil([&] { return IsIn(player, 0, "TurnLeft") || IsIn(player, 0, "TurnRight"); }, 1.5f));
}

// The steps share one running clock, so moving or adding a wait shifts the later checks. The two
// waits before the first speed bracket the half second: 0.4 s is too early, 0.6 s is enough.
TEST_F(SecondGenerationTest, ASprintStartsAfterHalfASecondAndItsStaminaRunsOutAndComesBack) {
  SoccerPlayer& player = AddPlayer(home, {-60, 0, -20}, 90);
  Control(player);
  NewPlayerController& legs = Legs(player);
  PushStick(90, true);
  RunFor(0.4f);
  EXPECT_FALSE(legs.IsSprinting());
  RunFor(0.2f);
  EXPECT_TRUE(legs.IsSprinting());
  EXPECT_GT(Velocity(player).Length(), 10);

  // With the quarter second that Velocity took, the stick has now been held for 0.4 + 0.2 + 0.25 +
  // 4.2 = 5.05 s, about four and a half of them sprinting.
  RunFor(4.2f);
  // Compared exactly: stamina must stop at zero and not run below it.
  EXPECT_EQ(legs.Stamina(), 0);
  // Spent, the sprint goes on with nothing in it.
  RunFor(0.5f);
  EXPECT_TRUE(legs.IsSprinting());
  EXPECT_LT(Velocity(player).Length(), 12);
  PushStick(90);
  RunFor(2);
  EXPECT_FALSE(legs.IsSprinting());
  // Two seconds of recharging from nothing. The margin is small, so the recharge has to begin
  // almost as soon as the sprint is given up.
  EXPECT_NEAR(legs.Stamina(), 2 * NewPlayerController::StaminaRechargeSpeed, 0.1f);
}

TEST_F(SecondGenerationTest, APassAndAShotLeaveTheBootOnceAtTheirEvents) {
  SoccerPlayer& passer = AddPlayer(home, {-40, 0, -20}, 90);
  SoccerPlayer& receiver = AddPlayer(home, {-15, 0, -10});
  // Subscribed before the pass is ordered, so that no event can be missed. Its first look at the
  // ball must come while somebody owns it, since it starts out assuming that the ball is held.
  Releases pass(*passer.node->Get<Animator>(), "PassingBall");
  passer.GiveBall(ball);
  RunFor(0.5f);
  passer.PassBall(&receiver);
  // Watch has to run in every frame, because it finds the release by comparing one frame with the
  // one before. It also comes before the test for the receiver, so that the last frame is looked
  // at too.
  ASSERT_TRUE(RunUntil(
      [&] {
        pass.Watch(*ball);
        return receiver.HasBall();
      },
      5));
  EXPECT_EQ(pass.events.size(), 1);
  // Both lists hold frame numbers. Being equal means that the ball came free in the very frame of
  // the event, and as often as the event came.
  EXPECT_EQ(pass.freed, pass.events);

  Releases shot(*receiver.node->Get<Animator>(), "ShootingDoneEvent");
  RunFor(0.5f);
  receiver.ShootBall(Vector3(Pitch::kGoalLineX, 0, 3));
  ASSERT_TRUE(RunUntil([&] { return shot.Watch(*ball); }, 2));
  // The condition is never met on purpose: the wait runs its full half second, in which a second
  // event or a second release would be added to the lists.
  RunUntil(
      [&] {
        shot.Watch(*ball);
        return false;
      },
      0.5f);
  EXPECT_EQ(shot.events.size(), 1);
  EXPECT_EQ(shot.freed, shot.events);
  EXPECT_GT(ball->Movement()->Velocity().x, 10);
}

TEST_F(SecondGenerationTest, AShotReleasedByItsOwnEventIsNotStoppedDead) {
  SoccerPlayer& shooter = AddPlayer(home, {40, 0, 0}, 90);
  shooter.GiveBall(ball);
  RunFor(0.5f);
  shooter.ShootBall(Vector3(Pitch::kGoalLineX, 0, 3));
  // The release is called by hand straight after the order. No frame runs in between or
  // afterwards, so the velocity read below is the one that the release itself gave, untouched by
  // flight or friction.
  Legs(shooter).Shoot();
  EXPECT_FALSE(ball->HasOwner());
  EXPECT_GT(ball->Movement()->Velocity().Length(), 10);
}

// The distance at which a carrier is taken up is shorter than the one at which he is let go, so
// the answer at 22 m depends on what went before. The calls below therefore form one sequence and
// cannot be reordered.
TEST_F(SecondGenerationTest, TheUsersDefenderFacesACarrierWithin20MetresKeepsHimTo25AndNeverFromBehindHim) {
  SoccerPlayer& defender = AddPlayer(home, {-40, 0, -20}, 90);
  SoccerPlayer& carrier = AddPlayer(away, {0, 0, 0});
  carrier.GiveBall(ball);
  Control(defender);
  PushStick(180);
  // Whether, running across the pitch for a while, he keeps his face to the carrier, or to his way.
  const auto facesHim = [&](float metres, bool carrierFacesHim) {
    // The carrier is set down again in each frame, which keeps the distance constant however far
    // the defender runs. At +x of him, an angle of -90 faces the defender and 90 turns the
    // carrier's back.
    RunUntil(
        [&] {
          carrier.SetPosition(defender.Position() + Vector3{metres, 0, 0}, true);
          carrier.SetAngle(carrierFacesHim ? -90 : 90);
          return false;
        },
        0.6f);
    // The stick sends him towards -z, at right angles to the carrier, so looking where he runs
    // gives about 0. More than 0.9 means within some 26 degrees of the carrier.
    return Dot(defender.Forward(), Vector3::kRight) > 0.9f;
  };
  EXPECT_FALSE(facesHim(22, true)) << "too far to be taken up";
  EXPECT_TRUE(facesHim(15, true));
  EXPECT_TRUE(facesHim(22, true)) << "kept";
  EXPECT_FALSE(facesHim(27, true)) << "let go";
  EXPECT_FALSE(facesHim(22, true)) << "not taken up again until he is near";
  EXPECT_TRUE(facesHim(15, true));
  // The call before left the carrier taken up at this same distance, so only his turned back can
  // make the defender let go.
  EXPECT_FALSE(facesHim(15, false)) << "behind him";
}

TEST_F(SecondGenerationTest, APointCountsAsReachedWithinTheReachOfHisGait) {
  struct Gait {
    bool walks, sprints;
    float reach, frames;
  };
  // Metres: the roots of 5, 2.25 and 15 squared metres; and about two frames of his gait.
  const Gait gaits[] = {{true, false, 2.236f, 0.05f}, {false, false, 1.5f, 0.1f}, {false, true, 3.873f, 0.25f}};
  float lane = -20;
  for (const Gait& gait : gaits) {
    SCOPED_TRACE(fmt::format("walks {}, sprints {}", gait.walks, gait.sprints));
    // Each gait gets a lane of its own, 8 m from the last: z is -28, then -36, then -44. The men
    // of earlier rounds stay on the pitch and must not stand in the way.
    SoccerPlayer& player = AddPlayer(home, {-40, 0, lane -= 8}, 90);
    NewPlayerController& legs = Legs(player);
    // A sprint takes half a second to start and has the longest reach, so it needs the longer run
    // to be at full speed on arrival.
    const Vector3 target = player.Position() + Vector3(gait.sprints ? 25 : 10, 0, 0);
    // Reads as "if he is to walk, Walk must succeed". For the other gaits the call is skipped, so
    // they are not switched to walking.
    ASSERT_TRUE(!gait.walks || legs.Walk());
    // Negative stands for not yet arrived. The callback overwrites it with a distance, which
    // cannot be below zero, and that ends the wait.
    float left = -1;
    ASSERT_TRUE(legs.MovePlayerTo(target, gait.sprints, false, [&] { left = Distance(player.Position(), target); }));
    ASSERT_TRUE(RunUntil(
        [&] {
          // No stick drives him here, so the sprint has to be fed by hand in each frame.
          if (gait.sprints) legs.UpdateSprint(true, false);
          return left >= 0;
        },
        20));
    EXPECT_EQ(legs.IsSprinting(), gait.sprints);
    EXPECT_LT(left, gait.reach);
    // Arrival is noticed once a frame, so he may be inside the reach by what he covers in that
    // time, but no more. For the walk the distance left must lie between 2.186 and 2.236 m.
    EXPECT_GT(left, gait.reach - gait.frames);
  }
}

TEST_F(SecondGenerationTest, AnEmptyPathIsRefusedAndAPausedFrameLeavesTheAverageSpeedAlone) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
  NewPlayerController& legs = Legs(player);
  EXPECT_FALSE(legs.MovePlayerOnPath({}, false, false));

  Control(player);
  PushStick(90);
  RunFor(1);
  const float running = legs.RealAvgSpeed();
  // At scale zero the frames go on but no time passes. A speed worked out as distance over elapsed
  // time would be 0 / 0, and one such value would spoil an average for good.
  Time::SetScale(0);
  Step(3);
  EXPECT_TRUE(std::isfinite(legs.RealAvgSpeed()));
  EXPECT_FLOAT_EQ(legs.RealAvgSpeed(), running);
  // The scale is global and has to be put back. The checks above are EXPECTs, which carry on after
  // a failure, so this line is still reached.
  Time::SetScale(1);
}

TEST_F(SecondGenerationTest, APredictedShotStartsTheDiveSoThatItsCatchMeetsTheBall) {
  SoccerPlayer& keeper = AddKeeper(away);
  NewBrankarController& gloves = Gloves(keeper);
  RunFor(0.5f);
  const Vector3 spot = gloves.BasePosition();
  // A made-up crossing, 1 m in front of the goal line, 1.2 m up and 35 hundredths of the goal's
  // width aside. The ball itself lies still, so only the timing of the dive is tested.
  const Vector3 crossing{Pitch::kGoalLineX - 1, 1.2f, spot.z + away->branka->Width() * 0.35f};
  // Outside the area, so that he keeps to his line.
  PlaceBall({55, 0, 0});
  // The clip's catch.
  std::optional<float> caught;
  keeper.node->Get<Animator>()->ClipEvent("Dummy").Subscribe(keeper.node, [&](int) { caught = Time::Now(); });

  // The withdrawn case comes last because it leaves the loop. It does not read the catch's time,
  // which still holds the value of the first round.
  for (const bool withdrawn : {false, true}) {
    SCOPED_TRACE(withdrawn ? "withdrawn" : "kept");
    gloves.ResetPosition(true);
    RunFor(0.5f);
    constexpr float kTimeToGoal = 1.2f;
    const float start = Time::Now();
    gloves.SetFocusPoint(crossing, kTimeToGoal, 1, true, true, false, false);
    ASSERT_TRUE(gloves.IsJumping());
    if (withdrawn) {
      RunFor(0.2f);
      // An opponent takes the ball 0.2 s into the wait, and the foretold shot no longer exists.
      // The 1.5 s that follow go well past the 1.2 s at which the ball was due, so a dive that was
      // merely late would also show.
      SoccerPlayer& thief = AddPlayer(home, {55, 0, 0});
      thief.GiveBall(ball);
      RunFor(1.5f);
      EXPECT_FALSE(gloves.IsInJumpFull());
      EXPECT_FALSE(gloves.IsJumping());
      break;
    }
    ASSERT_TRUE(RunUntil([&] { return caught.has_value(); }, 3));
    // The time given is that of the ball's arrival, not of the dive's start: the run-up of the
    // clip has to be taken off it, so that the catch itself falls at 1.2 s.
    EXPECT_NEAR(*caught - start, kTimeToGoal, 0.1f);
    // The first dive must be over before the next round puts him back on his spot.
    RunUntil([&] { return !gloves.IsJumping() && !gloves.IsInJumpFull(); }, 3);
  }
}

TEST_F(SecondGenerationTest, AShotToEitherSideAtAnyHeightMeetsTheKeepersHands) {
  // Far aside, elevations that pass him low, at mid height and high: the low, the medium and the full dive. Nearer,
  // at mid height: the low dive, and within an eighth of the goal's width the catch standing.
  const struct {
    float share;
    int elevation;
  } shots[] = {{0.38f, 7}, {0.38f, 10}, {0.38f, 13}, {0.2f, 9}, {0.1f, 9}};
  for (const auto& [share, elevation] : shots) {
    for (const float side : {-1.0f, 1.0f}) {
      SCOPED_TRACE(fmt::format("{} of the width aside, {} degrees up, to side {}", share, elevation, side));
      // Outside the area, so that he keeps to his line.
      PlaceBall({55, 0, 0});
      // A new keeper for each shot, taken off at the end of the round, so that no dive or held
      // ball carries over.
      SoccerPlayer& keeper = AddKeeper(away);
      NewBrankarController& gloves = Gloves(keeper);
      Branka& goal = *away->branka;
      RunFor(1);
      const Vector3 post{Pitch::kGoalLineX, 0, gloves.BasePosition().z + side * goal.Width() * share};
      // The goal's own warning would roll whether he misses; here he is told the same flight, bound to try.
      const Ref<SoccerPlayer> guard = goal.mojBrankar;
      goal.mojBrankar = nullptr;
      ball->AngleShoot(elevation, 0.7f, (post - ball->Position()).Flat().Normalized());
      // Attached again only once the ball has been struck, so that the goal is whole when the
      // flight is predicted.
      goal.mojBrankar = guard;
      const Branka::Prediction flight = goal.PredictTrajectory(ball->Position(), ball->Movement()->Velocity(), true);
      ASSERT_TRUE(flight.isGoal);
      // Makes sure that the nearer shots do pass below half the goal's height. Otherwise they
      // would call for another clip than the ones meant here.
      if (share < 0.25f) {
        ASSERT_LT(flight.hitPos.y, goal.Height() / 2);
      }
      gloves.SetFocusPoint(flight.hitPos, flight.totalTime, 1, flight.isGoal, flight.cezBranu, false, false);

      // Also ends when the ball is over the line, so that a goal shows as a failed catch below and
      // not as a wait that ran out.
      ASSERT_TRUE(RunUntil([&] { return keeper.HasBall() || ball->Position().x > Pitch::kGoalLineX; }, 3));
      EXPECT_TRUE(keeper.HasBall());
      keeper.node->SetActive(false);
    }
  }
}

TEST_F(SecondGenerationTest, TheSameShotAtEitherGoalIsForetoldWhereItCrossesAndCaughtThere) {
  // The computer's shots come in at an angle from the edge of the area, so that they pass the keeper's reach before
  // they reach his line. Each is fired, mirrored, at both goals.
  const struct {
    float fromZ, aside;
    int elevation;
  } shots[] = {{3, -8, 8}, {-7, 6, 9}, {10, -5, 6}};
  for (const float goalSide : {-1.0f, 1.0f}) {
    for (const auto& [fromZ, aside, elevation] : shots) {
      SCOPED_TRACE(
          fmt::format("at the goal at {}, from z {} to {} aside, {} degrees up", goalSide, fromZ, aside, elevation));
      // The home side guards the goal at -x, the away side the one at +x. Multiplying an x by
      // goalSide turns both into the same case.
      Team* team = goalSide > 0 ? away.Get() : home.Get();
      PlaceBall({goalSide * 66, 0, fromZ});
      SoccerPlayer& keeper = AddKeeper(team);
      NewBrankarController& gloves = Gloves(keeper);
      Branka& goal = *team->branka;
      RunFor(1);
      const Vector3 target{goalSide * Pitch::kGoalLineX, 0, gloves.BasePosition().z + aside};
      const Ref<SoccerPlayer> guard = goal.mojBrankar;
      goal.mojBrankar = nullptr;
      ball->AngleShoot(elevation, 0.7f, (target - ball->Position()).Flat().Normalized());
      goal.mojBrankar = guard;
      const float shot = Time::Now();
      const Branka::Prediction flight = goal.PredictTrajectory(ball->Position(), ball->Movement()->Velocity(), true);
      ASSERT_TRUE(flight.isGoal);

      // Where the ball really passes the point's plane across the pitch, with him out of its way.
      keeper.node->SetActive(false);
      // With the side multiplied in, one comparison serves both goals: at the goal at -x, a ball
      // at -98 and a plane at -97 give 98 >= 97.
      const auto beyond = [&, x = flight.hitPos.x] { return goalSide * ball->Position().x >= goalSide * x; };
      Vector3 before = ball->Position();
      ASSERT_TRUE(RunUntil(
          [&] {
            // The return comes before the assignment, so that the position kept is the last one
            // short of the plane and the ball's present one is the first beyond it.
            if (beyond()) return true;
            before = ball->Position();
            return false;
          },
          3));
      const Vector3 after = ball->Position();
      const float passes = Time::Now() - shot;
      // The ball skips over the plane between two frames, so its crossing is interpolated. With
      // the plane at 97, 96.8 before and 97.2 after, the share is 0.2 / 0.4, halfway between the
      // two positions.
      const Vector3 crossing = Lerp(before, after, (flight.hitPos.x - before.x) / (after.x - before.x));
      EXPECT_NEAR(crossing.z, flight.hitPos.z, 0.2f);
      EXPECT_NEAR(crossing.y, flight.hitPos.y, 0.2f);

      // The same flight again, this time at him: his clip's catch comes as the ball passes, and holds it.
      keeper.node->SetActive(true);
      std::optional<float> caught;
      keeper.node->Get<Animator>()->ClipEvent("Dummy").Subscribe(keeper.node, [&](int) { caught = Time::Now(); });
      gloves.ResetPosition(true);
      // The same spot, elevation and power as before, so that the time measured without him holds
      // for this flight too.
      PlaceBall({goalSide * 66, 0, fromZ});
      RunFor(0.5f);
      goal.mojBrankar = nullptr;
      ball->AngleShoot(elevation, 0.7f, (target - ball->Position()).Flat().Normalized());
      goal.mojBrankar = guard;
      const float shotAgain = Time::Now();
      const Branka::Prediction again = goal.PredictTrajectory(ball->Position(), ball->Movement()->Velocity(), true);
      gloves.SetFocusPoint(again.hitPos, again.totalTime, 1, again.isGoal, again.cezBranu, false, false);
      ASSERT_TRUE(RunUntil([&] { return caught.has_value(); }, 3));
      // Held against the time measured on the free flight, not against the predicted one, so an
      // error that prediction and dive had in common would not go unnoticed.
      EXPECT_NEAR(*caught - shotAgain, passes, 0.03f);
      EXPECT_TRUE(keeper.HasBall());
      keeper.node->SetActive(false);
    }
  }
}

TEST_F(SecondGenerationTest, HisZonesTakeAFlyingBallWhereItComesNearestToHisHandsAtHisClipsCatch) {
  // Crossings at the height of each clip's hands at its catch: the low, the medium and the standing pick-up, to
  // either side of him at either goal. A zone that took the ball where it first touched it held it two metres short.
  const struct {
    float share;
    int elevation;
    // The most metres allowed between the ball, where it last flew free, and his hands.
    float nearest;
  } shots[] = {{0.38f, 7, 0.7f}, {0.3f, 5, 0.9f}, {0.38f, 10, 1.2f}, {0.05f, 5, 1.2f}};
  for (const float goalSide : {-1.0f, 1.0f}) {
    for (const auto& [share, elevation, nearest] : shots) {
      for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(fmt::format("at the goal at {}, {} of the width to side {}, {} degrees up", goalSide, share, side,
                                 elevation));
        Team* team = goalSide > 0 ? away.Get() : home.Get();
        PlaceBall({goalSide * 55, 0, 0});
        SoccerPlayer& keeper = AddKeeper(team);
        NewBrankarController& gloves = Gloves(keeper);
        Branka& goal = *team->branka;
        RunFor(1);
        std::optional<float> catchMoment;
        keeper.node->Get<Animator>()->ClipEvent("Dummy").Subscribe(keeper.node,
                                                                   [&](int) { catchMoment = Time::Now(); });
        const Vector3 post{goalSide * Pitch::kGoalLineX, 0, gloves.BasePosition().z + side * goal.Width() * share};
        const Ref<SoccerPlayer> guard = goal.mojBrankar;
        goal.mojBrankar = nullptr;
        ball->AngleShoot(elevation, 0.7f, (post - ball->Position()).Flat().Normalized());
        goal.mojBrankar = guard;
        const Branka::Prediction flight = goal.PredictTrajectory(ball->Position(), ball->Movement()->Velocity(), true);
        gloves.SetFocusPoint(flight.hitPos, flight.totalTime, 1, flight.isGoal, flight.cezBranu, false, false);

        Vector3 flying = ball->Position();
        ASSERT_TRUE(RunUntil(
            [&] {
              if (keeper.HasBall()) return true;
              // Kept from the last frame in which he did not have the ball. Once he holds it, it
              // goes with him, and its distance from his hands would say nothing about where he
              // took it.
              flying = ball->Position();
              return goalSide * flying.x > Pitch::kGoalLineX;
            },
            3));
        EXPECT_LT(Distance(flying, gloves.GetBallAnchor(true)->Position()), nearest);
        const float caught = Time::Now();
        // The clip's catch may come a few frames after he has the ball, so it is given time to
        // happen before the two moments are compared.
        RunFor(0.2f);
        ASSERT_TRUE(catchMoment.has_value());
        EXPECT_NEAR(caught, *catchMoment, 0.04f);
        keeper.node->SetActive(false);
      }
    }
  }
}

TEST_F(SecondGenerationTest, AKeeperRunsOutAndSmothersADribblerWhoRunsAtHim) {
  SoccerPlayer& keeper = AddKeeper(away);
  SoccerPlayer& striker = AddPlayer(home, {62, 0, 2}, 90);
  RunFor(0.5f);
  Control(striker);
  striker.GiveBall(ball);
  // Two degrees past +x lead him from z 2 slowly towards the middle, by about 1 m in 30.
  PushStick(92);
  bool ranOut = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Collected over all frames, since the run-out may have ended by the time the striker
        // loses the ball.
        ranOut |= Gloves(keeper).IsInVybehFull();
        return !striker.HasBall();
      },
      5));
  ReleaseStick();
  EXPECT_TRUE(ranOut);
  EXPECT_TRUE(keeper.HasBall() && keeper.BallInHands());
}

TEST_F(SecondGenerationTest, HeIsFullyIdleOnlyWhileNoLayerPlaysAnything) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
  SoccerPlayer& mate = AddPlayer(home, {-20, 0, -20});
  SoccerPlayer& keeper = AddKeeper(away);
  NewPlayerController& legs = Legs(player);
  RunFor(0.5f);
  EXPECT_TRUE(legs.IsInIdleFull());
  // Idle, a stop is no order: no trigger waits for the next state.
  EXPECT_FALSE(legs.StopCharacter(true, true));
  EXPECT_FALSE(player.node->Get<Animator>()->GetBool(NameHash("forcestop")));

  Control(player);
  PushStick(90);
  ASSERT_TRUE(RunUntil([&] { return !legs.IsInIdleFull(); }, 1));
  EXPECT_TRUE(legs.CanUpdateMovement());
  ReleaseStick();
  // Running, a stop plays his stopping clip; during it, another order to stop changes nothing.
  EXPECT_TRUE(legs.StopCharacter(false, true));
  ASSERT_TRUE(RunUntil([&] { return legs.IsFullStopping(); }, 1));
  EXPECT_FALSE(legs.StopCharacter(true, true));
  EXPECT_FALSE(player.node->Get<Animator>()->GetBool(NameHash("forcestop")));
  EXPECT_TRUE(RunUntil([&] { return legs.IsInIdleFull(); }, 2));

  // The ball's layer, then the layer of the actions without it.
  player.GiveBall(ball);
  RunFor(0.3f);
  player.PassBall(&mate);
  // Blending into the pass his layers still rest, but he is no longer free to be steered.
  ASSERT_TRUE(RunUntil([&] { return legs.IsActionTransition(); }, 1));
  EXPECT_FALSE(legs.CanUpdateMovement());
  ASSERT_TRUE(RunUntil([&] { return !legs.IsInIdleFull(); }, 1));
  EXPECT_FALSE(legs.CanUpdateMovement());
  EXPECT_TRUE(RunUntil([&] { return legs.IsInIdleFull(); }, 3));
  legs.TackleAnim(false, 0);
  ASSERT_TRUE(RunUntil([&] { return !legs.IsInIdleFull(); }, 1));
  EXPECT_FALSE(legs.CanUpdateMovement());
  EXPECT_TRUE(RunUntil([&] { return legs.IsInIdleFull(); }, 3));

  // The keeper's own layer: a dive.
  NewBrankarController& gloves = Gloves(keeper);
  PlaceBall({55, 0, 0});
  RunFor(0.5f);
  EXPECT_TRUE(gloves.IsInIdleFull());
  const Vector3 crossing{Pitch::kGoalLineX - 1, 1.2f, gloves.BasePosition().z + away->branka->Width() * 0.35f};
  // With only 0.3 s to the crossing the dive has to begin at once.
  gloves.SetFocusPoint(crossing, 0.3f, 1, true, true, false, false);
  // While the dive blends in, his layer's state is still its rest.
  ASSERT_TRUE(RunUntil([&] { return !gloves.IsInIdleFull(); }, 1));
  EXPECT_TRUE(gloves.IsInJumpFull());
  EXPECT_TRUE(RunUntil([&] { return gloves.IsInIdleFull(); }, 4));
}

TEST_F(SecondGenerationTest, AKeeperWithoutTheBallGoesForItUnlessHisOwnSideHadItLast) {
  SoccerPlayer& keeper = AddKeeper(away);
  SoccerPlayer& mate = AddPlayer(away, {75, 0, 10}, -90);
  SoccerPlayer& striker = AddPlayer(home, {75, 0, -10});
  NewBrankarController& gloves = Gloves(keeper);
  RunFor(0.5f);

  enum class Ball { Untouched, FromMate, FromStriker, WithMate, WithStriker, ForHim };
  const struct {
    Ball ball;
    bool goes;
  } cases[] = {{Ball::Untouched, true}, {Ball::FromMate, false},   {Ball::FromStriker, true},
               {Ball::WithMate, false}, {Ball::WithStriker, true}, {Ball::ForHim, true}};
  for (const auto& [what, goes] : cases) {
    SCOPED_TRACE(fmt::format("case {}", static_cast<int>(what)));
    // What he went for in the case before must be forgotten, or HasFocus would answer for that
    // one.
    gloves.RemoveTarget();
    ASSERT_FALSE(gloves.HasFocus());
    // Wipes out who had the ball last, which is the very thing that the cases differ in.
    ball->ClearOwnership(nullptr);
    PlaceBall({70, 0, 0});
    switch (what) {
      case Ball::Untouched: break;
      case Ball::FromMate:
      case Ball::ForHim:
        mate.GiveBall(ball);
        // Giving him nothing takes the ball off him again: it lies free, with him as the last to
        // have had it. For a pass meant for the keeper that alone would hold him back, and being
        // its target is what overrules it.
        mate.GiveBall(nullptr);
        if (what == Ball::ForHim) keeper.SetIsPasee();
        break;
      case Ball::FromStriker:
        striker.GiveBall(ball);
        striker.GiveBall(nullptr);
        break;
      case Ball::WithMate: mate.GiveBall(ball); break;
      case Ball::WithStriker: striker.GiveBall(ball); break;
    }
    ASSERT_FALSE(keeper.HasBall());
    gloves.AddTarget();
    EXPECT_EQ(gloves.HasFocus(), goes);
    // The ball is freed before the next case puts it down again.
    if (mate.HasBall()) mate.GiveBall(nullptr);
    if (striker.HasBall()) striker.GiveBall(nullptr);
  }

  // With the ball in his hands he has nothing to go for.
  gloves.RemoveTarget();
  keeper.GiveBall(ball, true);
  gloves.AddTarget();
  EXPECT_FALSE(gloves.HasFocus());
}

TEST_F(SecondGenerationTest, AGestureIsPlayedAndABlockHoldsACelebrationBack) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
  NewPlayerController& legs = Legs(player);
  RunFor(0.5f);
  for (const auto& [id, state] : {std::pair{1, "special_cheer"}, std::pair{2, "special_cry"}}) {
    legs.PlayUpperBodyAnim(id);
    EXPECT_TRUE(RunUntil([&] { return IsIn(player, 2, state); }, 0.5f)) << state;
    // He must come back to rest before the second gesture, which is looked for on the same layer.
    EXPECT_TRUE(RunUntil([&] { return IsIn(player, 2, "None"); }, 6)) << state;
  }

  legs.BlockGoalAnimations(true);
  legs.Celebrate(true, false, 0);
  EXPECT_FALSE(RunUntil([&] { return IsIn(player, 0, "celebration_stand"); }, 0.5f));
  legs.BlockGoalAnimations(false);
  // The celebration is not asked for a second time: the block only delays the order, and lifting
  // it lets the first one through.
  EXPECT_TRUE(RunUntil([&] { return IsIn(player, 0, "celebration_stand"); }, 0.5f));
}

TEST_F(SecondGenerationTest, TheKickAndThePassTakeTheirClipFromTheSideOfTheTarget) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
  NewPlayerController& legs = Legs(player);
  const Animator& animator = *player.node->Get<Animator>();
  RunFor(0.5f);
  // Degrees to his right, and the kick that each is.
  const struct {
    float bearing;
    int kick;
  } cases[] = {{0, 1}, {10, 0}, {90, 2}, {-90, 3}, {-10, 1}, {180, 4}};
  for (const auto& [bearing, kick] : cases) {
    SCOPED_TRACE(fmt::format("{} degrees", bearing));
    // The bearing is added to the way he faces, so the target lies 10 m from him on that side
    // whatever his heading.
    const Vector3 target = player.Position() + Quaternion::FromYaw(HeadingOf(player) + bearing) * Vector3{0, 0, 10};
    legs.ShootAnim(target, 1);
    // Read without running a frame, straight from the parameter that the order has set. Dead ahead
    // counts with the left: 0 and -10 both give 1, while 10 gives 0.
    EXPECT_EQ(animator.GetInteger(NameHash("kicknum")), kick);
    legs.PassAnim(target, false);
    EXPECT_NEAR(Math::DeltaAngle(bearing, animator.GetFloat(NameHash("passangle"))), 0, 0.5f);
  }
}

TEST_F(SecondGenerationTest, AFelledManIsOutOfTheWayForFourSecondsAndAStaggeredOneForOne) {
  for (const auto& [slide, seconds] : {std::pair{false, 1.0f}, std::pair{true, 4.0f}}) {
    SCOPED_TRACE(slide ? "slide" : "tackle");
    // The two men stand 10 m apart, as the first is still on the pitch when the second is added.
    SoccerPlayer& player = AddPlayer(home, {-40, 0, slide ? -30.0f : -20.0f}, 90);
    NewPlayerController& legs = Legs(player);
    RunFor(0.5f);
    legs.Stagger(slide, player.Position());
    legs.SetIsTackled();
    // The checks lie 0.2 s either side of the limit: at 0.8 and 1.2 s for the stagger, at 3.8 and
    // 4.2 s for the fall.
    RunFor(seconds - 0.2f);
    EXPECT_FALSE(legs.playerCollider->IsEnabled());
    RunFor(0.4f);
    EXPECT_TRUE(legs.playerCollider->IsEnabled());
  }
}

TEST_F(SecondGenerationTest, ACelebrationAskedDuringASlideBeginsAsHeGetsUp) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
  NewPlayerController& legs = Legs(player);
  const Animator& animator = *player.node->Get<Animator>();
  RunFor(0.5f);
  legs.TackleAnim(true, 0);
  ASSERT_TRUE(RunUntil([&] { return legs.IsSlide(); }, 1));
  // Asked with an offset of 0.3, which must outlast the wait: it is looked for again once the
  // celebration has begun.
  legs.Celebrate(true, false, 0.3f);
  RunFor(0.2f);
  ASSERT_TRUE(legs.IsSlide());
  EXPECT_FALSE(animator.GetBool(NameHash("celebration")));

  // Once the slide is over, the celebration, standing, begins.
  ASSERT_TRUE(RunUntil([&] { return animator.GetBool(NameHash("celebration")); }, 3));
  EXPECT_FALSE(legs.IsSlide());
  EXPECT_EQ(animator.GetInteger(NameHash("celebrationnum")), 0);
  EXPECT_FLOAT_EQ(animator.GetFloat(NameHash("animationOffset")), 0.3f);
}

TEST_F(SecondGenerationTest, AKeeperShowsTheFirstOfHisTwoDisappointmentsFourTimesInTen) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -20}, 90);
  SoccerPlayer& keeper = AddKeeper(away);
  RunFor(0.5f);
  // One asked for by its number is the same for anyone.
  for (SoccerPlayer* each : {&player, &keeper}) {
    Legs(*each).Cry(true, false, 7, 0);
    EXPECT_EQ(each->node->Get<Animator>()->GetInteger(NameHash("other")), 7);
  }
  const Animator& animator = *keeper.node->Get<Animator>();
  constexpr int kTimes = 2000;
  int first = 0;
  for (int time = 0; time < kTimes; ++time) {
    // A number of zero leaves the choice to him, unlike the 7 above, which is taken as it is.
    Gloves(keeper).Cry(true, false, 0, 0);
    const int shown = animator.GetInteger(NameHash("other"));
    ASSERT_TRUE(shown == 3 || shown == 4) << shown;
    first += shown == 4;
  }
  // Over 2000 draws a share of 0.4 strays by about 0.011 as a rule, so a margin of 0.04 leaves
  // chance little room while still telling 0.4 from 0.5.
  EXPECT_NEAR(static_cast<float>(first) / kTimes, 0.4f, 0.04f);
}

TEST_F(SecondGenerationTest, AKeeperCoversAFarCarrierFromNoMoreThan12MetresOffHisSpot) {
  SoccerPlayer& keeper = AddKeeper(away);
  SoccerPlayer& striker = AddPlayer(home, {20, 0, 0}, 90);
  NewBrankarController& gloves = Gloves(keeper);
  RunFor(0.5f);
  striker.GiveBall(ball);
  gloves.AddTarget();
  ASSERT_TRUE(gloves.HasFocus());
  RunFor(4);
  const float out = FlatDistance(keeper.Position(), gloves.BasePosition());
  // The lower limit shows that he came out at all. A keeper who stayed on his spot would pass the
  // upper one.
  EXPECT_GT(out, 6);
  EXPECT_LT(out, 12.5f);
}

TEST_F(SecondGenerationTest, TheEndOfARunOutTakesABallWithin3Point3MetresOfHim) {
  SoccerPlayer& keeper = AddKeeper(away);
  NewBrankarController& gloves = Gloves(keeper);
  RunFor(0.5f);
  // The ball out of reach comes first: had he taken it, he would hold it when the other distance
  // is tried.
  for (const auto& [metres, takes] : {std::pair{3.4f, false}, std::pair{3.2f, true}}) {
    SCOPED_TRACE(fmt::format("{} m", metres));
    PlaceBall(keeper.Position().WithY(0) + Vector3{-metres, 0, 0});
    // Called directly with no frame run after the ball is placed, so the distance is exactly the
    // one given.
    gloves.Zakrok(1);
    EXPECT_EQ(keeper.HasBall(), takes);
  }
}

TEST_F(SecondGenerationTest, APredictionIsIgnoredWhileTheBallIsWithinTwoMetresOfHim) {
  SoccerPlayer& keeper = AddKeeper(away);
  NewBrankarController& gloves = Gloves(keeper);
  RunFor(0.5f);
  const Vector3 crossing{Pitch::kGoalLineX - 1, 1.2f, gloves.BasePosition().z + away->branka->Width() * 0.35f};
  // The refused prediction comes first, since a dive once begun would still be going on at the
  // second distance.
  for (const auto& [metres, dives] : {std::pair{1.9f, false}, std::pair{2.2f, true}}) {
    SCOPED_TRACE(fmt::format("{} m", metres));
    PlaceBall(keeper.Position() + Vector3{-metres, 0, 0});
    gloves.SetFocusPoint(crossing, 1.2f, 1, true, true, false, false);
    EXPECT_EQ(gloves.IsJumping(), dives);
  }
}

TEST_F(SecondGenerationTest, InOpenPlayHeSavesFourInTenNearShotsAndThreeInFourFarOnes) {
  SoccerPlayer& keeper = AddKeeper(away);
  NewBrankarController& gloves = Gloves(keeper);
  const Animator& animator = *keeper.node->Get<Animator>();
  const Branka& goal = *away->branka;
  RunFor(0.5f);
  // High and far aside: the full dive, or when he is to miss, the low one under the ball.
  const int missed = gloves.GetAnimationByHash(NameHash("dive_catch"))->typeParam;
  // Misses are told from saves only by the number of the clip, so the two dives must not share
  // one.
  ASSERT_NE(missed, gloves.GetAnimationByHash(NameHash("master_catch"))->typeParam);
  // Metres from him to the ball when it is struck, and his share of saves: the curve runs from 15 m to 100.
  for (const auto& [metres, saves] : {std::pair{10.0f, 0.40f}, std::pair{110.0f, 0.75f}}) {
    SCOPED_TRACE(fmt::format("{} m", metres));
    PlaceBall(keeper.Position() + Vector3{-metres, 0, 0});
    constexpr int kShots = 2000;
    int misses = 0;
    for (int shot = 0; shot < kShots; ++shot) {
      // Only the choice of clip is repeated. No frame runs between the calls, so neither he nor
      // the ball moves and the distance holds for all 2000.
      ASSERT_TRUE(gloves.HandleJumpAnimation(true, goal.Width() * 0.4f, goal.Height() * 0.8f, 0, false, true));
      misses += animator.GetInteger(NameHash("gkJumpNum")) == missed;
    }
    // A whole number of percent, and the draw's hundred values above it miss.
    EXPECT_NEAR(1 - static_cast<float>(misses) / kShots, saves + 0.01f, 0.04f);
  }
}

TEST_F(SecondGenerationTest, OutsideAMatchAKeeperHoldsTheBallWithoutACountdownAndKeepsItInHisArea) {
  SoccerPlayer& keeper = AddKeeper(away);
  Control(keeper);
  keeper.GiveBall(ball, true);
  RunFor(8);
  EXPECT_TRUE(keeper.HasBall() && Gloves(keeper).BallIsInHands());
  // After eight seconds his time is still the full timeout: the count has not merely failed to run
  // out, it has not begun.
  EXPECT_FLOAT_EQ(Gloves(keeper).InHandsTime(), Gloves(keeper).inHandsTimeout);

  // Run out of his area with it, he stops at its edge: his clip runs on, but his speed is the ground that he covers.
  PushStick(-90);
  RunFor(6);
  // Six seconds are enough to bring him to the edge. From there a further second of the same stick
  // must not move him by more than a centimetre.
  const float edge = keeper.Position().x;
  RunFor(1);
  EXPECT_NEAR(keeper.Position().x, edge, 0.01f);
  // The two speeds part here: the one that drives his clip still follows the stick, while the
  // average is taken from the ground he really covers and drops to almost nothing.
  EXPECT_GT(Gloves(keeper).Speed(), 0.5f);
  EXPECT_LT(Gloves(keeper).RealAvgSpeed(), 0.5f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
