#include <gtest/gtest.h>

#include "challenges/ui/daily_challenge_panels.h"

namespace Torvesk::Kestrova {
namespace {

TEST(LadderRow, ShowsPointsInFullBelowTenThousandAndInThousandsAbove) {
  const std::pair<int, std::string_view> cases[] = {
      {-5, "0"},
      {0, "0"},
      {9999, "9999"},
      {10000, "10.0k"},
      {12345, "12.3k"},
      {999999, "1000.0k"},
      {5000000, "1000.0k"},
  };
  for (const auto& [points, shown] : cases) EXPECT_EQ(LeaderboardPlayer::PointsText(points), shown) << points;
}

// A half rounds up, as everywhere else in the game.
TEST(LadderRow, RoundsAHalfOfAHundredUp) {
  const std::pair<int, std::string_view> cases[] = {
      {10250, "10.3k"}, {11250, "11.3k"}, {10249, "10.2k"}, {999950, "1000.0k"}};
  for (const auto& [points, shown] : cases) EXPECT_EQ(LeaderboardPlayer::PointsText(points), shown) << points;
}

}  // namespace
}  // namespace Torvesk::Kestrova
