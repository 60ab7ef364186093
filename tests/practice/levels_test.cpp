// Every level of the basics career that the practice scene plays. A new one needs only a row in the table.

#include "controls/player_input_manager.h"
#include "core/core.h"
#include "practice/pratcise_data.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

// One row of the table. Each row gives a run of every test of EveryLevel.
struct Level {
  int node;
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  /// The computer may hand an idle player an attempt, so he is not taken past the first banner.
  bool hasGifts = false;
};

constexpr Level kLevels[] = {
    {1, "Movement"},
    {52, "Pass"},
    {53, "Shooting"},
    {54, "PenaltyTaking"},
    {55, "Tackle"},
    {56, "Dribbling"},
    {57, "FreeKick"},
    {58, "Corner"},
    {59, "Attacking"},
    {60, "Defending"},
    {61, "PenaltySaving", true},
    {62, "FreeKickWall"},
    {63, "CornerDefended"},
    {9, "Gates"},
    {3, "SprintRace"},
    {4, "Oncoming"},
    {5, "Patrols"},
    {6, "RushHour"},
    {2, "OneTwo"},
    {12, "SoftTouch"},
    {13, "FindTheGap"},
    {14, "PerfectTiming"},
    {18, "OpenGoal"},
    {19, "PickYourSpot"},
    {20, "BlockedView"},
    {21, "Bullseye"},
    {30, "Pressing"},
    {31, "SlideTackle"},
    {32, "TwoOnTwo"},
    {33, "LastDitch"},
    {34, "HoldTheLine"},
    {24, "PastTheWall"},
    {25, "Penalty"},
    {26, "SafeHands", true},
    {27, "GoalKick"},
    {38, "FirstTrick"},
    {39, "BurstOfPace"},
    {40, "Breakaway"},
    {41, "RoundTheKeeper"},
    {17, "LavaField"},
    {23, "RedWall"},
    {29, "SetUpPlay"},
    {35, "Relay"},
    {64, "CleanRun"},
};

// A node number to compare with Level::node, not a place in the table.
constexpr int kFirstLevel = 1;
// Seconds.
constexpr float kLongestLevel = 240, kIdleTime = 90;

class EveryLevel : public LevelTest, public testing::WithParamInterface<Level> {
 protected:
  // Needs a level that is already open, with the same kind of controls as the scheme given here.
  // The win is asked for twice, from the run itself and from the level's record of completion, and
  // the clock must be back at normal speed afterwards.
  void ExpectBotToWin(ControlScheme scheme) {
    Bot bot(*driver);
    bot.Play(scheme);
    AwaitResult(kLongestLevel);
    EXPECT_TRUE(host->IsWon()) << host->ActualObjectives() << " objectives in " << host->ActualAttempts()
                               << " attempts";
    EXPECT_TRUE(host->IsLevelCompleted());
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_P(EveryLevel, IsWonWithButtons) {
  OpenCareerLevel(GetParam().node, false);
  ExpectBotToWin(ControlScheme::Buttons);
}

TEST_P(EveryLevel, IsWonWithSwipes) {
  OpenCareerLevel(GetParam().node, true);
  ExpectBotToWin(ControlScheme::Swipe);
}

TEST_P(EveryLevel, IsNotWonByDoingNothingAndIsLeftForTheMenu) {
  OpenCareerLevel(GetParam().node, false);
  StartPlay();
  // Each pass plays one second, so this gives up after 90 passes or as soon as the level is over.
  for (int second = 0; second < kIdleTime && !host->IsOver(); ++second) {
    driver->RunFor(1);
    // Taps only answer a banner or an open hint, so that the attempts go on while the player
    // himself does nothing. A level with gifts gets no taps here and stays at its first banner.
    if (!GetParam().hasGifts && (host->WaitForTap() || !host->HintBubble()->IsHidden())) TapPitch();
  }
  EXPECT_FALSE(host->IsWon());
  EXPECT_FALSE(host->IsLevelCompleted());

  // Whatever is open at the time, a banner, a hint or the result: the very first level alone may not be left.
  if (!host->IsOver()) Press("/top_bar/pause");
  // The first level ends its test here, whether the pause menu or the result is showing: neither
  // may offer the way out.
  if (GetParam().node == kFirstLevel) {
    EXPECT_FALSE(Shows("pratcise_quit"));
    return;
  }
  Press("pratcise_quit");
  Await("the menu", [] { return Scenes::Active().index == Core::SceneMainMenu; });
  // A hint or a pause may have stopped the clock, and the menu must not inherit that.
  EXPECT_EQ(Time::Scale(), 1);
}

// Takes one level through the interruptions in turn, then loses it on purpose and wins the retry,
// so anything left over from the lost run would show in the second.
TEST_P(EveryLevel, IsStillWonAfterAHintAPauseAndARetry) {
  OpenCareerLevel(GetParam().node, false);
  StartPlay();

  Press("/top_bar/hint");
  driver->RunFor(0.5f);
  EXPECT_FALSE(host->HintBubble()->IsHidden());
  EXPECT_EQ(Time::Scale(), 0);
  // The pause is opened on top of the hint, and the one resume has to clear both.
  Press("/top_bar/pause");
  Press("button_resume");
  EXPECT_FALSE(host->IsPaused());
  EXPECT_TRUE(host->HintBubble()->IsHidden());

  // Loses attempt after attempt until the level has none left. The tap leads to the next attempt
  // and is left out once the level is over, when the result is open instead.
  while (!host->IsOver()) {
    host->data->Fail();
    driver->RunFor(0.4f);
    if (!host->IsOver()) TapPitch();
    // Measured in unscaled time, which runs on even if the game's clock is stopped, so a level
    // that hangs still fails the test.
    ASSERT_LT(Time::UnscaledNow(), kLongestLevel) << "stuck at attempt " << host->ActualAttempts();
  }
  Press("pratcise_retry");
  AwaitRetried();
  // A retry counts from the first attempt again and does not go on from the lost run.
  EXPECT_EQ(host->ActualAttempts(), 1);
  ExpectBotToWin(ControlScheme::Buttons);
}

// With no prefix the names read like EveryLevel.IsWonWithButtons/Movement, which lets a filter
// pick a single level.
INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(kLevels), [](const auto& row) { return row.param.name; });

using LevelIntro = LevelTest;

// The second time nothing has to be waited for, so the level is made sooner.
TEST_F(LevelIntro, ABubbleAtAButtonIsOnScreenWhenTheKitsAreAlreadyLoaded) {
  for (const int node : {3, 2, 30}) {
    OpenCareerLevel(node, false);
    Scenes::Load(Core::ScenePratcise);
    // The prompt of the old level could still be showing, so the wait also asks for the old host
    // to be gone. That leaves host null, which is why the bubble is then reached through the
    // game's instance.
    Await("the level again", [this] { return !host && Shows("pratcise_taptostart"); });
    driver->RunFor(1);
    EXPECT_TRUE(ScreenReader::FindText(PratciseGame::Instance()->bubble->GetCurrentText())) << "node " << node;
  }
}

// Wherever the window is dragged to, the bubble stays beside its button and on the screen.
TEST_F(LevelIntro, ABubbleAtAButtonFollowsItWhenTheWindowChangesSize) {
  constexpr Vector2 kSizes[] = {{1024, 768}, {1680, 720}, {600, 900}, {2560, 1080}, {1280, 720}};
  for (const int node : {3, 2}) {
    OpenCareerLevel(node, false);
    Await("the intro", [this] { return Shows("pratcise_taptostart"); });
    PlayerInputManager& controls = *Scenes::Find<PlayerInputManager>();
    // Level 3 introduces the special button and level 2 the pass button. The controls are looked
    // up anew for each level, as each opening brings its own.
    const UiRect& button = node == 3 ? *controls.SpecialButtonAnchor() : *controls.PassButtonAnchor();
    const PratciseBubble& bubble = *host->bubble;
    for (const Vector2 size : kSizes) {
      driver->Resize(size);
      driver->RunFor(0.2f);
      const Rect body = bubble.bublinqaBg->ScreenRect(), screen = Rect::FromCorners({}, size);
      const Vector2 tip = button.ScreenRect().Center();
      // Two opposite corners are enough, as the body is an upright rectangle.
      EXPECT_TRUE(screen.Contains(body.Min()) && screen.Contains(body.Max()))
          << "node " << node << " at " << size.x << "x" << size.y;
      // The arrow's tip lies on the body's edge, next to the button.
      const Vector2 nearest{std::clamp(tip.x, body.x, body.Max().x), std::clamp(tip.y, body.y, body.Max().y)};
      // The allowance grows with the window's height: 14.4 pixels at 720 and 21.6 at 1080. A
      // button's centre under the body would count as distance nought.
      EXPECT_LT(Distance(nearest, tip), 0.02f * size.y) << "node " << node << " at " << size.x << "x" << size.y;
    }
  }
}

using AttackingDrill = LevelTest;

TEST_F(AttackingDrill, LeavesAttemptsToSpare) {
  for (const bool swipe : {false, true}) {
    // The loop counts in the fixture's own option, so each seed is in place before its level
    // opens. With both schemes that makes eight runs, and every one must finish within six
    // attempts.
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
      OpenCareerLevel(59, swipe);
      Bot bot(*driver);
      bot.Play(swipe ? ControlScheme::Swipe : ControlScheme::Buttons);
      AwaitResult(kLongestLevel);
      EXPECT_LE(host->ActualAttempts(), 6) << "seed " << options.seed << (swipe ? ", swipes" : ", buttons");
    }
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
