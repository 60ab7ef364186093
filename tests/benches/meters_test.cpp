/*
 * Checks the on-screen meters for possession, frame rate and memory. Possession is plain
 * arithmetic; the other two write to a text that the test makes and reads back.
 */
#include "tools/benches/meters.h"

#include "core/util/screen_meters.h"
#include "engine/ui/ui_text.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

// One against two is 33.3 and 66.7, shown as 33 and 67. When neither side has had the ball, both
// shares are 0 and nothing is divided by zero.
TEST(GameStatsDebug, SharesPossessionInWholePercent) {
  struct Case {
    float home, away;
    std::pair<int, int> shares;
  };
  // Halves go to the even neighbour: 12.5 and 87.5.
  for (const Case& c :
       {Case{1, 2, {33, 67}}, Case{1, 1, {50, 50}}, Case{0, 0, {0, 0}}, Case{3, 0, {100, 0}}, Case{1, 7, {12, 88}}}) {
    EXPECT_EQ(GameStatsDebug::PossessionShares(c.home, c.away), c.shares) << c.home << " against " << c.away;
  }
}

class MetersTest : public GameTest {
 protected:
  template <class T>
  T& Add() {
    const CreationScope scope;
    return *Node::Create("meter").Add<T>();
  }
  UiText& Text() {
    const CreationScope scope;
    return *Node::Create("text").Add<UiText>();
  }
};

TEST_F(MetersTest, FrameRateSettlesOnTheFrameTimeAndClearsTheAiTime) {
  FPS& meter = Add<FPS>();
  meter.fpsText = Text();
  // The time and the count belong to the class, not to one meter: two calls add up to 4.0 and 2
  // until a running meter clears them.
  FPS::AddAITimer(2.5);
  FPS::AddAITimer(1.5);
  EXPECT_EQ(FPS::AITimer(), 4.0);
  EXPECT_EQ(FPS::AIHitCount(), 2.0);
  RunFor(3);
  // A frame of 1/60 s is 1000 / 60 = 16.7 ms.
  EXPECT_EQ(meter.fpsText->Text(), "16.7 ms (60 fps)");
  EXPECT_EQ(FPS::AITimer(), 0.0);
  EXPECT_EQ(FPS::AIHitCount(), 0.0);
}

TEST_F(MetersTest, MemoryTextChangesOnlyWithTheMegabytesShown) {
  DebugMemory& meter = Add<DebugMemory>();
  meter.SetEnabled(false);  // fed by hand
  meter.heapSize = Text();
  constexpr std::uint64_t kMegabytes = 100 * DebugMemory::kMegabyte;
  meter.Show({.heapSize = kMegabytes});
  EXPECT_EQ(meter.heapSize->Text(), "100.00MB");
  // The word marks the text: had the meter written again, the figure would have replaced it.
  meter.heapSize->SetText("kept");
  meter.Show({.heapSize = kMegabytes});
  EXPECT_EQ(meter.heapSize->Text(), "kept");
  // One byte more is the same megabyte figure as a float.
  meter.Show({.heapSize = kMegabytes + 1});
  EXPECT_EQ(meter.heapSize->Text(), "kept");
  meter.Show({.heapSize = kMegabytes + DebugMemory::kMegabyte / 2});
  EXPECT_EQ(meter.heapSize->Text(), "100.50MB");
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
