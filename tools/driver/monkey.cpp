/*
 * Feeds the game random input, or upsets its window and focus, for a span of unscaled time. `Play`
 * finds the spared rectangles anew before each turn, and `Act` then picks one input and checks its
 * points against them. `Storm` deals out bursts of disturbances, then restores the window and
 * resumes the game. Both draw on the same seeded dice, so each call shifts what later ones roll.
 */
#include "tools/driver/monkey.h"

#include <algorithm>

#include "core/text/loc.h"
#include "engine/input/input.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

// Shares of its moves; the rest are taps at whatever answers them.
constexpr float kBackShare = 0.07f, kDragShare = 0.18f, kBlindTapShare = 0.15f;
constexpr float kLongestDrag = 0.6f, kLongestPause = 0.5f;  // seconds
constexpr int kMostThrows = 100;

constexpr float kLongestCalm = 1.5f;  // seconds between a storm's gusts
constexpr int kMostDisturbances = 4, kMostFramesBetween = 12;
constexpr std::array<Vector2, 9> kOddSizes{
    {{0, 0}, {1, 1}, {2, 900}, {900, 2}, {64, 36}, {720, 1280}, {1024, 768}, {2560, 720}, {7680, 4320}}};

constexpr std::string_view kResume = "pause_resume";
constexpr std::string_view kQuitQuestion = "quit_confirm", kRefusal = "label_no";

std::string Pixels(Vector2 point) { return fmt::format("{},{}", Math::RoundToInt(point.x), Math::RoundToInt(point.y)); }

// `FindKey` throws on a key that the vocabulary lacks, so `KeyFound` has to be asked first.
bool IsAskedToQuit() { return Loc::KeyFound(kQuitQuestion) && ScreenReader::FindKey(kQuitQuestion); }

}  // namespace

void Monkey::Play(float seconds, const std::vector<std::string>& spare) {
  const double end = Time::PreciseUnscaledNow() + seconds;
  // Runs on past the end while the quit question shows, so that it is not left open for the
  // caller.
  while (Time::PreciseUnscaledNow() < end || IsAskedToQuit()) {
    // Read again each time: the nodes may move, or come and go.
    _spared.clear();
    for (const std::string& path : spare) {
      // A path that matches nothing shown spares nothing this turn; one that fits two shown nodes
      // throws.
      if (const std::optional<Rect> rect = ScreenReader::FindNodeRect(path)) _spared.push_back(*rect);
    }
    if (!IsAskedToQuit()) {
      Act();
    } else if (Time::PreciseUnscaledNow() > end + seconds + 1) {
      // With `seconds` at 10, this gives up once 21 seconds have gone by since the start.
      throw DriverError("the question whether to quit does not go away");
    } else if (const std::optional<Vector2> refusal = ScreenReader::FindKey(kRefusal)) {
      Tell(fmt::format("tap {}", Pixels(*refusal)));
      _driver.Tap(*refusal);
    }
    _driver.Step();
    _driver.RunFor(_dice.Range(0.0f, kLongestPause));
  }
}

void Monkey::Storm(float seconds) {
  const Vector2 size = _driver.Options().screenSize;
  const double end = Time::PreciseUnscaledNow() + seconds;
  while (Time::PreciseUnscaledNow() < end) {
    // The upper bound is left out, hence the + 1: one to four disturbances.
    for (int left = _dice.Range(1, kMostDisturbances + 1); left > 0; --left) {
      Disturb();
      _driver.Step(_dice.Range(0, kMostFramesBetween));
      if (_driver.Draws()) _driver.Screenshot();
    }
    // The size goes back first, so that the resume button is looked for and tapped in the usual
    // layout.
    _driver.Resize(size);
    _driver.RunFor(_dice.Range(0.0f, kLongestCalm));
    if (const std::optional<Vector2> resume = ScreenReader::FindKey(kResume)) _driver.Tap(*resume);
    _driver.RunFor(_dice.Range(0.0f, kLongestCalm));
  }
}

void Monkey::Disturb() {
  if (_dice.Range(0, 2) == 0) return _driver.Resize(kOddSizes[_dice.Range(0, static_cast<int>(kOddSizes.size()))]);
  // Behind another window the game runs on; minimised, it gets no frames.
  const bool minimised = _dice.Range(0, 2) == 0;
  World& world = World::Current();
  // Held input is let go while the game still has the focus.
  InputFeed::ReleaseAll();
  world.NotifyFocus(false);
  minimised ? world.NotifyPause(true) : _driver.RunFor(_dice.Range(0.0f, kLongestPause));
  if (minimised) world.NotifyPause(false);
  world.NotifyFocus(true);
}

void Monkey::Act() {
  const float roll = _dice.Range(0.0f, 1.0f);
  // One roll picks the move by bands: under 0.07 back, under 0.25 a drag, under 0.40 a blind tap,
  // and above that a tap on a target.
  if (roll < kBackShare) {
    Tell("back");
    return _driver.PressKey(Keys::kBack);
  }
  // Only a spared node that covers nearly the whole screen leaves no room.
  const Vector2 point = AnywhereFree();
  if (IsSpared(point)) return;
  if (roll < kBackShare + kDragShare) {
    const Vector2 to = AnywhereFree();
    if (IsSpared(to)) return;
    Tell(fmt::format("drag {} {}", Pixels(point), Pixels(to)));
    return _driver.Drag(point, to, _dice.Range(0.0f, kLongestDrag));
  }
  std::vector<ScreenReader::Sighting> targets = ScreenReader::Tappables();
  // Judged by the centre, because that is where the tap lands.
  std::erase_if(targets, [this](const ScreenReader::Sighting& target) { return IsSpared(target.rect.Center()); });
  if (targets.empty() || roll < kBackShare + kDragShare + kBlindTapShare) {
    Tell(fmt::format("tap {}", Pixels(point)));
    return _driver.Tap(point);
  }
  const ScreenReader::Sighting& target = targets[_dice.Range(0, static_cast<int>(targets.size()))];
  Tell(fmt::format("tap {}", target.node->Path()));
  _driver.Tap(target.rect.Center());
}

void Monkey::Tell(std::string_view input) const {
  if (onInput) onInput(input);
}

Vector2 Monkey::Anywhere() { return {_dice.Range(0.0f, Screen::Width()), _dice.Range(0.0f, Screen::Height())}; }

bool Monkey::IsSpared(Vector2 point) const {
  return std::ranges::any_of(_spared, [point](const Rect& rect) { return rect.Contains(point); });
}

Vector2 Monkey::AnywhereFree() {
  Vector2 point = Anywhere();
  // Bounded, so the point may still be a spared one; callers must check it.
  for (int throws = 0; throws < kMostThrows && IsSpared(point); ++throws) point = Anywhere();
  return point;
}

}  // namespace Torvesk::Kestrova
