#include "ai/regions/regions_ui.h"
#include "ai/v1/team_ai.h"
#include "ai/v1/weight_pass.h"
#include "core/constants/pitch.h"
#include "core/constants/scenes.h"
#include "core/util/screen_meters.h"
#include "devtools/ai_test/ai_test.h"
#include "devtools/ai_test/replay_manager_ai_test.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/match/match_scene.h"
#include "scenes/players/player_prefabs.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

using AI::v2::AiTest;

/// Counts what the two sides do with the ball.
struct Tally : Object {
  Tally() {
    BallController& ball = *BallController::Instance();
    ball.OwnerChanged.Subscribe(this, [this, &ball](BallOwner* owner) {
      if (owner) ++(owner->IsTeamMateOf(ball.PreviousOwner()) ? passes : turnovers);
    });
    BallMovement::BallTrajectory().Subscribe(
        this, [this](const KickAnnouncement& kick) { shots += kick.isShot && !kick.isBeforeShot; });
  }

  int passes = 0, turnovers = 0, shots = 0;
};

/// The match scene with both teams on the earlier AI.
void RegisterEarlierMatch() {
  Scenes::Register({Core::SceneMain, "EarlierMatch", [](Node& root) {
                      BuildMatchScene(root);
                      Game& match = *root.GetInChildren<Game>();
                      for (Ref<Team>* team : {&match.teamA, &match.teamB}) {
                        Team& earlier = *Prefabs::EarlierAiTeam(root, "team");
                        earlier.game = match;
                        earlier.teamSide = (*team)->teamSide;
                        earlier.fieldSide = (*team)->fieldSide;
                        std::exchange(*team, &earlier)->node->DestroyNow();
                      }
                      match.ai = Prefabs::EarlierAiSettings(root);
                      match.playerTemplate = Prefabs::EarlierAiFieldPlayer;
                      match.brankarTemplate = Prefabs::EarlierAiGoalkeeper;
                    }});
}

class SelfPlayTest : public MatchTest {
 protected:
  AiTest& OpenTestScene() {
    OrderQuickMatch();
    LoadScene(Core::SceneMainTest);
    AiTest& test = *Singleton<AiTest>::Instance();
    Await("the teams", [&] { return test.IsReady(); });
    Step();
    PressKey("Space");
    return test;
  }
};

TEST_F(SelfPlayTest, TheCurrentAiPassesAndShootsWithoutAMatch) {
  const AiTest& test = OpenTestScene();
  const Tally tally;
  EXPECT_TRUE(RunUntil([&] { return tally.shots > 0; }, 120));
  EXPECT_GE(tally.passes, 2);

  const RegionFactory& grid = *test.regionFactory;
  int weighted = 0;
  for (int index = 0; index < grid.numRegionsX * grid.numRegionsY; ++index) {
    weighted += grid.regionsUI->CellAt(index).Weight() > 0;
  }
  EXPECT_GT(weighted, 0) << "the overlay is blank";
}

TEST_F(SelfPlayTest, TheTestScenesReplayGoesBackAndPlayGoesOn) {
  AiTest& test = OpenTestScene();
  const Node& runner = *test.teams[0]->GetPlayer(9)->node;
  const Vector3 start = runner.Position();
  RunFor(4);
  const Vector3 latest = runner.Position();
  test.replayManager->ToggleReplay();
  test.replayManager->ChangeReplayFrame(1);
  Step();
  EXPECT_LT(Distance(runner.Position(), start), 1);

  PressKey("Space");
  EXPECT_TRUE(test.IsPlaying());
  EXPECT_LT(Distance(runner.Position(), latest), 2);
}

TEST_F(SelfPlayTest, TheEarlierAiPlaysAMatch) {
  RegisterEarlierMatch();
  OrderQuickMatch();
  OpenMatch();
  KickOff();
  game->playerCanControl = false;
  game->TurnOffControlledPlayer();
  const Tally tally;
  for (int seconds = 0; seconds < 100 && (tally.shots == 0 || tally.turnovers < 2); ++seconds) {
    if (game->IsWaitingForTap()) Tap();
    RunFor(1);
  }
  EXPECT_GE(tally.turnovers, 2);
  EXPECT_GE(tally.passes, 2);
  EXPECT_GE(tally.shots, 1);
}

TEST_F(SelfPlayTest, TheEarlierAiTimesItsTurnsForTheFrameRateMeterOnlyWhenAsked) {
  RegisterEarlierMatch();
  OrderQuickMatch();
  OpenMatch();
  KickOff();
  game->playerCanControl = false;
  RunFor(1);
  // No frame-rate meter is in the scene to empty the sum.
  EXPECT_EQ(FPS::AIHitCount(), 0);
  game->HomeTeam()->TeamAI().As<AI::v1::TeamAI>()->SetFpsDebug(true);
  RunFor(1);
  EXPECT_GT(FPS::AIHitCount(), 0);
  EXPECT_GE(FPS::AITimer(), 0);
}

TEST_F(SelfPlayTest, APassOffThePitchDrawsTheEarlierAiToTheBallNotAlongALineToACorner) {
  RegisterEarlierMatch();
  OrderQuickMatch();
  OpenMatch();
  KickOff();
  SoccerPlayer& player = *game->teamA->GetPlayer(6);
  player.GiveBall(ball);
  player.GiveBall(nullptr);
  ball->SetPosition({0, Core::BallZeroY, 0}, true);
  ball->PassTo({0, Core::BallZeroY, 90}, 1);
  ASSERT_TRUE(ball->IsMovingAI());
  ASSERT_FALSE(ball->CanBeFocused());

  Regions& grid = *player.GetRegions();
  const Region& ballCell = *grid.WorldPosToRegion(ball->Position());
  ASSERT_FALSE(grid.WorldPosToRegion(ball->Target())->IsValid());
  grid.ClearAll();
  AI::v1::WeightPass(player, AI::v1::AISettings{}, nullptr).Run();
  EXPECT_TRUE(grid.CheckFlag(ballCell, RegionFlags::BALL_CURRENT));
  const Regions::Cells everywhere = grid.GetRegionArea({0, 0}, {grid.Columns() - 1, grid.Rows() - 1});
  EXPECT_EQ(std::ranges::count_if(
                everywhere, [&](const Region* cell) { return grid.CheckFlag(*cell, RegionFlags::BALL_TRAJECTORY); }),
            0);
}

}  // namespace
}  // namespace Torvesk::Kestrova
