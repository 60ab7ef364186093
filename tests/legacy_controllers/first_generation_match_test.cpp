#include <initializer_list>

#include "ball/ball_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/name_id.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "legacy_controllers/v1/brankar_controller.h"
#include "legacy_controllers/v1/player_movement.h"
#include "match/game.h"
#include "match/stadium/pitch_dimensions.h"
#include "match/stadium/stadium.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "scenes/players/player_prefabs.h"
#include "tests/legacy_controllers/restarts_taken.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

using Player::v1::BrankarController;
using Player::v1::PlayerController;

/// A quick match whose footballers are all of the first generation, before its kick-off: the team AI leaves them to
/// the test.
class FirstGenerationTest : public RestartsTaken {
 protected:
  void SetUp() override {
    RestartsTaken::SetUp();
    Prefabs::MatchGeneration() = PlayerGeneration::First;
    UseButtons();
    OrderQuickMatch();
    OpenMatch();
  }

  /// A field player of the user's team, alone on an empty stretch of the pitch, facing +z.
  SoccerPlayer& Loner(bool withBall) {
    SoccerPlayer& player = *game->teamA->GetPlayer(5);
    game->SwitchControlledPlayer(&player, true, true);
    Controller(player).StopCharacter(true, true);
    player.SetPosition({0, 0, -40}, true);
    player.SetAngle(0);
    if (withBall) {
      player.GiveBall(ball);
    } else {
      if (ball->Owner() == &player) player.GiveBall(nullptr);
      // Out of his reach, and nobody's.
      ball->SetPosition({60, 0, 60}, true);
      ball->Stop();
    }
    return player;
  }

  static PlayerController& Controller(SoccerPlayer& player) { return *player.Controller().As<PlayerController>(); }

  static bool InState(SoccerPlayer& player, std::string_view state) {
    return Controller(player).animator->CurrentState(0).hash == Engine::NameHash(state);
  }

  /// Which of the turns he plays within the next second and a half, or "" for none.
  std::string TurnPlayed(SoccerPlayer& player, Vector3 order) {
    std::string played;
    RunUntil(
        [&] {
          Controller(player).MovePlayerTo(order, false, true);
          for (const char* turn : {"otocka_90", "otocka_135", "otocka_180"})
            if (InState(player, turn)) played = turn;
          return !played.empty();
        },
        1.5f);
    return played;
  }

  SoccerPlayer& Keeper() { return *game->teamA->players[0]; }
  BrankarController& KeeperController() { return *Keeper().Controller().As<BrankarController>(); }
};

/// The same match, playing.
class FirstGenerationMatchTest : public FirstGenerationTest {
 protected:
  void SetUp() override {
    FirstGenerationTest::SetUp();
    KickOff();
  }
};

TEST_F(FirstGenerationTest, TheStickSteersTheWayThatItPointsOnTheScreen) {
  SoccerPlayer& player = Loner(false);
  const Node& camera = *Camera::Main()->node;
  for (const Vector3 stick : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{-0.7f, -0.7f, 0}}) {
    SCOPED_TRACE(stick.x * 10 + stick.y);
    const Vector3 start = player.Position();
    RunUntil(
        [&] {
          Controller(player).InputMovePlayerTo(stick, false, true);
          return false;
        },
        1);
    const Vector3 wanted = (camera.Rotation() * stick).Flat().Normalized();
    const Vector3 went = (player.Position() - start).Flat();
    ASSERT_GT(went.Length(), 2);
    EXPECT_GT(Dot(went.Normalized(), wanted), 0.9f);
  }
}

TEST_F(FirstGenerationTest, OnlyAManWithTheBallPlaysATurnAndHeRunsOnAfterIt) {
  struct Case {
    bool withBall;
    float degrees;
    const char* turn;
  };
  // Degrees to his right; a reversal counts as a turn to the right.
  for (const Case& c :
       {Case{true, 180, "otocka_180"}, Case{true, -100, "otocka_90"}, Case{false, 180, ""}, Case{false, -100, ""}}) {
    SCOPED_TRACE(c.degrees + (c.withBall ? 1000 : 0));
    SoccerPlayer& player = Loner(c.withBall);
    RunFor(0.3f);
    const Vector3 way = DirectionFromYaw(c.degrees);
    // An order names the way that he comes from.
    ASSERT_TRUE(Controller(player).MovePlayerTo(-way, false, true));
    EXPECT_EQ(TurnPlayed(player, -way), c.turn);
    if (*c.turn) {
      // The clip turns him to the side that he was sent, a left turn mirrored.
      RunUntil([&] { return !InState(player, c.turn); }, 2);
      EXPECT_GT(Dot(player.Forward(), way), 0.7f);
    }
    RunUntil(
        [&] {
          Controller(player).MovePlayerTo(-way, false, true);
          return false;
        },
        1.5f);
    EXPECT_GT(Dot(player.Forward(), way), 0.8f);
    EXPECT_TRUE(Controller(player).IsMoving());
  }
}

TEST_F(FirstGenerationTest, AManStoppedAndSentOnAtOnceRunsWithHisLegs) {
  SoccerPlayer& player = Loner(false);
  PlayerController& controller = Controller(player);
  const int locomotion = Engine::NameHash("locomotion");
  // Frames in which he covers ground faster than a walk while his legs stand or are settling to stand: a glide.
  const auto glidesWhileOrdered = [&](Vector3 order, float seconds) {
    int glides = 0;
    Vector3 last = player.Position();
    RunUntil(
        [&] {
          controller.MovePlayerTo(order, false, true);
          const float speed = FlatDistance(player.Position(), last) / Time::Delta();
          last = player.Position();
          const Engine::Animator& animator = *controller.animator;
          const int heading = animator.IsInTransition(0) ? animator.NextState(0).hash : animator.CurrentState(0).hash;
          glides += speed > 2 && heading != locomotion;
          return false;
        },
        seconds);
    return glides;
  };
  // Stopped in his run, he is sent on a frame or a few later, the same way or across it.
  for (const float still : {0.0f, 0.05f, 0.1f, 0.2f}) {
    for (const Vector3 order : {Vector3{0, 0, -1}, Vector3{1, 0, 0}}) {
      SCOPED_TRACE(still * 100 + order.x);
      glidesWhileOrdered({0, 0, -1}, 1);
      controller.StopCharacter(true, true);
      RunFor(still);
      EXPECT_EQ(glidesWhileOrdered(order, 0.6f), 0);
    }
  }
}

TEST_F(FirstGenerationTest, ATrickCutShortByAStopFreesTheManWithTheBall) {
  SoccerPlayer& player = Loner(true);
  RunFor(0.3f);
  player.SpecialMove();
  ASSERT_TRUE(player.IsLocked());
  RunFor(0.1f);
  Controller(player).StopCharacter(true, true);
  EXPECT_FALSE(player.IsLocked());
  EXPECT_FALSE(Controller(player).IsSpecialMove());
}

TEST_F(FirstGenerationTest, ASprintComesAfterHalfASecondOfAskingAndRaisesHisPace) {
  SoccerPlayer& player = Loner(false);
  PlayerController& controller = Controller(player);
  // One order, fifty metres up the pitch: only the sprint changes his pace.
  ASSERT_TRUE(controller.MovePlayerTo({0, 0, -1}, true, true));
  RunFor(0.5f);
  const float run = controller.Speed();
  // Asked in every other frame: the frames between do not count, nor do they start the count again.
  const auto askedUntilSprinting = [&](bool everyFrame) {
    float asked = 0;
    int frame = 0;
    RunUntil(
        [&] {
          const bool ask = everyFrame || frame++ % 2 == 0;
          if (ask) asked += Time::Delta();
          controller.UpdateSprint(ask, ask);
          return controller.IsSprinting();
        },
        2);
    return asked;
  };
  EXPECT_NEAR(askedUntilSprinting(false), PlayerController::SprintTimeout, 0.04f);
  RunUntil(
      [&] {
        controller.UpdateSprint(true, true);
        return false;
      },
      0.5f);
  EXPECT_GT(controller.Speed(), run * 1.25f);
  controller.UpdateSprint(false, false);
  EXPECT_FALSE(controller.IsSprinting()) << "a frame without asking ends it";
  EXPECT_NEAR(askedUntilSprinting(true), PlayerController::SprintTimeout, 0.04f) << "the next one counts from 0";
}

TEST_F(FirstGenerationTest, TricksChangeAndRestASecondAfterEach) {
  SoccerPlayer& player = Loner(true);
  PlayerController& controller = Controller(player);
  const int trick = Engine::NameHash("trick");
  int last = 0;
  for (int round = 0; round < 3; ++round) {
    RunFor(0.3f);
    player.SpecialMove();
    ASSERT_TRUE(controller.IsSpecialMove());
    const int played = controller.animator->GetInteger(trick);
    EXPECT_NE(played, last);
    last = played;
    ASSERT_TRUE(RunUntil([&] { return !controller.IsSpecialMove(); }, 3));
    EXPECT_FALSE(controller.SpecialMoveAnim()) << "too soon after the last";
    RunFor(0.75f);
    EXPECT_FALSE(controller.SpecialMoveAnim());
  }
}

TEST_F(FirstGenerationMatchTest, AManWithoutTheBallStopsAtTheTouchLine) {
  SoccerPlayer& player = Loner(false);
  player.SetPosition({0, 0, -55}, true);
  Vector3 edge;
  ASSERT_FALSE(Stadium::Instance()->IsInsideField({0, 0, -200}, edge));
  float furthest = 0;
  RunUntil(
      [&] {
        Controller(player).MovePlayerTo({0, 0, 1}, false, true);
        furthest = std::min(furthest, player.Position().z);
        return false;
      },
      2.5f);
  EXPECT_NEAR(furthest, edge.z, 0.3f);
}

TEST_F(FirstGenerationTest, APathOfNoPointsIsRefused) {
  bool called = false;
  EXPECT_FALSE(Controller(Loner(false)).MovePlayerOnPath({}, false, false, [&] { called = true; }));
  RunFor(0.5f);
  EXPECT_FALSE(called);
}

TEST_F(FirstGenerationTest, ADefenderFacesACarrierWithin20MetresKeepsHimTo25AndDropsHimWhenHeTurnsAway) {
  SoccerPlayer& defender = Loner(false);
  SoccerPlayer& carrier = *game->teamB->GetPlayer(5);
  carrier.GiveBall(ball);
  Controller(carrier).StopCharacter(true, true);
  // Whether, running across the pitch for a while, he keeps his face to the carrier, or to his way.
  const auto facesHim = [&](float metres, bool towardsHim) {
    RunUntil(
        [&] {
          carrier.SetPosition(defender.Position() + Vector3{metres, 0, 0}, true);
          carrier.SetAngle(towardsHim ? -90 : 90);
          Controller(defender).MovePlayerTo({0, 0, -1}, false, true);
          return false;
        },
        0.6f);
    return Dot(defender.Forward(), Vector3::kRight) > 0.9f;
  };
  EXPECT_FALSE(facesHim(22, true)) << "too far to be taken up";
  EXPECT_TRUE(facesHim(15, true));
  EXPECT_TRUE(facesHim(22, true)) << "kept";
  EXPECT_FALSE(facesHim(27, true)) << "let go";
  EXPECT_TRUE(facesHim(15, true));
  EXPECT_FALSE(facesHim(15, false)) << "he turned his back";
  EXPECT_GT(Dot(defender.Forward(), Vector3::kForward), 0.9f);
}

TEST_F(FirstGenerationTest, APathOfThreePointsIsWalkedToItsEndAndCallsBackOnce) {
  // The teams walk out on paths of their own, which would take him along.
  RunFor(1);
  game->teamA->StopVybeh();
  game->teamB->StopVybeh();
  RunFor(0.5f);
  SoccerPlayer& player = Loner(false);
  const Vector3 start = player.Position();
  const std::vector<Vector3> path{start + Vector3{0, 0, 6}, start + Vector3{6, 0, 6}, start + Vector3{6, 0, 0}};
  int calls = 0;
  ASSERT_TRUE(Controller(player).MovePlayerOnPath(path, true, false, [&] { ++calls; }));
  bool passedTheSecond = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        passedTheSecond |= FlatDistance(player.Position(), path[1]) < 1.5f;
        return calls > 0;
      },
      8));
  RunFor(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(passedTheSecond);
  EXPECT_LT(FlatDistance(player.Position(), path[2]), 1.5f);
}

TEST_F(FirstGenerationTest, OverlappingActionStatesGiveInputBackOnlyWhenTheNewestEnds) {
  PlayerController& controller = Controller(Loner(false));
  AnimatorDispatcher blocking;
  blocking.blockInput = true;
  const int older = Engine::NameHash("tackle"), newer = Engine::NameHash("stagger");
  controller.AnimatorStateEntered(older, 0, blocking);
  controller.AnimatorStateEntered(newer, 0, blocking);
  controller.AnimatorStateExited(older, 1, blocking);
  EXPECT_TRUE(controller.InputBlocked());
  controller.AnimatorStateExited(newer, 1, blocking);
  EXPECT_FALSE(controller.InputBlocked());
  // An exit with nothing entered, as when a keeper's mode changed in between, only restores the defaults.
  controller.AnimatorStateEntered(older, 0, blocking);
  controller.AnimatorStateExited(older, 1, blocking);
  controller.AnimatorStateExited(newer, 1, blocking);
  EXPECT_FALSE(controller.InputBlocked());
}

TEST_F(FirstGenerationTest, AStaggerThatCutsATackleShortKeepsTheInputUntilItEnds) {
  SoccerPlayer& player = Loner(false);
  PlayerController& controller = Controller(player);
  RunFor(0.3f);
  controller.TackleAnim(false, 0);
  ASSERT_TRUE(RunUntil([&] { return InState(player, "tackle"); }, 1));
  RunFor(0.1f);
  controller.Stagger(false, player.Position() + Vector3{1, 0, 0});
  // The tackle leaves at the end of the blend, after the stagger has come in.
  ASSERT_TRUE(RunUntil([&] { return InState(player, "stagger") && !controller.animator->IsInTransition(0); }, 1));
  RunFor(0.1f);
  EXPECT_TRUE(controller.InputBlocked());
  EXPECT_FALSE(controller.MovePlayerTo({0, 0, -1}, false, true));
  ASSERT_TRUE(RunUntil([&] { return !InState(player, "stagger"); }, 4));
  RunFor(0.1f);
  EXPECT_FALSE(controller.InputBlocked());
  EXPECT_TRUE(controller.MovePlayerTo({0, 0, -1}, false, true));
}

TEST_F(FirstGenerationTest, PenaltiesAndFreeKicksPlayTheKickOfACorner) {
  SoccerPlayer& player = Loner(true);
  for (void (PlayerController::*kick)() : {&PlayerController::PenaltyAnim, &PlayerController::FreekickAnim}) {
    RunFor(0.5f);
    (Controller(player).*kick)();
    EXPECT_TRUE(RunUntil([&] { return InState(player, "penalta"); }, 1));
    RunUntil([&] { return !InState(player, "penalta"); }, 3);
  }
}

TEST_F(FirstGenerationMatchTest, TheUsersKeeperTakesHisGoalKickOnceAndStaysOnThePitch) {
  const float ownEnd = game->teamA->fieldSide == FieldSide::Left ? -1 : 1;
  RollBall(*game->teamB->GetPlayer(3), {99.5f * ownEnd, 0, 45}, {110 * ownEnd, 0, 45});
  Await(
      "the goal kick", [&] { return game->State() == GameState::BrankarKickIn && !game->HasTransition(); }, 5);
  ASSERT_EQ(ball->Owner(), &Keeper());
  const Vector3 spot = ball->Position();
  RunFor(1);
  // He kicks at the first press; the presses after it must not set him running at a ball that is gone.
  for (int press = 0; press < 4; ++press) PressKey("K", 0.4f);
  Await(
      "open play", [&] { return game->State() == GameState::Match && game->IsPlaying(); }, 3);
  EXPECT_GT((ball->Position().x - spot.x) * -ownEnd, 5) << "up the pitch";
  RunFor(4);
  EXPECT_LT(std::abs(Keeper().Position().x), 100);
  EXPECT_LT(FlatDistance(Keeper().Position(), spot), 15);
}

TEST_F(FirstGenerationMatchTest, ThrowInsCornersAndGoalKicksLeaveTheTakerOnceAtTheirEvents) {
  Team& takers = *game->teamB;
  const float ownEnd = takers.fieldSide == FieldSide::Left ? -1 : 1;
  const ForcedRestart restarts[] = {{"throw-in", "Throw", {20, 0, 64}, {20, 0, 75}},
                                    {"corner", "DoPenaltyKick", {-99.5f * ownEnd, 0, 45}, {-110 * ownEnd, 0, 45}},
                                    {"goal kick", "ShootGround", {99.5f * ownEnd, 0, 45}, {110 * ownEnd, 0, 45}}};
  TakeEach(takers, restarts);
}

TEST_F(FirstGenerationMatchTest, ASaveTimedForABallThatGoesOutIsNeverPlayed) {
  const auto saving = [&] {
    for (const char* save : {"dive", "dive_ground", "pick_ground", "pick_default", "pick_jump"})
      if (InState(Keeper(), save)) return true;
    return false;
  };
  // A slow ball, two seconds off, that he reads right (under this draw) and waits for, to catch it at his feet.
  Random::Seed(2);
  KeeperController().SetFocusPoint(Keeper().Position() + Vector3{0, 0.5f, 0.5f}, 2, 0.3f, true, true, true, false);
  RunFor(0.2f);
  ASSERT_FALSE(saving()) << "he guessed wrong, and went at once";
  const float ownEnd = game->teamA->fieldSide == FieldSide::Left ? -1 : 1;
  RollBall(*game->teamB->GetPlayer(3), {99.5f * ownEnd, 0, 45}, {110 * ownEnd, 0, 45});
  EXPECT_FALSE(RunUntil(saving, 3));
  EXPECT_FALSE(KeeperController().IsLocked());
}

TEST_F(FirstGenerationMatchTest, TheKeepersCatchTakesTheHeightBandOfTheBall) {
  struct Case {
    float height;
    const char* state;
  };
  const float up = game->teamA->fieldSide == FieldSide::Left ? 1 : -1;
  for (const Case c :
       {Case{0.6f, "pick_ground"}, Case{1.3f, "pick_ground"}, Case{2, "pick_default"}, Case{4.2f, "pick_jump"}}) {
    SCOPED_TRACE(c.height);
    KeeperController().ResetPosition(true);
    RunFor(0.5f);
    // Straight at him, half a second off; under this draw he reads it right. A catch on the spot is not put off by
    // the prediction that came before it.
    Random::Seed(2);
    const Vector3 crossing = Keeper().Position().WithY(c.height) + Vector3{up * 0.5f, 0, 0.4f};
    KeeperController().SetFocusPoint(crossing + Vector3{0, 0, 0.2f}, 5, 0.8f, true, true, true, true);
    Random::Seed(2);
    KeeperController().SetFocusPoint(crossing, 0.5f, 0.8f, true, true, true, false);
    std::string played;
    RunUntil(
        [&] {
          for (const char* state : {"pick_ground", "pick_default", "pick_jump", "dive", "dive_ground"})
            if (InState(Keeper(), state)) played = state;
          return !played.empty();
        },
        1.5f);
    EXPECT_EQ(played, c.state);
    RunUntil([&] { return !KeeperController().IsAnimating(); }, 3);
  }
}

TEST_F(FirstGenerationMatchTest, ADiveThatWouldEndBehindTheLineGoesAlongIt) {
  const bool left = game->teamA->fieldSide == FieldSide::Left;
  const float line = left ? -Pitch::kGoalLineX : Pitch::kGoalLineX;
  KeeperController().ResetPosition(true);
  // Turned so that his right hand points back over his line: his own dive would take him into the net.
  Keeper().SetAngle(left ? 135 : 315);
  ASSERT_LT(Dot(Keeper().node->Right(), Vector3{-line, 0, 0}.Normalized()), -0.5f);
  RunFor(0.3f);
  const Vector3 start = Keeper().Position();
  KeeperController().JumpLeft();
  ASSERT_TRUE(RunUntil([&] { return InState(Keeper(), "dive_ground"); }, 1));
  float furthest = 0;
  RunUntil(
      [&] {
        furthest = std::max(furthest, FlatDistance(Keeper().Position(), start));
        EXPECT_NEAR(Keeper().Position().x, start.x, 0.6f) << "he keeps to his line";
        EXPECT_LT(std::abs(Keeper().Position().x), std::abs(line));
        return !InState(Keeper(), "dive_ground");
      },
      3);
  EXPECT_GT(furthest, 3);
}

// A dive turns his body's collider off and the dive's own on, and its end puts them back.
TEST_F(FirstGenerationMatchTest, ADiveSwapsTheKeepersCollidersUntilItEnds) {
  BrankarController& gloves = KeeperController();
  gloves.ResetPosition(true);
  RunFor(0.3f);
  gloves.JumpLeft();
  ASSERT_TRUE(RunUntil([&] { return InState(Keeper(), "dive_ground"); }, 1));
  EXPECT_FALSE(gloves.defaultCollider->IsEnabled());
  EXPECT_TRUE(gloves.diveGroundCollider->IsEnabled());
  ASSERT_TRUE(RunUntil([&] { return !InState(Keeper(), "dive_ground"); }, 3));
  EXPECT_TRUE(gloves.defaultCollider->IsEnabled());
  EXPECT_FALSE(gloves.diveGroundCollider->IsEnabled());
}

// An idle keeper in play who stands more than about a stride and a half from his spot walks back to it; nearer, he
// stays where he is.
TEST_F(FirstGenerationMatchTest, AnIdleKeeperWalksBackOnlyFromFurtherThanAStrideAndAHalf) {
  SoccerPlayer& keeper = *game->teamB->players[0];
  BrankarController& gloves = *keeper.Controller().As<BrankarController>();
  game->SwitchControlledPlayer(game->teamA->GetPlayer(5), true, true);
  if (ball->HasOwner()) ball->Owner()->GiveBall(nullptr);
  ball->SetPosition({0, 0, 30}, true);
  ball->Stop();
  for (const auto& [off, walks] : {std::pair{1.f, false}, std::pair{3.f, true}}) {
    SCOPED_TRACE(off);
    gloves.ResetPosition(true);
    RunFor(0.3f);
    const Vector3 home = gloves.BasePosition();
    keeper.SetPosition(home + Vector3{0, 0, off}, true);
    RunFor(3);
    if (walks) {
      EXPECT_LT(FlatDistance(keeper.Position(), home), 0.8f);
    } else {
      EXPECT_NEAR(FlatDistance(keeper.Position(), home), off, 0.2f);
    }
  }
}

// The computer's keeper takes his stance with the ball in his hands; the user's keeper never, and leaves it once he
// has played the ball away.
TEST_F(FirstGenerationMatchTest, OnlyTheComputersKeeperTakesHisStanceWithTheBallInHisHands) {
  struct Case {
    bool user, holds, stance;
  };
  for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(c.user * 10 + c.holds);
    SoccerPlayer& keeper = c.user ? Keeper() : *game->teamB->players[0];
    if (c.user) game->SwitchControlledPlayer(&keeper, true, true);
    ASSERT_EQ(keeper.IsPlayerControlled(), c.user);
    BrankarController& gloves = *keeper.Controller().As<BrankarController>();
    if (ball->HasOwner()) ball->Owner()->GiveBall(nullptr);
    gloves.SetGkMode(!c.stance);
    keeper.GiveBall(ball, true);
    if (!c.holds) keeper.GiveBall(nullptr);
    EXPECT_EQ(gloves.InGkMode(), c.stance);
  }
}

// A team-mate running into the box with the ball is no threat to his keeper, and his keeper's block never takes it
// off him.
TEST_F(FirstGenerationMatchTest, ATeamMateOnTheBallIsNoThreatAndKeepsItThroughABlock) {
  SoccerPlayer& mate = Loner(true);
  const Vector3 home = KeeperController().BasePosition();
  const float out = game->teamA->fieldSide == FieldSide::Left ? 1 : -1;
  KeeperController().ResetPosition(true);
  mate.SetPosition(home + Vector3{out * 1.5f, 0, 0}, true);
  RunFor(0.3f);
  KeeperController().SetGkMode(false);
  KeeperController().AddTarget();
  EXPECT_FALSE(KeeperController().HasFocus());
  EXPECT_FALSE(KeeperController().InGkMode());
  KeeperController().DoZakrok();
  ASSERT_TRUE(RunUntil([&] { return InState(Keeper(), "zakrok"); }, 1));
  RunUntil([&] { return !InState(Keeper(), "zakrok"); }, 3);
  EXPECT_EQ(ball->Owner(), &mate);
}

// A keeper who reads a shot wide of him right dives to its side when it comes; one who reads it wrong dives the other
// way at once.
TEST_F(FirstGenerationMatchTest, AKeeperWhoReadsTheShotWrongDivesTheOtherWayAtOnce) {
  // Rolls up to 40 are read right at every range, those above 75 at none.
  const auto seedRolling = [](bool right) {
    for (int seed = 1;; ++seed) {
      Random::Seed(seed);
      const int roll = Random::Range(0, 100);
      if (right ? roll <= BrankarController::MatchHitChance : roll > BrankarController::MaxMatchHitChance) {
        Random::Seed(seed);
        return;
      }
    }
  };
  for (const bool right : {true, false}) {
    for (const float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(right * 10 + side);
      KeeperController().ResetPosition(true);
      RunFor(0.5f);
      const Vector3 start = Keeper().Position();
      seedRolling(right);
      KeeperController().SetFocusPoint(start + Vector3{0, 0.5f, side * 6}, 1, 0.8f, true, true, true, false);
      RunFor(0.15f);
      EXPECT_EQ(InState(Keeper(), "dive_ground"), !right) << "at once";
      ASSERT_TRUE(RunUntil([&] { return InState(Keeper(), "dive_ground"); }, 1.5f));
      RunUntil([&] { return !InState(Keeper(), "dive_ground"); }, 3);
      EXPECT_GT((Keeper().Position().z - start.z) * side * (right ? 1 : -1), 2);
      RunUntil([&] { return !KeeperController().IsLocked(); }, 2);
    }
  }
}

TEST_F(FirstGenerationMatchTest, TheKeeperTellsTheLastCrossingForetold) {
  const Vector3 crossing = Keeper().Position() + Vector3{0, 1, 3};
  KeeperController().SetFocusPoint(crossing, 1, 0.8f, true, true, true, false);
  EXPECT_EQ(KeeperController().FocusPointRaw(), crossing);
}

TEST_F(FirstGenerationMatchTest, AKeeperTakesALooseBallInHisBoxThatNobodyHasTouched) {
  if (ball->HasOwner()) ball->Owner()->GiveBall(nullptr);
  const float out = game->teamA->fieldSide == FieldSide::Left ? 1 : -1;
  ball->SetPosition(Keeper().Position() + Vector3{out * 2, 0, 1}, true);
  ball->Stop();
  ball->SetPreviousOwner(nullptr);
  KeeperController().AddTarget();
  ASSERT_TRUE(KeeperController().HasFocus());
  EXPECT_TRUE(RunUntil([&] { return Keeper().HasBall(); }, 4));
}

TEST_F(FirstGenerationMatchTest, ABallThatComesToRestInAPlayersReachIsHis) {
  SoccerPlayer& player = Loner(false);
  SoccerPlayer& kicker = *game->teamB->GetPlayer(3);
  if (ball->HasOwner()) ball->Owner()->GiveBall(nullptr);
  RunFor(0.3f);
  // It comes into his reach while it may not be caught, as in the frames after a kick, and then lies still there.
  ball->Lock(&kicker);
  ball->SetPosition(player.Position() + player.Forward() * 0.4f, true);
  ball->Stop();
  RunFor(0.3f);
  ASSERT_FALSE(player.HasBall());
  ball->Unlock(&kicker);
  EXPECT_TRUE(RunUntil([&] { return player.HasBall(); }, 1));
}

/// A ball at some metres out from the keeper: loose, last touched by a rival, and lying or rolling across his goal, or
/// at the rival's feet.
struct LooseBall {
  enum How { Lying, Rolling, Carried };
  const char* what;
  float metres;
  How how;
  bool inHisBox;
};

class FirstGenerationLooseBallTest : public FirstGenerationMatchTest, public testing::WithParamInterface<LooseBall> {
 protected:
  /// Metres that the ball may move in the frame in which he takes it.
  static constexpr float kHandsOnTheBall = 0.7f;
  /// He stops his run for the ball soon after he is within 3 m of it, not when it is under his hands.
  static constexpr float kChallengeFrom = 2;
  /// Metres between the two anchors of a ball that he holds in his hands.
  static constexpr float kInHisHands = 0.05f;
};

TEST_P(FirstGenerationLooseBallTest, TheKeeperPicksUpOrBlocksItInHisBoxAndLeavesItOutside) {
  const LooseBall& c = GetParam();
  // The computer's keeper, against the user's man, who does nothing unless told.
  SoccerPlayer& keeper = *game->teamB->players[0];
  BrankarController& gloves = *keeper.Controller().As<BrankarController>();
  SoccerPlayer& rival = *game->teamA->GetPlayer(5);
  game->SwitchControlledPlayer(&rival, true, true);
  const float out = game->teamB->fieldSide == FieldSide::Left ? 1 : -1;
  if (ball->HasOwner()) ball->Owner()->GiveBall(nullptr);
  gloves.ResetPosition(true);
  RunFor(0.5f);
  const Vector3 home = keeper.Position();
  const Vector3 spot = home.WithY(0) + Vector3{out * c.metres, 0, 1};
  if (c.how == LooseBall::Rolling) {
    RollBall(rival, spot, spot + Vector3{0, 0, 8});
  } else if (c.how == LooseBall::Carried) {
    Controller(rival).StopCharacter(true, true);
    rival.SetPosition(spot, true);
    rival.GiveBall(ball);
  } else {
    rival.GiveBall(ball);
    rival.GiveBall(nullptr);
    ball->SetPosition(spot, true);
    ball->Stop();
  }
  gloves.AddTarget();
  if (c.inHisBox) {
    // Which way he went for it: a rolling ball, or one at a rival's feet, is blocked; a lying one picked up. He goes
    // for it from a few metres off, his legs still carrying him on to it.
    const Player::v1::PlayerMovement& legs = *keeper.node->Get<Player::v1::PlayerMovement>();
    int went = 0;
    bool wasRolling = false, legsGoing = false;
    float from = 0, turnToGo = -1;
    Vector3 before = ball->Position(), facing = keeper.Forward();
    EXPECT_TRUE(RunUntil(
        [&] {
          if (keeper.HasBall()) return true;
          before = ball->Position();
          if (turnToGo < 0 && gloves.IsLocked()) turnToGo = Angle(facing, keeper.Forward());
          facing = keeper.Forward();
          if (!went) {
            for (const char* state : {"pick_ground_stop", "zakrok"}) {
              if (!InState(keeper, state)) continue;
              went = Engine::NameHash(state), wasRolling = ball->IsMoving();
              from = FlatDistance(keeper.Position(), ball->Position()), legsGoing = legs.IsMoving();
            }
          }
          return false;
        },
        4));
    // He goes for it the way that he faces.
    EXPECT_LT(turnToGo, 10);
    EXPECT_GT(from, kChallengeFrom);
    EXPECT_LT(from, 3);
    EXPECT_TRUE(legsGoing);
    // His hands come down on a lying ball: it does not leap into them. A rolling one goes on a little while he
    // bends, and a block takes the ball off the rival's feet within its reach.
    if (c.how == LooseBall::Lying) {
      EXPECT_LT(Distance(before, ball->Position()), kHandsOnTheBall);
    }
    // Through the rest of the clip only the block on a rival holds it in his hands; after it, he holds it in them.
    const bool block = c.how == LooseBall::Carried;
    EXPECT_EQ(ball->Parent(), block ? gloves.ballAnchorHands.Get() : gloves.ballAnchorRootMotion.Get());
    // Where his clip carries the ball, it is in his hands, not at his feet.
    if (!block) {
      float apart = 0;
      for (int frame = 0; gloves.IsAnimating() && frame < 300; ++frame) {
        const Vector3 hands = gloves.ballAnchorHands->Position();
        apart = std::max(apart, Distance(gloves.ballAnchorRootMotion->Position(), hands));
        Step();
      }
      EXPECT_LT(apart, kInHisHands);
    }
    EXPECT_EQ(went, Engine::NameHash(c.how == LooseBall::Carried ? "zakrok" : "pick_ground_stop"));
    EXPECT_EQ(wasRolling, c.how == LooseBall::Rolling);
    if (c.how == LooseBall::Carried) {
      EXPECT_TRUE(RunUntil([&] { return InState(rival, "stagger"); }, 1)) << "he was knocked off it";
    }
    EXPECT_TRUE(RunUntil([&] { return !gloves.IsAnimating(); }, 3));
    EXPECT_EQ(ball->Parent(), gloves.ballAnchorHands.Get());
  } else {
    EXPECT_TRUE(RunUntil([&] { return !gloves.HasFocus(); }, 0.5f));
    RunFor(0.5f);
    EXPECT_LT(FlatDistance(keeper.Position(), home), 1) << "he stays at home";
  }
}

INSTANTIATE_TEST_SUITE_P(Balls, FirstGenerationLooseBallTest,
                         testing::Values(LooseBall{"lying", 6, LooseBall::Lying, true},
                                         LooseBall{"rolling", 7, LooseBall::Rolling, true},
                                         LooseBall{"carried", 6, LooseBall::Carried, true},
                                         LooseBall{"outside", 40, LooseBall::Lying, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Torvesk::Kestrova
