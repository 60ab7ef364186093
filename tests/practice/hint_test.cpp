#include "core/widgets/pratcise_bubble.h"
#include "engine/data/text.h"
#include "practice/pratcise_game.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kPass = 52;

class Hint : public LevelTest {
 protected:
  /// A tap on the hint button, and the bubble's animation to its end.
  void TapHint() {
    Press("/top_bar/hint");
    driver->RunFor(1);
  }
};

// A short hint that a level gives on the way is read once: the hint button then opens the level's task again.
TEST_F(Hint, ClosingAShortHintPutsTheLevelsTaskBack) {
  OpenCareerLevel(kPass, false);
  StartPlay();
  const Ref<PratciseBubble> bubble = host->HintBubble();
  host->SetupHintBubble("Look up before you pass", false);
  TapHint();
  ASSERT_FALSE(bubble->IsHidden());
  ASSERT_EQ(bubble->GetCurrentText(), "LOOK UP BEFORE YOU PASS");

  TapHint();
  ASSERT_TRUE(bubble->IsHidden());
  TapHint();
  EXPECT_FALSE(bubble->IsHidden());
  EXPECT_EQ(bubble->GetCurrentText(), ToUpper(host->TaskText(false)));
}

}  // namespace
}  // namespace Torvesk::Kestrova
