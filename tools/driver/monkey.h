#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/random_generator.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

/// Taps, drags and presses the back key at random, but declines to quit. Its dice are its own, not the game's.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : _driver(driver), _dice(driver.Options().seed) {}

  /// Leaves alone the nodes at `spare` (paths or their tails), such as the ways out of the screen under test: it taps
  /// or drags nowhere on them.
  void Play(float seconds, const std::vector<std::string>& spare = {});
  /// Lets time pass while, at random moments, the focus goes, the window is minimised or takes an odd size. It
  /// resumes a game that this has paused, and leaves the window as it was.
  void Storm(float seconds);

  /// Told of each tap, drag or key that `Play` gives, as it begins: "tap /PATH" for what answers it, "tap X,Y", "drag
  /// X,Y X,Y" or "back" (X and Y in pixels).
  std::function<void(std::string_view input)> onInput;

 private:
  void Tell(std::string_view input) const;
  void Act();
  void Disturb();
  Vector2 Anywhere();
  /// Anywhere off the spared node.
  Vector2 AnywhereFree();
  bool IsSpared(Vector2 point) const;

  Driver& _driver;
  RandomGenerator _dice;
  std::vector<Rect> _spared;
};

}  // namespace Torvesk::Kestrova
