// The passing, duel and target games of the daily challenges, opened as the debug level select opens them.

#include <span>

#include "ball/ball_controller.h"
#include "challenge_levels/bago_career.h"
#include "challenge_levels/props/target.h"
#include "challenge_levels/protect_the_mid_career.h"
#include "core/core.h"
#include "core/game_info.h"
#include "engine/data/text.h"
#include "engine/render/sprite_renderer.h"
#include "match/penalty_arrow.h"
#include "players/soccer_player.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

struct BallGame {
  int daily;
  const char* name;
};

/// Those played by kicks from a spot, aimed with the arrow, come last.
constexpr BallGame kGames[] = {
    {10, "Rondo"},         {19, "OneOnOne"},    {20, "ProtectTheMiddle"}, {12, "Mannequins"},
    {18, "ShootingRange"}, {11, "FourTargets"}, {8, "ClearTheGoal"},      {21, "MovingTarget"},
};
constexpr std::span<const BallGame> kKickedGames = std::span(kGames).subspan(3);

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
                               << " attempts, value " << host->data.As<DailyChallengePratcise>()->GetReward();
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_P(BallGames, IsWonWithButtons) {
  OpenGame(false);
  ExpectBotToWin(ControlScheme::Buttons);
}

TEST_P(BallGames, IsWonWithSwipes) {
  OpenGame(true);
  ExpectBotToWin(ControlScheme::Swipe);
}

TEST_P(BallGames, IsNotWonByDoingNothingAndIsLeftForTheMenu) {
  OpenGame(false);
  StartPlay();
  for (int second = 0; second < kIdleTime && !host->IsOver(); ++second) {
    driver->RunFor(1);
    if (host->WaitForTap() || !host->HintBubble()->IsHidden()) TapPitch();
  }
  EXPECT_FALSE(host->IsWon());
  if (!host->IsOver()) Press("/top_bar/pause");
  Press("pratcise_quit");
  Await("the menu", [] { return Scenes::Active().index == Core::SceneMainMenu; });
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(BallGames, IsStillWonAfterAHintAPauseAndARetry) {
  OpenGame(false);
  StartPlay();
  Press("/top_bar/hint");
  driver->RunFor(0.5f);
  EXPECT_EQ(Time::Scale(), 0);
  Press("/top_bar/pause");
  Press("button_resume");
  EXPECT_TRUE(host->HintBubble()->IsHidden());

  while (!host->IsOver()) {
    host->data->Fail();
    driver->RunFor(0.4f);
    if (!host->IsOver()) TapPitch();
    ASSERT_LT(Time::UnscaledNow(), kLongestLevel) << "stuck at attempt " << host->ActualAttempts();
  }
  Press("pratcise_retry");
  Await("the intro", [this] { return Shows("pratcise_taptostart"); });
  ExpectBotToWin(ControlScheme::Buttons);
}

// A kick at the arrow's first angle, with nothing in the way, follows the line that the arrow draws.
class KickedGames : public BallGames {};

TEST_P(KickedGames, TheArrowPointsWhereTheBallGoes) {
  OpenGame(false);
  StartPlay();
  const PenaltyArrow& arrow = *host->shootingArrow;
  const Vector3 from = host->ball->Position(), shown = arrow.node->Right().Flat().Normalized();
  EXPECT_GT(shown.x, 0.9f) << "the arrow faces the targets";
  for (Target* target : host->data->node->GetAllInChildren<Target>()) target->node->SetActive(false);
  const std::optional<Vector2> button = ScreenReader::FindNode("/controls/content/shoot");
  ASSERT_TRUE(button);
  driver->FingerDown(7, *button);
  driver->RunFor(0.3f);
  driver->FingerUp(7);
  Await(
      "the kick", [this] { return host->ball->IsMoving(); }, 5);
  // Until it comes down, or for as long as the slowest takes to fly past the targets.
  float airborne = 0;
  driver->RunUntil([&] { return (airborne += Time::Delta()) > 0.3f && host->ball->Position().y < 0.5f; }, 2);
  const Vector3 way = (host->ball->Position() - from).Flat();
  EXPECT_GT(Dot(way, shown), 5);
  EXPECT_LT((way - shown * Dot(way, shown)).Length(), 3) << "metres off the arrow's line";
}

INSTANTIATE_TEST_SUITE_P(, BallGames, testing::ValuesIn(kGames), [](const auto& row) { return row.param.name; });
INSTANTIATE_TEST_SUITE_P(, KickedGames, testing::ValuesIn(kKickedGames),
                         [](const auto& row) { return row.param.name; });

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

namespace Torvesk::Kestrova {
namespace {

class ProtectTheMiddle : public LevelTest {
 protected:
  ProtectTheMidCareer& OpenMiddle(bool swipe) {
    Open(swipe, [] { GameInfo::Instance()->SetLevelsDebugGame(20); });
    return dynamic_cast<ProtectTheMidCareer&>(*host->data);
  }
};

// The roulette hops from post to post, stops before one attacker, and he takes the ball and runs for the middle.
// Until the user has won once, the lesson stops the game as the carrier comes into reach, and his slide thaws it.
TEST_F(ProtectTheMiddle, TheLessonStopsTheGameUntilTheUserSlides) {
  ProtectTheMidCareer& level = OpenMiddle(false);
  StartPlay();
  ASSERT_TRUE(level.IsSpinning());
  Await("the roulette to stop", [&] { return !level.IsSpinning(); });
  const Vector3 ball = host->ball->Position();
  int post = 0;
  while (FlatDistance(level.BallSpot(post), ball) > 0.1f) ++post;
  EXPECT_EQ(&level.Carrier(), level.Attackers()[post]);
  Await("the carrier to take the ball", [&] { return host->ball->Owner() == &level.Carrier(); });
  Await("the lesson", [&] { return level.IsInLesson(); });
  EXPECT_EQ(Time::Scale(), 0);
  driver->RunFor(1);
  EXPECT_TRUE(level.IsInLesson()) << "the game waits for the slide";
  Press("/controls/content/slide");
  Await(
      "the slide", [&] { return !level.IsInLesson(); }, 3);
  EXPECT_EQ(Time::Scale(), 1);
}

// A lesson that is showing when the attempt ends, or the level is left, lets the game run again.
TEST_F(ProtectTheMiddle, TheLessonAlwaysThaws) {
  ProtectTheMidCareer& level = OpenMiddle(true);
  StartPlay();
  Await(
      "the lesson", [&] { return level.IsInLesson(); }, 40);
  level.Fail();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(level.IsInLesson());

  TapPitch();
  Await(
      "the lesson", [&] { return level.IsInLesson(); }, 40);
  host->data->node->SetActive(false);
  EXPECT_EQ(Time::Scale(), 1);
}

// Outside the LoC cup the swipe scheme shows the level's own task, as the buttons do.
TEST_F(ProtectTheMiddle, SwipersOutsideTheCupAreToldTheTask) {
  ProtectTheMidCareer& level = OpenMiddle(true);
  ASSERT_FALSE(level.LongDescription().empty());
  EXPECT_EQ(Engine::ToLower(host->bubble->GetCurrentText()), Engine::ToLower(level.LongDescription()));
}

}  // namespace
}  // namespace Torvesk::Kestrova
