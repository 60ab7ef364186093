/*
 * Gives footballers orders to pass, shoot, tackle, trick and celebrate, then runs the match clock
 * and checks where the ball and the men end up. Dribbler brings one reused home player into a
 * known state, and most tests start from it. Waiting is done with a condition and a time limit, so
 * a test ends as soon as the event happens. Some checks read parameters or state names of the
 * animation graph, so renaming or renumbering these there breaks tests here.
 */
#include <set>

#include "engine/animation/animator.h"
#include "players/kick_planning.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

class ActionsTest : public PitchTest {
 protected:
  /// The user's man with the ball, facing +x, standing or in full stride.
  SoccerPlayer& Dribbler(bool running) {
    // Created on the first call and reused after that, so a loop doesn't crowd the pitch.
    // References from two calls name the same man.
    if (!_dribbler) _dribbler = AddPlayer(home, {});
    SoccerPlayer& player = *_dribbler;
    // The stick is let go and two steps pass before the stop, so that input from the last round
    // isn't still at work when he is placed.
    ReleaseStick();
    Step(2);
    player.StopAll(true);
    player.SetPosition({-20, 0, 0}, true);
    player.SetAngle(90);
    player.GiveBall(ball);
    Control(player);
    if (running) PushStick(90);
    // A runner has left x = -20 by the time this returns, which is why the tests measure from his
    // Position() and not from the starting point.
    RunFor(1.2f);
    return player;
  }

  /// From the ball to the nearer boot.
  float BootGap(const SoccerPlayer& player) const {
    return std::min(Distance(BodyOf(player).TackleFoot(true)->Position(), ball->Position()),
                    Distance(BodyOf(player).TackleFoot(false)->Position(), ball->Position()));
  }

 private:
  Ref<SoccerPlayer> _dribbler;
};

TEST_F(ActionsTest, ABallThatIsTakenIsSeenToGoToTheBootUnlessItIsFetchedFromAfar) {
  SoccerPlayer& player = AddPlayer(home, {});
  // The ball that is seen is a child node with a position of its own. From 3.5 m it still lags by
  // more than 1.5 m after one step, from 20 m it jumps at once, and in both cases it must have
  // caught up 0.15 s later.
  const Node& drawn = *ball->node->Find("drawn");
  for (const auto& [distance, trails] : {std::pair{3.5f, true}, {20.0f, false}}) {
    PlaceBall({distance, 0, 0});
    Step(2);
    player.GiveBall(ball);
    Step();
    EXPECT_EQ(Distance(drawn.Position(), ball->Position()) > 1.5f, trails) << distance;
    RunFor(0.15f);
    EXPECT_LT(Distance(drawn.Position(), ball->Position()), 0.001f);
  }
}

TEST_F(ActionsTest, PassesLeaveTheBootOnTimeAndReachTheirReceiverAtAnyAngleAndRange) {
  SoccerPlayer& receiver = AddPlayer(home, {0, 0, 40});
  for (const bool running : {false, true}) {
    for (const float distance : {12, 28, 50}) {
      for (const float angle : {0, 40, -50, 90, -100, 150, -170}) {
        SCOPED_TRACE(fmt::format("running {}, {} m at {}", running, distance, angle));
        SoccerPlayer& passer = Dribbler(running);
        receiver.StopAll(true);
        // Yaw 90 is +x, the way he faces, so the listed angles are relative to him: 0 is straight
        // ahead, and 90 gives yaw 180, which is his right.
        receiver.SetPosition(passer.Position() + DirectionFromYaw(90 + angle) * distance, true);
        BodyOf(receiver).LookAt(passer.Position(), true);

        passer.PassBall(&receiver);
        // Worked out in the same step as the order, since the time to the kick counts from there.
        // The stick is released only afterwards, so a running pass is ordered in full stride.
        const float due = Time::Now() + BodyOf(passer).TimeToPass(receiver.Position());
        ReleaseStick();
        ASSERT_TRUE(RunUntil([&] { return !passer.HasBall(); }, 1));
        EXPECT_NEAR(Time::Now(), due, 0.04f);
        EXPECT_LT(BootGap(passer), 0.7f);
        // Waits for whoever gets the ball first; the next line then makes sure that it was the
        // receiver.
        EXPECT_TRUE(RunUntil([&] { return ball->HasOwner(); }, 6));
        EXPECT_TRUE(receiver.HasBall());
      }
    }
  }
}

TEST_F(ActionsTest, ALoftedPassComesDownToItsReceiver) {
  SoccerPlayer& receiver = AddPlayer(home, {0, 0, 40});
  for (const float distance : {35, 60}) {
    for (const float angle : {0, 60, -120}) {
      SCOPED_TRACE(fmt::format("{} m at {}", distance, angle));
      SoccerPlayer& passer = Dribbler(false);
      receiver.StopAll(true);
      receiver.SetPosition(passer.Position() + DirectionFromYaw(90 + angle) * distance, true);
      BodyOf(receiver).LookAt(passer.Position(), true);
      // Asks the planner beforehand whether it has a kick for this distance, so a missing plan is
      // told apart from a pass that goes astray.
      ASSERT_TRUE(KickPlanning::Covering(*ball->Movement(), KickPlanning::Kind::Pass, 25, distance));

      passer.PassBall(&receiver);
      ASSERT_TRUE(RunUntil([&] { return !passer.HasBall(); }, 1));
      float highest = 0;
      EXPECT_TRUE(RunUntil(
          [&] {
            // The condition also samples the height each time it is tested, because the peak has
            // passed by the time the ball has an owner.
            highest = std::max(highest, ball->Position().y);
            return ball->HasOwner();
          },
          8));
      EXPECT_TRUE(receiver.HasBall());
      EXPECT_GT(highest, Core::LongPassYThreshold);
    }
  }
}

TEST_F(ActionsTest, AReceiverLockedOnTheBallRunsOntoAPassIntoSpace) {
  SoccerPlayer& receiver = AddPlayer(home, {-5, 0, 15});
  SoccerPlayer& passer = Dribbler(false);
  passer.PassBall(Vector3(15, 0.25f, 10));
  ASSERT_TRUE(RunUntil([&] { return ball->IsMoving(); }, 1));
  Control(receiver);
  BodyOf(receiver).MovePlayerTo(ball->Target(), false, false);
  BodyOf(receiver).LockOnBall(true);
  EXPECT_TRUE(RunUntil([&] { return receiver.HasBall(); }, 8));
  // The lock is kept on the player and on the ball. Both ends must be clear one step after he
  // takes it.
  Step();
  EXPECT_FALSE(BodyOf(receiver).IsLockedOnBall());
  EXPECT_FALSE(ball->LockedOnBy());
}

TEST_F(ActionsTest, ShotsLeaveTheBootTowardsTheirTargetAndLeaveHimFacingIt) {
  // The graph's number of the kick for each side and width of angle, in place and on the run; straight ahead is the
  // left foot's.
  const struct {
    float angle;
    int inPlace, onTheRun;
  } cases[] = {{0, 11, 1}, {30, 11, 2}, {-30, 11, 1}, {90, 13, 4}, {-90, 12, 3}, {170, 6, 6}, {-170, 5, 5}};
  for (const bool running : {false, true}) {
    for (const auto& [angle, inPlace, onTheRun] : cases) {
      SCOPED_TRACE(fmt::format("running {}, at {}", running, angle));
      SoccerPlayer& shooter = Dribbler(running);
      const Vector3 target = shooter.Position() + DirectionFromYaw(90 + angle) * 40;
      shooter.SetShotPower(0.7f);
      shooter.ShootBall(target);
      // Read with no step in between, so the order itself has to set the number before the graph
      // moves on.
      EXPECT_EQ(shooter.node->Get<Animator>()->GetInteger("iShot"), running ? onTheRun : inPlace);
      ReleaseStick();
      ASSERT_TRUE(RunUntil([&] { return !shooter.HasBall(); }, 1));
      EXPECT_LT(BootGap(shooter), 0.7f);
      EXPECT_TRUE(RunUntil([&] { return FlatDistance(ball->Position(), target) < 1; }, 2));
      EXPECT_FALSE(shooter.IsLocked());
      // DeltaAngle takes care of the wrap: for the shot at 170 the yaw is 260, and a heading of
      // -100 counts as the same.
      EXPECT_NEAR(Math::DeltaAngle(90 + angle, HeadingOf(shooter)), 0, 35);
    }
  }
}

TEST_F(ActionsTest, ACornerAndAFallTakeTheirSideFromWhereTheBallAndTheTacklerAre) {
  SoccerPlayer& player = AddPlayer(home, {});
  Animator& graph = *player.node->Get<Animator>();
  const struct {
    float x, z;
    // The side follows from the signs of x and z: equal signs give 8, as at (50, 30) and (-50,
    // -30), and opposite signs give 7.
    int shot;
  } corners[] = {{50, 30, 8}, {50, -30, 7}, {-50, -30, 8}, {-50, 30, 7}};
  for (const auto& [x, z, shot] : corners) {
    PlaceBall({x, 0, z});
    BodyOf(player).CornerAnim();
    EXPECT_EQ(graph.GetInteger("iShot"), shot) << x << " " << z;
  }

  // He faces +x, so his right is -z.
  const struct {
    Vector3 tackler;
    const char *falls, *stays;
  } tackles[] = {
      {{0, 0, -5}, "staggerL", "staggerR"}, {{0, 0, 5}, "staggerR", "staggerL"}, {{5, 0, 0}, "staggerL", "staggerR"}};
  for (const auto& [tackler, falls, stays] : tackles) {
    BodyOf(player).Stagger(false, player.Position() + tackler);
    EXPECT_TRUE(graph.GetBool(falls) && !graph.GetBool(stays)) << tackler.x << " " << tackler.z;
    // A trigger left set would still read true in the next case, where the other side is expected.
    graph.ResetTrigger(falls);
  }
}

TEST_F(ActionsTest, APursuitEndsInATackleThatWinsTheBall) {
  SoccerPlayer& defender = AddPlayer(away, {0, 0, 40});
  const struct {
    bool running;
    Vector3 from;
  } cases[] = {{false, {8, 0, 0}}, {false, {-6, 0, 5}}, {true, {20, 0, 0}}, {true, {12, 0, 8}}, {true, {-3, 0, -2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("running {}, from {} {}", c.running, c.from.x, c.from.z));
    defender.StopAll(true);
    // Parked 40 m off while the attacker is set up and gets into his stride, then moved to his
    // starting place relative to him.
    defender.SetPosition({0, 0, 40}, true);
    SoccerPlayer& attacker = Dribbler(c.running);
    defender.SetPosition(attacker.Position() + c.from, true);
    const auto press = [&] {
      // The order is given again at each check while the attacker keeps the ball, so a defender
      // whose first attempt misses goes in once more.
      if (attacker.HasBall() && BodyOf(defender).CanTackle()) defender.SetFocusTarget(&attacker, false);
      return !attacker.HasBall();
    };
    ASSERT_TRUE(RunUntil(press, 7));
    EXPECT_TRUE(defender.HasBall());
    Step(10);
    EXPECT_THAT(StateOf(attacker), testing::StartsWith("stagger"));
    EXPECT_FALSE(BodyOf(attacker).CanTackle() || BodyOf(attacker).CanBeSwitchedTo());
    ReleaseStick();
    EXPECT_TRUE(RunUntil([&] { return BodyOf(attacker).CanTackle(); }, 2));
  }
}

TEST_F(ActionsTest, ASlideFellsTheDribblerAndLeavesTheBallLoose) {
  SoccerPlayer& defender = AddPlayer(away, {0, 0, 40}, 180);
  SoccerPlayer& attacker = Dribbler(true);
  // Ahead of the runner and to his left, facing yaw 180, so the slide crosses his path. The ball
  // must then leave along -z, the direction of the slide.
  defender.SetPosition(attacker.Position() + Vector3(4.5f, 0, 5), true);
  defender.TacklePlayer(true, 0);
  ASSERT_TRUE(RunUntil([&] { return !attacker.HasBall(); }, 0.6f));
  ReleaseStick();
  Step(10);
  EXPECT_EQ(StateOf(attacker), "slide_fall");
  EXPECT_FALSE(ball->HasOwner());
  EXPECT_EQ(ball->PreviousOwner(), &defender);
  EXPECT_LT(Angle(ball->Movement()->Velocity().Flat(), Vector3::kBack), 10);
  EXPECT_TRUE(RunUntil([&] { return BodyOf(attacker).CanTackle() && BodyOf(defender).CanTackle(); }, 3));
}

TEST_F(ActionsTest, TricksBeatATackleInTurnAndThenCoolDown) {
  SoccerPlayer& defender = AddPlayer(away, {0, 0, 40}, -90);
  const auto tackle = [&](SoccerPlayer& attacker) {
    defender.SetPosition(attacker.Position() + Vector3(6, 0, 0), true);
    defender.SetTackleTarget(&attacker);
    defender.TacklePlayer(false, 0);
  };
  std::vector<std::string> tricks;
  for (int round = 0; round < 5; ++round) {
    SoccerPlayer& attacker = Dribbler(true);
    ASSERT_TRUE(BodyOf(attacker).CanSpecialMove());
    attacker.SpecialMove();
    tackle(attacker);
    Step(10);
    tricks.push_back(StateOf(attacker));
    ASSERT_TRUE(RunUntil([&] { return !attacker.IsLocked(); }, 1));
    // A second trick straight after the first is refused. The half second below and the run-up in
    // the next Dribbler call let the wait pass before CanSpecialMove is asserted again.
    EXPECT_FALSE(BodyOf(attacker).SpecialMoveAnim());
    RunFor(0.5f);
    EXPECT_TRUE(attacker.HasBall());
    EXPECT_GT(attacker.Position().x, defender.Position().x + 3);
  }
  // Five rounds must show four different tricks, with the fifth the same as the first, so they
  // come in a fixed cycle of four.
  EXPECT_EQ(std::set(tricks.begin(), tricks.end()).size(), 4u);
  EXPECT_EQ(tricks.front(), tricks.back());

  tackle(Dribbler(true));
  EXPECT_TRUE(RunUntil([&] { return defender.HasBall(); }, 1)) << "without a trick the same tackle wins";
}

TEST_F(ActionsTest, AScorerRunsToHisSpotAndCelebratesThere) {
  SoccerPlayer& scorer = Dribbler(true);
  ReleaseStick();
  PlaceBall({0, 0, 60});
  const Vector3 spot(30, 0, -40);
  BodyOf(scorer).CelebrateRun(spot);
  EXPECT_TRUE(RunUntil([&] { return StateOf(scorer) == "cheer"; }, 15));
  EXPECT_LT(FlatDistance(scorer.Position(), spot), 6);
  // This call ends the cheering, and he must be fully idle again within a second.
  BodyOf(scorer).Celebrate(false, false, 0);
  EXPECT_TRUE(RunUntil([&] { return BodyOf(scorer).IsIdleFull(); }, 1));
}

}  // namespace
}  // namespace Torvesk::Kestrova
