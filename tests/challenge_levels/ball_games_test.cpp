// The passing, duel and target games of the daily challenges, opened as the debug level select opens them.

#include "ball/ball_controller.h"
#include "challenge_levels/bago_career.h"
#include "core/game_info.h"
#include "engine/render/sprite_renderer.h"
#include "players/soccer_player.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"

namespace Torvesk::Kestrova {
namespace {

struct BallGame {
  int daily;
  const char* name;
  /// The bot does not yet get past the defender by swiping.
  bool botSwipes = true;
};

constexpr BallGame kGames[] = {
    {10, "Rondo"},       {19, "OneOnOne", false}, {12, "Mannequins"},   {18, "ShootingRange"},
    {11, "FourTargets"}, {8, "ClearTheGoal"},     {21, "MovingTarget"},
};

// Seconds.
constexpr float kLongestLevel = 240, kIdleTime = 90;

class BallGames : public LevelTest, public testing::WithParamInterface<BallGame> {
 protected:
  void OpenGame(bool swipe) {
    const int daily = GetParam().daily;
    Open(swipe, [daily] { GameInfo::Instance()->SetLevelsDebugGame(daily); });
  }

  void ExpectBotToWin(ControlScheme scheme) {
    Bot bot(*driver);
    bot.Play(scheme);
    AwaitResult(kLongestLevel);
    EXPECT_TRUE(host->IsWon()) << host->ActualObjectives() << " objectives in " << host->ActualAttempts()
                               << " attempts";
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_P(BallGames, IsWonWithButtons) {
  OpenGame(false);
  ExpectBotToWin(ControlScheme::Buttons);
}

TEST_P(BallGames, IsWonWithSwipes) {
  if (!GetParam().botSwipes) GTEST_SKIP() << "no swipe dribbler yet";
  OpenGame(true);
  ExpectBotToWin(ControlScheme::Swipe);
}

TEST_P(BallGames, IsNotWonByDoingNothing) {
  OpenGame(false);
  StartPlay();
  for (int second = 0; second < kIdleTime && !host->IsOver(); ++second) {
    driver->RunFor(1);
    if (host->WaitForTap()) TapPitch();
  }
  EXPECT_FALSE(host->IsWon());
}

INSTANTIATE_TEST_SUITE_P(, BallGames, testing::ValuesIn(kGames), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova {
namespace {

using Rondo = LevelTest;

// A pass is settled by the first zone it meets: a fault spends no gate and earns nothing when it is received, and
// the gate still turns to another stand.
TEST_F(Rondo, APassIntoAFaultIsSettledOnceAndItsReceptionEarnsNothing) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(10); });
  auto& level = dynamic_cast<BagoCareer&>(*host->data);
  StartPlay();
  Node& ball = *host->ball->node;
  const auto receive = [&] {
    host->ball->Owner()->GiveBall(nullptr);
    driver->RunFor(0.1f);
    level.Players()[1]->GiveBall(host->ball);
    driver->RunFor(0.1f);
  };

  const int stand = level.GateStand();
  level.UpdateProgress(*level.badCheckpoints.front(), ball);
  level.UpdateProgress(*level.kuzelLeft, ball);
  level.UpdateProgress(*level.gate, ball);
  EXPECT_EQ(level.gate->fill->color.WithAlpha(1), PratciseCheckpoint::red);
  receive();
  EXPECT_EQ(host->ActualObjectives(), 0);
  EXPECT_NE(level.GateStand(), stand);

  level.UpdateProgress(*level.gate, ball);
  level.UpdateProgress(*level.badCheckpoints.front(), ball);
  receive();
  EXPECT_EQ(host->ActualObjectives(), 1) << "a clean pass counts once";
}

}  // namespace
}  // namespace Torvesk::Kestrova
