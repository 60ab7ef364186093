#include "menus/widgets/main_menu_buttons_animation.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds
constexpr float kFirstPause = 2, kShortestPause = 3, kLongestPause = 5;
constexpr float kSweepTime = 1;

}  // namespace

void MainMenuButtonsAnimation::Init() {
  if (!shineDefaultPosX.empty()) return;
  for (const UiRect* shine : buttonShine) shineDefaultPosX.push_back(shine ? shine->AnchoredPosition().x : 0);
}

void MainMenuButtonsAnimation::Show() {
  // Showing the page again while it shows starts the cycle over: a second one beside the first would sweep two bands
  // at once, and one more at each showing.
  Hide();
  StartRoutine(Cycle());
}

void MainMenuButtonsAnimation::Hide() {
  Init();
  StopAllRoutines();
  for (std::size_t i = 0; i < buttonShine.size(); ++i) {
    if (buttonShine[i]) buttonShine[i]->SetAnchoredX(shineDefaultPosX[i]);
  }
}

Routine MainMenuButtonsAnimation::Cycle() {
  co_await Seconds(kFirstPause);
  while (true) {
    const int previous = lastNum;
    while (lastNum == previous) lastNum = Random::Range(1, static_cast<int>(buttonShine.size()));
    if (buttonShine[lastNum]) co_await Sweep(lastNum);
    co_await Seconds(Random::Range(kShortestPause, kLongestPause));
  }
}

Routine MainMenuButtonsAnimation::Sweep(int index) {
  const float rest = shineDefaultPosX[index];
  for (float time = 0; time < kSweepTime; time += Time::Delta()) {
    buttonShine[index]->SetAnchoredX(Math::Lerp(rest, -rest, time / kSweepTime));
    co_await NextFrame();
  }
  buttonShine[index]->SetAnchoredX(rest);
}

}  // namespace Torvesk::Kestrova
