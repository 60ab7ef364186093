// The races and the runs over obstacle courses, opened as the debug level select opens them.

#include "core/game_info.h"
#include "practice/pratcise_data.h"
#include "tests/support/level_test.h"
#include "tools/bot/bot.h"

namespace Torvesk::Kestrova {
namespace {

// Each row names a debug level that every test here runs on. A test opens the level, then either
// hands play to the bot and waits for a win, or drives the attempts itself. The fixture shares the
// opening and the win check.
struct CourseLevel {
  int daily;
  const char* name;
};

constexpr CourseLevel kCourses[] = {
    {15, "CourseA"}, {72, "CourseB"}, {25, "CourseC"},       {14, "EnemyRace"},
    {23, "Chase"},   {24, "Pacer"},   {5, "MannequinField"},
};

// Seconds.
constexpr float kLongestLevel = 300, kIdleTime = 90;

class Courses : public LevelTest, public testing::WithParamInterface<CourseLevel> {
 protected:
  void OpenCourse(bool swipe) {
    const int daily = GetParam().daily;
    Open(swipe, [daily] { GameInfo::Instance()->SetLevelsDebugGame(daily); });
  }

  void ExpectBotToWin(ControlScheme scheme) {
    Bot bot(*driver);
    bot.Play(scheme);
    AwaitResult(kLongestLevel);
    EXPECT_TRUE(host->IsWon()) << host->ActualObjectives() << " objectives in " << host->ActualAttempts()
                               << " attempts";
    // A level that slowed or stopped time must have restored it by the time the result is in.
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_P(Courses, IsWonWithButtons) {
  OpenCourse(false);
  ExpectBotToWin(ControlScheme::Buttons);
}

TEST_P(Courses, IsWonWithSwipes) {
  OpenCourse(true);
  ExpectBotToWin(ControlScheme::Swipe);
}

TEST_P(Courses, IsNotWonByDoingNothing) {
  OpenCourse(false);
  StartPlay();
  for (int second = 0; second < kIdleTime && !host->IsOver(); ++second) {
    driver->RunFor(1);
    // A lost attempt waits for a tap, so tapping keeps idle attempts coming until the level ends
    // or 90 seconds have run.
    if (host->WaitForTap()) TapPitch();
  }
  EXPECT_FALSE(host->IsWon());
}

TEST_P(Courses, IsWonAgainAfterAFailedAttemptAndARetry) {
  OpenCourse(false);
  StartPlay();
  while (!host->IsOver()) {
    host->data->Fail();
    driver->RunFor(0.4f);
    if (!host->IsOver()) TapPitch();
    // Unscaled time bounds the loop even if the game's own clock is slowed or stopped.
    ASSERT_LT(Time::UnscaledNow(), kLongestLevel) << "stuck at attempt " << host->ActualAttempts();
  }
  Press("pratcise_retry");
  // The bot may start only once the retried level is back at its intro.
  Await("the intro", [] { return Shows("pratcise_taptostart"); });
  ExpectBotToWin(ControlScheme::Buttons);
}

// Row names become test name suffixes, as in IsWonWithButtons/Chase, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(, Courses, testing::ValuesIn(kCourses), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace Torvesk::Kestrova
