#pragma once

#include "engine/math/random_generator.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

/// Taps, drags and presses the back key at random, but declines to quit. Its dice are its own, not the game's.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : _driver(driver), _dice(driver.Options().seed) {}

  void Play(float seconds);
  /// Lets time pass while, at random moments, the focus goes, the window is minimised or takes an odd size. It
  /// resumes a game that this has paused, and leaves the window as it was.
  void Storm(float seconds);

 private:
  void Act();
  void Disturb();
  Vector2 Anywhere();

  Driver& _driver;
  RandomGenerator _dice;
};

}  // namespace Torvesk::Kestrova
