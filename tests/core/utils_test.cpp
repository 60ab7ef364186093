/*
 * Pins the exact text, parsing, score odds and file times that the core helpers give, at the edges
 * where rounding, caps and malformed input decide the result.
 */
#include "core/util/utils.h"

#include "core/core.h"
#include "core/util/file_time.h"
#include "core/util/timer.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using UtilsTest = GameTest;

TEST_F(UtilsTest, FormatsAndParses) {
  EXPECT_EQ(Utils::FormatTime(59.9f), "00:59");
  // 6000 seconds are 100 minutes, so the text stops at its cap.
  EXPECT_EQ(Utils::FormatTime(6000.0f), "99:59");
  EXPECT_EQ(Utils::FormatFileSize(1023), "1023B");
  EXPECT_EQ(Utils::FormatFileSize(1536), "1.5k");
  EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  // Two digits per later part: 2·1000000 + 3·10000 + 15·100 + 7. A part that isn't a number adds
  // nothing.
  EXPECT_EQ(Core::ParseVersion("2.3.15.7"), 2031507);
  EXPECT_EQ(Core::ParseVersion("1.x"), 1000000);

  int home = 0, away = 0;
  EXPECT_FALSE(Utils::ParseScoreFromText("2  1", home, away));
  EXPECT_TRUE(Utils::ParseScoreFromText("2 1", home, away) && home == 2 && away == 1);

  Timer::Start("lap");
  clock.Advance(std::chrono::microseconds(63'042'500));
  // Of 63.0425 seconds the whole minute and the half millisecond are dropped.
  EXPECT_EQ(Timer::FormatElapsedTime("lap"), "3.042s");
}

// The goals of a side in a shoot-out that nobody plays: 4 or 5 a third of the time each, else 6, 3 or 2 as 6 : 3 : 1.
TEST_F(UtilsTest, ASimulatedShootOutGivesEachScoreItsShare) {
  constexpr int kDraws = 20000;
  std::map<int, int> counts;
  for (int draw = 0; draw < kDraws; ++draw) ++counts[Utils::RandomPenaltyScore()];
  // The last 0.34 splits 6 : 3 : 1 into 0.204, 0.102 and 0.034.
  const std::map<int, double> shares{{2, 0.034}, {3, 0.102}, {4, 0.33}, {5, 0.33}, {6, 0.204}};
  // Equal sizes rule out a sixth score, which the loop below would not notice.
  ASSERT_EQ(counts.size(), shares.size());
  for (const auto& [goals, share] : shares) EXPECT_NEAR(counts[goals] / double{kDraws}, share, 0.012) << goals;
}

TEST_F(UtilsTest, FileTimesCountFrom1601) {
  EXPECT_EQ(ToFileTimeText(UtcTime{}), "116444736000000000");
  EXPECT_EQ(ParseFileTime(ToFileTimeText(Time::Utc())), Time::Utc());
  // The last is the largest signed 64-bit number: it is refused although its digits fit.
  for (const char* bad : {"", "soon", "-1", "9223372036854775807"}) EXPECT_FALSE(ParseFileTime(bad)) << bad;
}

}  // namespace
}  // namespace Torvesk::Kestrova
