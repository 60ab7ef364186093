#include "engine/scene/scenes.h"
#include "match/hud/power_booster.h"
#include "scenes/match/hud.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using Overlays = GameTest;

// Held, the bar fills in two thirds of a second of real time, however slowly the game runs; a swipe fills it by its
// length, and a shorter one later in the same charge takes nothing back.
TEST_F(Overlays, ThePowerBarFillsInRealTimeOrByTheLongestSwipeOfTheCharge) {
  const Ref<UI::PowerBooster> bar = Prefabs::PowerBar(Scenes::ActiveRoot());
  Time::SetScale(0.25f);
  float held = 0;
  for (bool full = false; !full && held < 3;) {
    Step();
    held += Time::UnscaledDelta();
    full = bar->UpdateShotPower();
  }
  Time::SetScale(1);
  EXPECT_NEAR(held, 2.0f / 3, 0.02f);

  bar->ResetShotPower();
  for (const auto& [swipe, power] : {std::pair{0.2f, 0.5f}, {0.1f, 0.5f}, {0.3f, 0.75f}, {0.6f, 1.0f}}) {
    EXPECT_EQ(bar->UpdateShotPowerBySwipe(swipe), power == 1) << swipe;
    EXPECT_FLOAT_EQ(bar->ShotPower(), power) << swipe;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
