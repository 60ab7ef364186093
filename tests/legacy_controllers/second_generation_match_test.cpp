#include "ai/v2/ai_test_team.h"
#include "ball/branka.h"
#include "engine/animation/animator.h"
#include "legacy_controllers/v2/new_brankar_controller.h"
#include "match/hud/horne_ui.h"
#include "players/actions/procedural_animation.h"
#include "scenes/players/player_prefabs.h"
#include "tests/legacy_controllers/restarts_taken.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

using Player::v2::NewBrankarController;

/// A quick match whose footballers are all of the second generation.
class SecondGenerationMatchTest : public RestartsTaken {
 protected:
  void SetUp() override {
    RestartsTaken::SetUp();
    Prefabs::MatchGeneration() = PlayerGeneration::Second;
    UseButtons();
    OrderQuickMatch();
    OpenMatch();
    KickOff();
  }
};

TEST_F(SecondGenerationMatchTest, TheUsersKeeperMayHoldTheBallForSixSecondsBeforeHeMustKickIt) {
  Team& users = *game->teamA;
  SoccerPlayer& keeper = *users.players[0];
  ASSERT_TRUE(keeper.Controller().As<NewBrankarController>());
  game->SwitchControlledPlayer(&keeper, true, true);
  keeper.GiveBall(ball, true);
  ASSERT_TRUE(keeper.BallInHands());
  EXPECT_TRUE(game->horneUi->BrankarTimerActive());

  const float caught = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return !keeper.HasBall(); }, 9));
  EXPECT_NEAR(Time::Now() - caught, keeper.Controller().As<NewBrankarController>()->inHandsTimeout, 1);
  EXPECT_FALSE(game->horneUi->BrankarTimerActive());
  // Up the pitch, away from his own goal.
  RunFor(0.5f);
  EXPECT_GT(ball->Position().x - keeper.Position().x, 5);
}

TEST_F(SecondGenerationMatchTest, TheUsersKeeperCountsNoTimeWhileHisCatchPlaysOut) {
  SoccerPlayer& keeper = *game->teamA->players[0];
  NewBrankarController& gloves = *keeper.Controller().As<NewBrankarController>();
  game->SwitchControlledPlayer(&keeper, true, true);
  keeper.GiveBall(ball, true);
  RunFor(0.5f);
  // The catch at his waist, which goes on after the ball is in his hands.
  Animator& animator = *keeper.node->Get<Animator>();
  animator.SetInteger(NameHash("gkJumpNum"), 5);
  animator.SetTrigger(NameHash("gkJump"));
  ASSERT_TRUE(RunUntil([&] { return gloves.IsAnimating(); }, 0.5f));
  const float left = gloves.InHandsTime();
  RunFor(0.2f);
  ASSERT_TRUE(gloves.IsAnimating());
  EXPECT_FLOAT_EQ(gloves.InHandsTime(), left);
  EXPECT_TRUE(RunUntil([&] { return !gloves.IsAnimating(); }, 3));
  RunFor(0.5f);
  EXPECT_LT(gloves.InHandsTime(), left - 0.4f);
}

TEST_F(SecondGenerationMatchTest, InAShootoutAKeeperMissesAndGoesTheWrongWayAtNearlyTwoKicksInThree) {
  game->PenaltyShootout();
  Await("the first kick",
        [&] { return game->State() == GameState::PenaltyAttacking || game->State() == GameState::PenaltyDefending; });
  RunFor(0.5f);
  SoccerPlayer& keeper = *game->teamB->players[0];
  NewBrankarController& gloves = *keeper.Controller().As<NewBrankarController>();
  const Animator& animator = *keeper.node->Get<Animator>();
  const Branka& goal = *game->teamB->branka;
  // High and far aside: the full dive, or when he is to miss, the low one under the ball.
  const int missed = gloves.GetAnimationByHash(NameHash("dive_catch"))->typeParam;
  constexpr int kKicks = 2000;
  int misses = 0, wrongWay = 0;
  for (int kick = 0; kick < kKicks; ++kick) {
    ASSERT_TRUE(gloves.HandleJumpAnimation(true, goal.Width() * 0.4f, goal.Height() * 0.8f, 0, false, true));
    misses += animator.GetInteger(NameHash("gkJumpNum")) == missed;
    wrongWay += animator.GetBool(NameHash("mirrored"));
  }
  // Each of the two draws of a hundred values falls below 65 apart.
  EXPECT_NEAR(static_cast<float>(misses) / kKicks, 0.65f, 0.04f);
  EXPECT_NEAR(static_cast<float>(wrongWay) / kKicks, 0.65f, 0.04f);
}

TEST_F(SecondGenerationMatchTest, ThrowInsCornersAndGoalKicksLeaveTheTakerOnceAtTheirEvents) {
  Team& takers = *game->teamB;
  const float ownEnd = takers.fieldSide == FieldSide::Left ? -1 : 1;
  const ForcedRestart restarts[] = {{"throw-in", "ThrowinDoneEvent", {20, 0, 64}, {20, 0, 75}},
                                    {"corner", "PenaltyDoneEvent", {-99.5f * ownEnd, 0, 45}, {-110 * ownEnd, 0, 45}},
                                    {"goal kick", "PenaltyDoneEvent", {99.5f * ownEnd, 0, 45}, {110 * ownEnd, 0, 45}}};
  TakeEach(takers, restarts);
}

// A long ball that comes down beyond the man it was played to leaves him locked on it, and while he is his team leaves
// the ball to him: so he goes after it, where before he stood on the spot where it was to land.
TEST_F(SecondGenerationMatchTest, AManWhomTheBallHasPassedGoesAfterIt) {
  Team& users = *game->teamA;
  SoccerPlayer& passer = *users.GetPlayer(3);
  SoccerPlayer& receiver = *users.GetPlayer(6);
  const Vector3 spot{-70, 0, -55};
  receiver.SetPosition(spot, true);
  // It reaches the end of its flight beyond him, and rolls on.
  RollBall(passer, spot + Vector3{3, 0, 0}, spot + Vector3{18, 0, -3});
  ball->SetIsPassed(true);
  game->SwitchControlledPlayer(&receiver, true, true);
  receiver.Controller()->LockOnBall(true);
  Await(
      "the end of its flight", [&] { return ball->CanBeFocused() || ball->HasOwner(); }, 6);
  ASSERT_FALSE(ball->HasOwner());
  ASSERT_LT(FlatDistance(receiver.Position(), spot), 1);

  RunUntil([&] { return receiver.HasBall(); }, 6);
  EXPECT_TRUE(receiver.HasBall() || FlatDistance(receiver.Position(), spot) > 8)
      << "he stands " << FlatDistance(receiver.Position(), spot) << " m from where he was";
}

TEST_F(SecondGenerationMatchTest, AKeeperOnTheBallHoldsBothLinesHalfwayAndHisGoalKickPushesTheOthersUp) {
  SoccerPlayer& keeper = *game->teamB->players[0];
  AI::v2::AiTestTeam& his = *game->teamB->TeamAI().As<AI::v2::AiTestTeam>();
  AI::v2::AiTestTeam& theirs = *game->teamA->TeamAI().As<AI::v2::AiTestTeam>();
  const struct {
    bool inHands, goalKick;
    float hisLine, theirLine;
  } cases[] = {{true, false, 0.5f, 0.5f}, {false, true, 0.5f, 0.75f}};
  for (const auto& [inHands, goalKick, hisLine, theirLine] : cases) {
    keeper.GiveBall(ball, inHands);
    game->SetIsKickIn(goalKick);
    his.Tick(0);
    theirs.Tick(0);
    EXPECT_FLOAT_EQ(his.GetLerpPosition(), hisLine) << (goalKick ? "goal kick" : "in his hands");
    EXPECT_FLOAT_EQ(theirs.GetLerpPosition(), theirLine) << (goalKick ? "goal kick" : "in his hands");
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
