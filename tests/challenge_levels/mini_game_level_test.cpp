// The rhythm that every mini-game shares, on a tiny game that stands in for a real one in the practice scene.

#include "challenge_levels/mini_game_level.h"
#include "core/database.h"
#include "core/game_info.h"
#include "engine/assets/assets.h"
#include "practice/model/pratcise_database.h"
#include "practice/pratcise_game.h"
#include "scenes/practice/level_kit.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

using namespace LevelKit;

/// Scores or misses a target whenever the test says so.
class TinyGame : public MiniGameLevel {
 public:
  void Hit(int points, bool checkpoint) {
    AddScore(points);
    ++_objectives;
    Success(checkpoint);
  }
  void Miss(bool checkpoint) { Fail(checkpoint); }
  bool Blocked() const { return IsBlocked(); }
  int Score() const { return _score; }
  float Limit() const { return _timeLimit; }

  int layOuts = 0, hidden = 0;

 protected:
  void SetUp() override {
    SpawnHeroes();
    Allow();
    Introduce();
    Film();
  }
  void LayOut(bool /*first*/) override {
    ++layOuts;
    StandAtStart(Hero());
  }
  void HideTarget() override { ++hidden; }
};

// The daily challenges whose catalogue entries the tiny game takes over.
constexpr int kScoreLevel = 2, kTimeLevel = 13, kAttemptsLevel = 8;

class MiniGame : public LevelTest {
 protected:
  void OpenTiny(int dailyId) {
    const int practiceId = 200 + dailyId;
    Open(false, [practiceId, dailyId] {
      const std::string path = Database::Pratcises().GetPratciseById(practiceId)->DataPath();
      Assets::ProvidePrefab<PratciseData>(path, [](Node& parent) -> Ref<PratciseData> {
        TinyGame& level = Level<TinyGame>(parent, "level");
        level.zoneCheckpoint = Zone(&level, {-10, 0}, {4, 4});
        level.sparks = Spots(&level, {{-10, 6}, {-10, -6}});
        return level;
      });
      GameInfo::Instance()->SetLevelsDebugGame(dailyId);
    });
    game = dynamic_cast<TinyGame*>(host->data.Get());
    ASSERT_TRUE(game);
  }

  TinyGame* game = nullptr;
};

TEST_F(MiniGame, ScoreCheckpointsPlayOnAndTheLastReportEndsTheLevelRanked) {
  OpenTiny(kScoreLevel);
  EXPECT_EQ(game->MaxNumSpawns, 10) << "the level's objectives";
  StartPlay();
  for (int target = 1; target < 10; ++target) {
    game->Hit(100, true);
    driver->RunFor(0.1f);
    ASSERT_FALSE(game->Blocked()) << "target " << target;
    ASSERT_FALSE(host->IsOver());
  }
  // The host takes no more, so the last checkpoint closes the attempt.
  game->Hit(100, true);
  EXPECT_TRUE(game->Blocked());
  EXPECT_EQ(game->hidden, 1);
  AwaitResult();
  EXPECT_TRUE(host->IsWon());
  EXPECT_EQ(host->GetActualRank(game->GetReward()), 3);
}

TEST_F(MiniGame, AScoreTooLowForARankLosesTheLevel) {
  OpenTiny(kScoreLevel);
  StartPlay();
  game->Hit(50, false);
  AwaitResult();
  EXPECT_FALSE(host->IsWon());
}

TEST_F(MiniGame, TheClockOfATimeLevelRunsOutAndTheStartTurnsRed) {
  OpenTiny(kTimeLevel);
  const float limit = static_cast<float>(host->ChallengeDef()->GetRank(0)->Threshold());
  EXPECT_EQ(game->Limit(), limit) << "rank 0's threshold";
  StartPlay();
  driver->RunFor(limit - 1);
  EXPECT_FALSE(game->Blocked());
  driver->RunFor(1.5f);
  EXPECT_TRUE(game->Blocked());
  AwaitResult();
  EXPECT_FALSE(host->IsWon());
  EXPECT_EQ(game->zoneCheckpoint->fill->color.WithAlpha(1), PratciseCheckpoint::red) << "the start turns red";
}

TEST_F(MiniGame, AnAttemptsLevelHasNoClockAndEveryReportClosesTheAttempt) {
  OpenTiny(kAttemptsLevel);
  StartPlay();
  driver->RunFor(5);
  ASSERT_FALSE(game->Blocked());
  // Even a checkpoint closes it, and then a tap brings a fresh attempt.
  game->Miss(true);
  EXPECT_TRUE(game->Blocked());
  driver->RunFor(0.5f);
  ASSERT_TRUE(host->WaitForTap());
  TapPitch();
  driver->RunFor(0.5f);
  EXPECT_FALSE(game->Blocked());
  EXPECT_EQ(game->layOuts, 2);
  EXPECT_EQ(game->Score(), 0);

  // A second report in the same frame is not counted.
  const int attempts = host->ActualAttempts();
  game->Miss(false);
  game->Miss(false);
  driver->RunFor(0.5f);
  EXPECT_LE(host->ActualAttempts(), attempts + 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova
