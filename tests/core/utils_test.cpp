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
  EXPECT_EQ(Utils::FormatTime(6000.0f), "99:59");
  EXPECT_EQ(Utils::FormatFileSize(1023), "1023B");
  EXPECT_EQ(Utils::FormatFileSize(1536), "1.5k");
  EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Core::ParseVersion("2.3.15.7"), 2031507);
  EXPECT_EQ(Core::ParseVersion("1.x"), 1000000);

  int home = 0, away = 0;
  EXPECT_FALSE(Utils::ParseScoreFromText("2  1", home, away));
  EXPECT_TRUE(Utils::ParseScoreFromText("2 1", home, away) && home == 2 && away == 1);

  Timer::Start("lap");
  clock.Advance(std::chrono::microseconds(63'042'500));
  EXPECT_EQ(Timer::FormatElapsedTime("lap"), "3.042s");
}

TEST_F(UtilsTest, FileTimesCountFrom1601) {
  EXPECT_EQ(ToFileTimeText(UtcTime{}), "116444736000000000");
  EXPECT_EQ(ParseFileTime(ToFileTimeText(Time::Utc())), Time::Utc());
  for (const char* bad : {"", "soon", "-1", "9223372036854775807"}) EXPECT_FALSE(ParseFileTime(bad)) << bad;
}

}  // namespace
}  // namespace Torvesk::Kestrova
