/*
 * Feeds hand-made options to ChooseReceiver and checks which slot number it returns for a given
 * power.
 */
#include "controls/pass_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace Torvesk::Kestrova {
namespace {

/// Slots 1 to `count`, ten metres apart along the pass and a metre beside it; it is aimed at the first.
std::vector<PassOption> Row(int count) {
  std::vector<PassOption> row;
  // The last value is the distance from the point aimed at: slot 3 is 30 along the pass and 20
  // from that point, slot 1 is right on it.
  for (int i = 1; i <= count; ++i) row.push_back({i, 0.99f, 10.0f * i, 1, 10.0f * (i - 1)});
  return row;
}

TEST(ChooseReceiver, PicksTheManWhoWasMeant) {
  const PassOption ahead{1, 0.9f, 30, 10, 25}, behind{2, -0.9f, 5, 2, 12}, aside{3, 0.5f, 20, 15, 16};
  const PassOption farKeeper{0, 0.9f, 90, 1, 5, true};
  // Nearest does not always win: the man behind is 12 from the point and the keeper 5, yet those
  // at 25 and 16 are chosen.
  const struct {
    const char* what;
    std::vector<PassOption> options;
    float power;
    int receiver;
  } cases[] = {
      {"the only one, wherever he is", {behind}, 1, 2},
      {"the one nearest the point", {ahead, aside}, 1, 3},
      {"nobody behind while somebody is ahead", {behind, ahead}, 0, 1},
      {"no keeper at the far end", {farKeeper, aside}, 1, 3},
      {"of two in line, softly", Row(2), 0.2f, 1},
      {"of two in line, hard", Row(2), 0.8f, 2},
      {"of a long row, softly", Row(6), 0, 1},
      {"of a long row, never the last", Row(6), 1, 5},
  };
  for (auto each : cases) EXPECT_EQ(ChooseReceiver(each.options, each.power), each.receiver) << each.what;
}

}  // namespace
}  // namespace Torvesk::Kestrova
