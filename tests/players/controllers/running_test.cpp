/*
 * Moves field players about a test pitch by stick, by order and along a path, and measures the
 * result frame by frame: speed, heading, sliding feet, stamina and arrival. A case adds a player,
 * steers or orders him, lets simulated time pass with Step, RunFor or RunUntil, and then compares
 * positions and angles. Rounds of a loop share one world, so what a round leaves behind, such as
 * the ball or a held stick, is put back before the next one. Estimates are checked against numbers
 * worked out from the animation graphs and speeds of the same body.
 */
#include "engine/animation/animator.h"
#include "players/actions/animator_controller_info.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

class RunningTest : public PitchTest {
 protected:
  /// Metres per second, over half a second.
  Vector3 Velocity(const SoccerPlayer& player) {
    // The distance covered in 30 frames, doubled: 4 m gives 8 m/s. It is a straight line between
    // two points, so a player still turning or speeding up reads too slow; let him settle first.
    // The call itself moves the world on by half a second.
    const Vector3 from = player.Position();
    Step(30);
    return (player.Position() - from) * 2;
  }
};

TEST_F(RunningTest, FeetHoldTheGrassThroughBlendsAndEndUnderTheBody) {
  for (const bool withBall : {true, false}) {
    SoccerPlayer& player = AddPlayer(home, {-40, 0, -20});
    Control(player);
    if (withBall) player.GiveBall(ball);
    const Node& toes = *player.node->FindDescendant("toesLeft");
    float slide = 0, grounded = 0;
    const auto watch = [&](int frames) {
      while (frames-- > 0) {
        const Vector3 before = toes.Position();
        Step();
        // Both ends of the frame must be low. Otherwise the frames in which the foot lands or
        // lifts would add part of its swing to the slide.
        if (std::max(before.y, toes.Position().y) > 0.08f) continue;
        slide += FlatDistance(before, toes.Position());
        grounded += Time::Delta();
      }
    };
    for (const float heading : {200, 60, -30, 150}) {
      PushStick(heading);
      watch(50);
      PushStick(heading + 120);
      watch(50);
      ReleaseStick();
      watch(50);
      EXPECT_LT(FlatDistance(toes.Position(), player.Position()), 0.7f);
    }
    // Slide per second of contact: 0.3 m over 2 s gives 0.15 and passes. If the toes never came
    // down this is 0 / 0, a NaN, and the comparison fails, so a floating foot cannot pass
    // unnoticed.
    EXPECT_LT(slide / grounded, 0.2f) << "metres a second, ball " << withBall;
    // The next round adds its player on the same spot and runs without the ball, so the ball goes
    // far out of his way.
    PlaceBall({0, 0, 64});
  }
}

TEST_F(RunningTest, APlayerFollowsTheStickThroughEveryKindOfTurn) {
  for (const bool withBall : {true, false}) {
    for (const bool sprint : {false, true}) {
      SoccerPlayer& player = AddPlayer(home, {-40, 0, -20});
      Control(player);
      if (withBall) player.GiveBall(ball);
      // The first is exactly the way that he faces.
      for (const float heading : {90, 60, -30, 150, -170, 10}) {
        // As turns from the heading before, the list asks for 0, -30, -90, 180, 40 and 180
        // degrees. The 40 is the step from 150 to -170, across the seam at 180.
        SCOPED_TRACE(fmt::format("ball {}, sprint {}, heading {}", withBall, sprint, heading));
        // Six headings at 1.8 s and another 0.5 s of measuring come to 13.8 s of sprinting, more
        // than one filling of stamina lasts. Without this the later headings would be measured at
        // jogging speed.
        BodyOf(player).ResetSprintStamina();
        PushStick(heading, sprint);
        RunFor(sprint ? 1.8f : 1.1f);
        const Vector3 velocity = Velocity(player);
        // Angles are compared through DeltaAngle because a heading of -170 may be read back as
        // 190, which a plain subtraction would count as 360 degrees off.
        EXPECT_NEAR(Math::DeltaAngle(heading, Yaw(velocity)), 0, 3);
        EXPECT_NEAR(Math::DeltaAngle(heading, HeadingOf(player)), 0, 3);
        EXPECT_NEAR(velocity.Length(), BodyOf(player).MaxSpeed(sprint, withBall), 0.6f);
        EXPECT_TRUE(!withBall || FlatDistance(ball->Position(), player.Position()) < 2);
      }
      const Vector3 released = player.Position();
      ReleaseStick();
      RunFor(1);
      EXPECT_TRUE(BodyOf(player).IsIdleFull());
      EXPECT_LT(Distance(released, player.Position()), 5);
      PlaceBall({0, 0, 64});
    }
  }
}

TEST_F(RunningTest, AStartEndsFacingTheWayThatHeWasSent) {
  SoccerPlayer& player = AddPlayer(home, {});
  for (const bool withBall : {false, true}) {
    if (withBall) player.GiveBall(ball);
    // Taken from the way he faces now, so both rounds ask for a turn of 150 degrees wherever the
    // last run left him.
    const float heading = HeadingOf(player) + 150;
    BodyOf(player).MovePlayerTo(player.Position() + DirectionFromYaw(heading) * 20, false, false);
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == "jogging"; }, 1));
    EXPECT_NEAR(Math::DeltaAngle(heading, HeadingOf(player)), 0, 2);
    RunFor(3);
  }
}

TEST_F(RunningTest, AFlickOfTheStickOnlyTurnsHim) {
  SoccerPlayer& player = AddPlayer(home, {});
  Control(player);
  for (const float heading : {120, -100}) {
    PushStick(heading);
    Step(4);
    ReleaseStick();
    RunFor(1);
    EXPECT_NEAR(Math::DeltaAngle(heading, HeadingOf(player)), 0, 12);
    // Measured from the origin, where he started, so the drift of both flicks together has to stay
    // below 0.1 m.
    EXPECT_LT(player.Position().Flat().Length(), 0.1f);
  }
}

TEST_F(RunningTest, ASuddenTurnIsShownOverAFewFramesButAPlacementAtOnce) {
  SoccerPlayer& player = AddPlayer(home, {});
  // The angle of the root bone, which is what the eye sees. HeadingOf gives the player's own
  // angle, and the two differ while a sudden turn is blended in.
  const auto shown = [&] { return Yaw(BodyOf(player).RootBone()->Forward()); };
  player.SetAngle(-80);
  Step();
  EXPECT_NEAR(HeadingOf(player), -80, 0.01f);
  // One frame after a turn of 170 degrees the heading is already there, while the body may have
  // shown 35 degrees of it at most.
  EXPECT_NEAR(shown(), 90, 35);
  Step(10);
  EXPECT_NEAR(shown(), -80, 12);

  player.SetPosition({20, 0, 0}, true);
  player.SetAngle(90);
  Step();
  EXPECT_NEAR(shown(), 90, 12);
}

// In stride with the ball, a turn's first step grows with its angle up to 45 degrees. Left to itself, a turn that
// crosses the heading of 0 counts the long way round and finishes at the top rate.
TEST_F(RunningTest, ADribblersTurnGoesByItsAngleAndAcrossNorthAtTheTopRate) {
  SoccerPlayer& player = AddPlayer(home, {-40, 0, -40});
  Player::v3::PlayerController& body = BodyOf(player);
  Control(player);
  player.GiveBall(ball);
  // Read from the body, so the expected steps follow its tuning. With rates of 2 and 11, say, the
  // turn of 10 degrees would begin with 2 + 9 * 10 / 45 = 4 degrees and the one of 40 with 10.
  const float slowest = body.minTurnSpeedWBall, fastest = body.maxTurnSpeedWBall;
  const struct {
    float from, to;
    /// Degrees of the first step, then of the next with the stick let go.
    float first, second;
  } cases[] = {{0, 40, slowest + (fastest - slowest) * 40 / 45, -1},
               {-5, 5, slowest + (fastest - slowest) * 10 / 45, fastest}};
  for (const auto& [from, to, first, second] : cases) {
    SCOPED_TRACE(fmt::format("from {} to {}", from, to));
    player.SetAngle(from);
    PushStick(from);
    RunFor(1.5f);
    PushStick(to);
    float heading = HeadingOf(player);
    // The wait ends at the first turn of more than 0.05 degrees, so the difference from `heading`
    // is that one step and not a sum of several.
    ASSERT_TRUE(RunUntil([&] { return std::abs(Math::DeltaAngle(heading, HeadingOf(player))) > 0.05f; }, 1));
    EXPECT_NEAR(std::abs(Math::DeltaAngle(heading, HeadingOf(player))), first, 0.15f);
    // A negative `second` means that the row checks only the first step. Otherwise the heading is
    // read again after the release, so that the next frame's step is measured alone.
    if (second > 0) {
      ReleaseStick();
      heading = HeadingOf(player);
      Step();
      EXPECT_NEAR(std::abs(Math::DeltaAngle(heading, HeadingOf(player))), second, 0.15f);
    }
    ReleaseStick();
    RunFor(1);
    player.SetPosition({-40, 0, -40}, true);
  }
}

TEST_F(RunningTest, AnOrderedPlayerArrivesOnceAndInAboutTheTimeThatHeEstimated) {
  SoccerPlayer& player = AddPlayer(home, {});
  for (const bool withBall : {false, true}) {
    if (withBall) player.GiveBall(ball);
    for (const Vector3 offset : {Vector3(25, 0, 0), Vector3(-20, 0, 5), Vector3(0, 0, -12), Vector3(3, 0, 3)}) {
      SCOPED_TRACE(fmt::format("ball {}, offset {} {}", withBall, offset.x, offset.z));
      const Vector3 target = player.Position() + offset;
      bool sprints = false;
      const float estimate = BodyOf(player).TimeToReach(target, false, false, sprints), start = Time::Now();
      // A count instead of a flag, so that a callback run twice shows up. The 1.5 s after the
      // arrival give a second call the time to come.
      int arrivals = 0;
      ASSERT_TRUE(BodyOf(player).MovePlayerTo(target, false, false, [&] { ++arrivals; }));
      ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 5));
      if (!withBall) {
        EXPECT_NEAR(Time::Now() - start, estimate, 0.3f);
      }
      RunFor(1.5f);
      EXPECT_EQ(arrivals, 1);
      EXPECT_TRUE(BodyOf(player).IsIdleFull());
      EXPECT_LT(Distance(player.Position(), target), 2);
    }
  }
  // Only 0.2 m away on the ground but 5 m up, and refused. An offset of 3 and 3, about 4.2 m, was
  // accepted above, so height does not count as distance.
  EXPECT_FALSE(BodyOf(player).MovePlayerTo(player.Position() + Vector3(0.2f, 5, 0), false, false));
}

TEST_F(RunningTest, WithoutAGraphToWalkTheRunItselfStillCounts) {
  Player::v3::PlayerController& body = BodyOf(AddPlayer(home, {}));
  const auto original = body.locomotionAnimInfo;
  // One with no way through it, and none at all.
  for (const auto& graph : {std::make_shared<AnimatorControllerInfo>(), std::shared_ptr<AnimatorControllerInfo>()}) {
    body.locomotionAnimInfo = graph;
    bool sprints = false;
    // Subtracting two estimates cancels the fixed costs of starting and stopping and leaves 40 m
    // at jogging speed: at 8 m/s, 5 s.
    const float longer =
        body.TimeToReach({50, 0, 0}, false, false, sprints) - body.TimeToReach({10, 0, 0}, false, false, sprints);
    EXPECT_NEAR(longer, 40 / body.MaxSpeed(false, false), 1e-3f);
  }
}

// A pass is due at the kick of the clip that he will play, after what is left of a pivot. A receiver sprints in the
// estimate only on a long through ball with a fifth of his stamina to spare, and a sprinter does not change gear again.
TEST_F(RunningTest, EstimatesCountTheKickThePivotAndTheStamina) {
  SoccerPlayer& player = AddPlayer(home, {});
  Player::v3::PlayerController& body = BodyOf(player);
  Animator& animator = *player.node->Get<Animator>();
  const AnimatorControllerInfo& passes = *body.passAnimInfo;
  // The time from the start of the transition to the kick. The transition enters the clip at
  // `offset`, a share of its duration, and that part is never played: a kick at 0.6 s in a clip of
  // 1.5 s entered at 0.1 comes after 0.45 s. Both names must exist in the graph, since the results
  // are used unchecked.
  const auto kickIn = [&](const char* from, const char* pass) {
    const AnimatorControllerStateInfo& clip = *passes.GetStateByHash(Engine::NameHash(pass));
    return clip.eventTime - passes.GetTransitionByStates(Engine::NameHash(from), clip.hash)->offset * clip.duration;
  };
  const struct {
    const char* state;
    /// The share of the state that is played before the pass, 0 for none.
    float pivot;
    const char* from;
    const char* pass;
  } passCases[] = {{"Stand", 0, "Stand", "pass_stand_0"},
                   {"pivoting R", 0.6430832f, "jogging", "pass_jogging_0"},
                   {"pivoting L", 0.9508056f, "jogging", "pass_jogging_0"}};
  for (const auto& [state, pivot, from, pass] : passCases) {
    SCOPED_TRACE(state);
    player.StopAll(true);
    animator.Play(state);
    Step();
    ASSERT_EQ(StateOf(player), state);
    // A pivot of 0.643 in a state 1 s long gives 0.743 s before the pass begins. A row without a
    // pivot drops the 0.1 s as well. The state was asserted first because the length is that of
    // whatever state is current.
    const float pivoted = pivot > 0 ? pivot * animator.CurrentState().length + 0.1f : 0;
    EXPECT_NEAR(body.TimeToPass(player.Position() + player.Forward() * 20), pivoted + kickIn(from, pass), 1e-4f);
  }

  player.StopAll(true);
  RunFor(1);
  const struct {
    float stamina;
    bool throughPass;
    float metres;
    bool sprints;
  } reachCases[] = {{0.25f, true, 12, true},
                    {0.15f, true, 12, false},
                    {0.25f, true, 10, false},
                    {0.25f, false, 12, false},
                    {1, false, 30, false}};
  for (const auto& [stamina, throughPass, metres, sprints] : reachCases) {
    SCOPED_TRACE(fmt::format("stamina {}, through {}, {} m", stamina, throughPass, metres));
    // Fills him to 7 and then raises the maximum, which turns the 7 into the wanted share: for
    // 0.25 the maximum becomes 28. Raised before the filling, it would leave him with a full
    // share.
    body.maxStamina = 7;
    body.ResetSprintStamina();
    body.maxStamina = 7 / stamina;
    bool canSprint = false;
    body.TimeToReach(player.Position() + Vector3(metres, 0, 0), throughPass, false, canSprint);
    EXPECT_EQ(canSprint, sprints);
  }
  body.maxStamina = 7;
  body.ResetSprintStamina();

  // In full sprint the rest of the way goes at sprinting speed alone.
  Control(player);
  PushStick(90, true);
  ASSERT_TRUE(RunUntil([&] { return body.IsSprinting() && StateOf(player) == "sprint"; }, 3));
  RunFor(0.5f);
  body.UpdateTimeToReachParams();
  const float jog = body.MaxSpeed(false, false), sprint = body.MaxSpeed(true, false);
  const float range = sprint * body.GetSprintRemaining();
  // The metres covered while changing gear, at the mean of both speeds: 0.2 s between 6 and 8 m/s
  // is 1.4 m. With a range of 40 m the second distance is then 39.3 m, which fits only if those
  // 1.4 m are not taken off.
  const float gearChange =
      body.locomotionAnimInfo->GetTransitionByHash(Engine::NameHash("jogging -> sprint"))->duration * (jog + sprint) /
      2;
  // The second just fits in what his stamina has left, with no change of gear to pay for.
  for (const float metres : {20.0f, range - gearChange / 2}) {
    bool canSprint = false;
    EXPECT_NEAR(body.TimeToReach(player.Position() + Vector3(metres, 0, 0), false, false, canSprint), metres / sprint,
                1e-3f)
        << metres << " m";
    EXPECT_TRUE(canSprint);
  }
}

TEST_F(RunningTest, APathIsRunToItsEndUnlessAForcedStopFreezesHim) {
  SoccerPlayer& player = AddPlayer(home, {});
  const std::array path{Vector3(15, 0, 0), Vector3(15, 0, 15), Vector3(0, 0, 15)};
  bool finished = false;
  BodyOf(player).MovePlayerOnPath(path, false, false, [&] { finished = true; });
  EXPECT_TRUE(RunUntil([&] { return FlatDistance(player.Position(), path[1]) < 1.5f; }, 4));
  EXPECT_FALSE(finished);
  EXPECT_TRUE(RunUntil([&] { return finished; }, 3));
  RunFor(1);

  // The end must not be reported this time. The forced stop has to drop the callback along with
  // the path, or ADD_FAILURE runs during the 3 s that follow.
  BodyOf(player).MovePlayerOnPath(path, false, false, [] { ADD_FAILURE(); });
  Step(15);
  EXPECT_TRUE(BodyOf(player).StopCharacter(true, true));
  player.SetPosition({-30, 0, 0}, true);
  RunFor(3);
  EXPECT_LT(FlatDistance(player.Position(), {-30, 0, 0}), 1e-3f) << "he must not snap back to his old line";
  // Nothing is left to stop, so the same call that returned true above now returns false.
  EXPECT_FALSE(BodyOf(player).StopCharacter(true, true));
}

TEST_F(RunningTest, PlacedElsewhereWhileHeStopsHeStaysThere) {
  SoccerPlayer& player = AddPlayer(home, {});
  BodyOf(player).MovePlayerTo({20, 0, 0}, false, false);
  ASSERT_TRUE(RunUntil([&] { return BodyOf(player).IsStopping(); }, 4));
  player.SetPosition({0, 0, 50}, true);
  RunFor(1);
  EXPECT_LT(FlatDistance(player.Position(), {0, 0, 50}), 0.2f);
}

TEST_F(RunningTest, StaminaLastsSevenSecondsAndComesBackOnlyAfterTheSprint) {
  SoccerPlayer& player = AddPlayer(home, {-95, 0, 0});
  Player::v3::PlayerController& body = BodyOf(player);
  Control(player);
  PushStick(90, true);
  ASSERT_TRUE(RunUntil([&] { return body.IsSprinting(); }, 2));
  RunFor(6.9f);
  EXPECT_EQ(StateOf(player), "sprint");
  RunFor(0.6f);
  // Stamina ran out between the two waits, 6.9 s and 7.5 s after the start. He still counts as
  // sprinting while the stick asks for it, but runs at jogging speed, so the flag alone does not
  // tell how fast he is.
  EXPECT_TRUE(body.IsSprinting());
  EXPECT_NEAR(Velocity(player).Length(), body.MaxSpeed(false, false), 0.01f);
  EXPECT_EQ(body.GetSprintRemaining(), 0);

  ReleaseStick();
  RunFor(5);
  EXPECT_NEAR(body.GetSprintRemaining(), 3.5f, 0.05f);
}

TEST_F(RunningTest, ASprintStartsAfterHalfASecondsAskingOrAQuarterOfTheComputers) {
  for (const bool user : {true, false}) {
    SCOPED_TRACE(user ? "the user's" : "the computer's");
    SoccerPlayer& player = AddPlayer(home, {-95, 0, user ? 0.0f : 30.0f});
    Player::v3::PlayerController& body = BodyOf(player);
    if (user) {
      Control(player);
      PushStick(90);
    } else {
      body.MovePlayerTo({95, 0, 30}, false, false);
    }
    RunFor(1);
    ASSERT_TRUE(body.CanSprint() && !body.IsSprinting());
    if (user) PushStick(90, true);
    float asked = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (!user) body.UpdateSprint(true, false);
          // Returns before adding, so `asked` holds only the frames in which he asked in vain. For
          // the computer's man the request is repeated on every check; for the user the held stick
          // does it.
          if (body.IsSprinting()) return true;
          asked += Time::Delta();
          return false;
        },
        2));
    EXPECT_NEAR(asked, user ? 0.5f : 0.25f, 0.04f);
    if (user) ReleaseStick();
    player.StopAll(true);
  }
}

TEST(DestinationToWorldSpace, AWishBecomesTheAnimatorsTurnSpeedAndSide) {
  struct Case {
    Vector3 wish;
    bool pivoting;
    // What is expected back. Speed fits the square of the wish's length, capped at 1: 0.5 gives
    // 0.25 and 2 gives 1. Straight back counts as -179, a left turn. An empty wish gives direction
    // 1, while one straight ahead gives 0.
    float speed, angle, direction;
  };
  // He faces +z; a right turn is positive and the side of `direction` follows it.
  const Case cases[] = {{{0, 0, 0}, false, 0, 0, 1},      {{0, 0, 2}, false, 1, 0, 0},
                        {{1, 0, 0}, false, 1, 90, 1},     {{-0.5f, 0, 0}, false, 0.25f, -90, -1},
                        {{0, 0, -1}, false, 1, -179, -1}, {{1, 0, 0}, true, 1, 90, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("wish {} {}, pivoting {}", c.wish.x, c.wish.z, c.pivoting));
    // No row expects an angle of 33, so it shows whether the call wrote to `angle`. `angleCheck`
    // is filled in even during a pivot.
    float direction = 0, speed = 0, angle = 33, angleCheck = 0;
    Player::AbstractController::DestinationToWorldSpace(Vector3::kForward, c.wish, direction, speed, angle, angleCheck,
                                                        c.pivoting);
    EXPECT_FLOAT_EQ(speed, c.speed);
    EXPECT_NEAR(angleCheck, c.angle, 1e-3f);
    EXPECT_NEAR(angle, c.pivoting ? 33 : c.angle, 1e-3f) << "a pivot keeps the angle that it was given";
    EXPECT_NEAR(direction, c.direction, 1e-4f);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
