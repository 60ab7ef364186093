#include "legacy_controllers/v2/new_brankar_controller.h"
#include "match/hud/horne_ui.h"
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

TEST_F(SecondGenerationMatchTest, ThrowInsCornersAndGoalKicksLeaveTheTakerOnceAtTheirEvents) {
  Team& takers = *game->teamB;
  const float ownEnd = takers.fieldSide == FieldSide::Left ? -1 : 1;
  const ForcedRestart restarts[] = {{"throw-in", "ThrowinDoneEvent", {20, 0, 64}, {20, 0, 75}},
                                    {"corner", "PenaltyDoneEvent", {-99.5f * ownEnd, 0, 45}, {-110 * ownEnd, 0, 45}},
                                    {"goal kick", "PenaltyDoneEvent", {99.5f * ownEnd, 0, 45}, {110 * ownEnd, 0, 45}}};
  TakeEach(takers, restarts);
}

}  // namespace
}  // namespace Torvesk::Kestrova
