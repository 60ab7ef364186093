#include "legacy_controllers/v2/new_brankar_controller.h"
#include "match/hud/horne_ui.h"
#include "scenes/players/player_prefabs.h"
#include "tests/legacy_controllers/releases.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

using Player::v2::NewBrankarController;

/// A quick match whose footballers are all of the second generation.
class SecondGenerationMatchTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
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
  SoccerPlayer& culprit = *game->teamA->GetPlayer(3);
  const float ownEnd = takers.fieldSide == FieldSide::Left ? -1 : 1;
  struct Restart {
    const char* name;
    const char* event;
    Vector3 from, to;
  };
  const Restart restarts[] = {{"throw-in", "ThrowinDoneEvent", {20, 0, 64}, {20, 0, 75}},
                              {"corner", "PenaltyDoneEvent", {-99.5f * ownEnd, 0, 45}, {-110 * ownEnd, 0, 45}},
                              {"goal kick", "PenaltyDoneEvent", {99.5f * ownEnd, 0, 45}, {110 * ownEnd, 0, 45}}};
  for (const Restart& restart : restarts) {
    SCOPED_TRACE(restart.name);
    RollBall(culprit, restart.from, restart.to);
    Await(
        "the wipe", [&] { return game->HasTransition(); }, 3);
    Await(
        "the taker", [&] { return !game->HasTransition() && ball->HasOwner(); }, 5);
    const Ref<BallOwner> taker = ball->Owner();
    ASSERT_TRUE(taker->PlaysFor(&takers));
    Releases releases(*taker->node->Get<Animator>(), restart.event);
    Await(
        "the kick", [&] { return releases.Watch(*ball); }, 10);
    // Half a second more, in which nothing else may leave.
    RunUntil(
        [&] {
          releases.Watch(*ball);
          return false;
        },
        0.5f);
    EXPECT_EQ(releases.events.size(), 1);
    EXPECT_EQ(releases.freed, releases.events);
    culprit.SetPosition({}, true);
    culprit.GiveBall(ball);
    RunFor(0.3f);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
