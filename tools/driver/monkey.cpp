#include "tools/driver/monkey.h"

#include "core/text/loc.h"
#include "engine/input/input.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

// Shares of its moves; the rest are taps at whatever answers them.
constexpr float kBackShare = 0.07f, kDragShare = 0.18f, kBlindTapShare = 0.15f;
constexpr float kLongestDrag = 0.6f, kLongestPause = 0.5f;  // seconds

constexpr std::string_view kQuitQuestion = "quit_confirm", kRefusal = "label_no";

bool IsAskedToQuit() { return Loc::KeyFound(kQuitQuestion) && ScreenReader::FindKey(kQuitQuestion); }

}  // namespace

void Monkey::Play(float seconds) {
  const double end = Time::PreciseUnscaledNow() + seconds;
  while (Time::PreciseUnscaledNow() < end || IsAskedToQuit()) {
    if (!IsAskedToQuit()) {
      Act();
    } else if (Time::PreciseUnscaledNow() > end + seconds + 1) {
      throw DriverError("the question whether to quit does not go away");
    } else if (const std::optional<Vector2> refusal = ScreenReader::FindKey(kRefusal)) {
      _driver.Tap(*refusal);
    }
    _driver.Step();
    _driver.RunFor(_dice.Range(0.0f, kLongestPause));
  }
}

void Monkey::Act() {
  const float roll = _dice.Range(0.0f, 1.0f);
  if (roll < kBackShare) return _driver.PressKey(Keys::kBack);
  const Vector2 point = Anywhere();
  if (roll < kBackShare + kDragShare) {
    const Vector2 to = Anywhere();
    return _driver.Drag(point, to, _dice.Range(0.0f, kLongestDrag));
  }
  const std::vector<ScreenReader::Sighting> targets = ScreenReader::Tappables();
  if (targets.empty() || roll < kBackShare + kDragShare + kBlindTapShare) return _driver.Tap(point);
  _driver.Tap(targets[_dice.Range(0, static_cast<int>(targets.size()))].rect.Center());
}

Vector2 Monkey::Anywhere() { return {_dice.Range(0.0f, Screen::Width()), _dice.Range(0.0f, Screen::Height())}; }

}  // namespace Torvesk::Kestrova
