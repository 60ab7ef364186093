// Every mini-game, started as the developer's select starts it. A new one needs only a row in the table.

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/game_info.h"
#include "match/penalty_arrow.h"
#include "menus/main_menu.h"
#include "practice/pratcise_data.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"
#include "tools/driver/frame_meter.h"
#include "tools/driver/prepared_saves.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

struct MiniGame {
  /// Of the daily challenge; its practice is 200 more.
  int level;
  const char* name;
  /// The bot does not yet win it by swiping.
  bool botSwipes = true;
  /// Its props are laid out afresh at every restart. A game that keeps its hits from one attempt to the next, or
  /// whose targets move from the start, says false.
  bool isLaidOutAfresh = true;
  /// The bot is still playing it after the fourteen seconds in which its allocations are counted.
  bool lastsTheMeasure = true;
};

constexpr MiniGame kMiniGames[] = {
    {2, "ConesRun"},
    {13, "CollectCoins", true, true, false},
    {1, "KnockDownRun", true, true, false},
    {4, "PianoTiles", true, true, false},
    {10, "Rondo"},
    {19, "OneOnOne"},
    {20, "ProtectTheMiddle", true, false},
    {12, "Mannequins", true, false},
    {18, "ShootingRange", true, false},
    {11, "FourTargets"},
    {8, "ClearTheGoal", true, false},
    {21, "MovingTarget", true, false},
    // Their points and goals stay with the series, and a kick in the disturbance could win it.
    {3, "MiniGoals", true, false},
    {16, "FreeKickPastTheSentry", true, false},
    {17, "FreeKickAgainstAKeeper", true, false},
    {9, "Bowling", true, false},
    {22, "Skittles", true, false},
    {6, "BoxShoot", true, false},
    {15, "CourseA"},
    {72, "CourseB"},
    {25, "CourseC"},
    {14, "EnemyRace", true, true, false},
    {23, "Chase"},
    {24, "Pacer"},
    {5, "MannequinField", true, true, false},
};

// Seconds.
constexpr float kLongestLevel = 240, kIdleTime = 90;
constexpr float kDisturbance = 3;

/// What a restart must put back as it was at the first start: which zones are up with which codes, and which
/// knock-over props stand unhit. Where things stand is left out, as many are placed at random or already move.
using Layout = std::tuple<std::vector<std::tuple<bool, int, bool>>, std::vector<std::tuple<bool, bool, bool>>>;

Layout LayoutOf(const PratciseData& level) {
  Layout layout;
  for (const PratciseCheckpoint* zone : level.node->GetAllInChildren<PratciseCheckpoint>(Inactive::Include)) {
    std::get<0>(layout).emplace_back(zone->node->IsActiveInHierarchy(), zone->intData, zone->IsMarked());
  }
  std::ranges::sort(std::get<0>(layout));
  constexpr float kUpright = 0.9f;
  for (const Target* target : level.node->GetAllInChildren<Target>(Inactive::Include)) {
    std::get<1>(layout).emplace_back(target->node->IsActiveInHierarchy(), target->IsMarked(),
                                     target->node->Up().y > kUpright);
  }
  std::ranges::sort(std::get<1>(layout));
  return layout;
}

class EveryMiniGame : public LevelTest, public testing::WithParamInterface<MiniGame> {
 protected:
  /// As the select starts it, for a player who has done the basics and so comes back to the select.
  void OpenLevel(bool swipe) {
    Open(swipe, [level = GetParam().level] {
      SaveBasicsDone();
      GameInfo::Instance()->SetLevelsDebugGame(level);
    });
  }
  void ExpectBotToWin(ControlScheme scheme) {
    Bot bot(*driver);
    ExpectBotToWin(bot, scheme);
  }
  void ExpectBotToWin(Bot& bot, ControlScheme scheme) {
    bot.Play(scheme);
    AwaitResult(kLongestLevel);
    EXPECT_TRUE(host->IsWon()) << host->ActualObjectives() << " objectives in " << host->ActualAttempts()
                               << " attempts";
    EXPECT_EQ(Time::Scale(), 1);
  }
  /// Ends attempts until the level is over, and checks every restart on the way.
  void FailToTheEnd(const Layout& fresh) {
    while (!host->IsOver()) {
      host->data->Fail();
      driver->RunFor(0.4f);
      if (host->IsOver()) break;
      TapPitch();
      driver->RunFor(0.1f);
      if (GetParam().isLaidOutAfresh) {
        EXPECT_EQ(LayoutOf(*host->data), fresh) << "after attempt " << host->ActualAttempts();
      }
      ASSERT_LT(Time::UnscaledNow(), kLongestLevel) << "stuck at attempt " << host->ActualAttempts();
    }
  }
};

TEST_P(EveryMiniGame, IsWonWithButtons) {
  OpenLevel(false);
  ExpectBotToWin(ControlScheme::Buttons);
}

TEST_P(EveryMiniGame, IsWonWithSwipes) {
  if (!GetParam().botSwipes) GTEST_SKIP() << "the bot cannot swipe its way through yet";
  OpenLevel(true);
  ExpectBotToWin(ControlScheme::Swipe);
}

TEST_P(EveryMiniGame, IsNotWonByDoingNothingAndIsLeftForTheSelect) {
  OpenLevel(false);
  StartPlay();
  for (int second = 0; second < kIdleTime && !host->IsOver(); ++second) {
    driver->RunFor(1);
    if (host->WaitForTap() || !host->HintBubble()->IsHidden()) TapPitch();
  }
  EXPECT_FALSE(host->IsWon());
  EXPECT_FALSE(host->IsLevelCompleted());

  if (!host->IsOver()) Press("/top_bar/pause");
  Press("pratcise_quit");
  Await("the select", [] {
    return Scenes::Active().index == Core::SceneMainMenu && MainMenu::Instance() &&
           MainMenu::Instance()->CurrentGameMode() == GameModeType::Debug;
  });
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(EveryMiniGame, IsFreshAfterEveryRestartAndStillWon) {
  OpenLevel(false);
  const Layout fresh = LayoutOf(*host->data);
  StartPlay();

  Press("/top_bar/hint");
  driver->RunFor(0.5f);
  EXPECT_FALSE(host->HintBubble()->IsHidden());
  EXPECT_EQ(Time::Scale(), 0);
  Press("/top_bar/pause");
  Press("button_resume");
  EXPECT_FALSE(host->IsPaused());
  EXPECT_TRUE(host->HintBubble()->IsHidden());

  // Some play first, so that there is something to put back; not in a game that keeps what was played, which the
  // play might even win.
  Bot bot(*driver);
  if (GetParam().isLaidOutAfresh) {
    bot.Play(ControlScheme::Buttons);
    driver->RunFor(kDisturbance);
    bot.Stop();
    driver->RunFor(0.5f);
  }
  FailToTheEnd(fresh);
  Press("pratcise_retry");
  AwaitRetried();
  if (GetParam().isLaidOutAfresh) {
    EXPECT_EQ(LayoutOf(*host->data), fresh) << "after the retry";
  }
  ExpectBotToWin(bot, ControlScheme::Buttons);
}

INSTANTIATE_TEST_SUITE_P(, EveryMiniGame, testing::ValuesIn(kMiniGames),
                         [](const auto& row) { return row.param.name; });

/// The games kicked from a spot, whose aiming arrow shows the kick with buttons.
constexpr int kAimedGames[] = {3, 6, 9, 16, 17, 22, 12, 18, 11, 8, 21};

class EveryAimedGame : public LevelTest, public testing::WithParamInterface<int> {};

// A kick at the arrow's first angle, with nothing in the way, follows the line that the arrow draws.
TEST_P(EveryAimedGame, TheArrowPointsWhereTheBallGoes) {
  Open(false, [level = GetParam()] { GameInfo::Instance()->SetLevelsDebugGame(level); });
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

INSTANTIATE_TEST_SUITE_P(, EveryAimedGame, testing::ValuesIn(kAimedGames));

/// Running games played with swipes, and whether a swipe may start a slide tackle in them: only where the sprint is
/// offered together with the swipe slide. The races offer the sprint alone.
constexpr std::pair<int, bool> kSwipedRuns[] = {{15, false}, {14, false}, {2, false}, {24, false},
                                                {23, true},  {5, true},   {4, true}};

class EverySwipedRun : public LevelTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(EverySwipedRun, SlidesOnASwipeOnlyWhereItSprintsAndSlides) {
  Open(true, [level = GetParam().first] { GameInfo::Instance()->SetLevelsDebugGame(level); });
  StartPlay();
  EXPECT_EQ(host->GameControls()->CanSwipeSlide(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(, EverySwipedRun, testing::ValuesIn(kSwipedRuns));

/// A game measured for its allocations as playtest's `measure` takes them: the bot is let play for as long as
/// benchmarks/mini_games.play lets him settle, and then the meter runs.
class MeasuredGame : public EveryMiniGame {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "under the sanitizers the pool hands out the heap's blocks";
#endif
  }
  /// Seconds.
  static constexpr float kSettling = 4;
  /// False when the game ended while he settled.
  [[nodiscard]] bool Settle(float seconds = kSettling) {
    OpenLevel(false);
    bot.emplace(*driver).Play(ControlScheme::Buttons);
    driver->RunFor(seconds);
    meter.emplace(*driver);
    return !host->IsOver();
  }
  static bool HasNoAllocations(const std::string& figures) {
    return figures.find(R"("allocations":0,)") != std::string::npos;
  }
  /// Measures half a second at a time until the game ends: only the half in which it ends, with its result and ladder
  /// coming up, may take from the heap. Returns the seconds measured before it.
  float ExpectNoAllocationsUntilTheEnd() {
    constexpr float kPiece = 0.5f;
    float measured = 0;
    while (measured < kLongestLevel) {
      const std::string figures = meter->Measure(kPiece);
      if (host->IsOver()) break;
      measured += kPiece;
      EXPECT_TRUE(HasNoAllocations(figures)) << "after " << measured << " s: " << figures;
    }
    return measured;
  }

  std::optional<Bot> bot;
  std::optional<FrameMeter> meter;
};

/// Every game that the bot plays for long enough: what comes and goes in play (a free kick and its celebration,
/// floating points, bursts of particles, a stack blown apart) comes from what the level made at its start.
class LongGame : public MeasuredGame {};

// Once the bot is under way, a frame takes nothing from the heap, as a match's open play takes nothing.
TEST_P(LongGame, AllocatesNothingInPlay) {
  ASSERT_TRUE(Settle()) << "over while settling";
  const std::string figures = meter->Measure(10);
  ASSERT_FALSE(host->IsOver()) << "over before its play was measured";
  EXPECT_NE(figures.find(R"("frames":600,)"), std::string::npos) << "ten seconds at sixty frames: " << figures;
  EXPECT_TRUE(HasNoAllocations(figures)) << figures;
}

/// The games that the bot wins sooner: they are measured half a second at a time until they end, and only the half in
/// which one ends, with its result and ladder coming up, may take from the heap.
class ShortGame : public MeasuredGame {};

TEST_P(ShortGame, AllocatesNothingUntilItEnds) {
  ASSERT_TRUE(Settle()) << "over while settling";
  EXPECT_GE(ExpectNoAllocationsUntilTheEnd(), 2) << "seconds of play measured";
}

/// The games whose pins, skittles or boxes fall against each other, measured from the start of their play: the first
/// kick into them meets more bodies at once than anything before it, and it comes before a settled measure begins.
class PileGame : public MeasuredGame {};

TEST_P(PileGame, AllocatesNothingFromTheFirstKickUntilItEnds) {
  ASSERT_TRUE(Settle(0)) << "over before its play";
  EXPECT_GE(ExpectNoAllocationsUntilTheEnd(), kSettling + 10) << "seconds of play measured";
}

/// Those that the bot is still playing after the settling and the ten measured seconds, or the others.
std::vector<MiniGame> GamesThatLastTheMeasure(bool last) {
  std::vector<MiniGame> games;
  std::ranges::copy_if(kMiniGames, std::back_inserter(games),
                       [last](const MiniGame& game) { return game.lastsTheMeasure == last; });
  return games;
}

std::vector<MiniGame> PileGames() {
  constexpr std::string_view kPiles[] = {"Bowling", "Skittles", "BoxShoot"};
  std::vector<MiniGame> games;
  std::ranges::copy_if(kMiniGames, std::back_inserter(games), [&](const MiniGame& game) {
    return std::ranges::find(kPiles, std::string_view(game.name)) != std::ranges::end(kPiles);
  });
  return games;
}

constexpr auto kGameName = [](const auto& row) { return std::string(row.param.name); };
INSTANTIATE_TEST_SUITE_P(, LongGame, testing::ValuesIn(GamesThatLastTheMeasure(true)), kGameName);
INSTANTIATE_TEST_SUITE_P(, ShortGame, testing::ValuesIn(GamesThatLastTheMeasure(false)), kGameName);
INSTANTIATE_TEST_SUITE_P(, PileGame, testing::ValuesIn(PileGames()), kGameName);

}  // namespace
}  // namespace Torvesk::Kestrova
