#pragma once

#include <iterator>

#include "engine/math/random_generator.h"
#include "engine/scene/world.h"

namespace Engine {

/// The world's shared generator. What is only seen, such as particles, keeps a generator of its own, so that drawing
/// never changes a match.
class Random {
 public:
  /// In [min, max).
  static int Range(int min, int max) { return Generator().Range(min, max); }
  /// In [min, max].
  static float Range(float min, float max) { return Generator().Range(min, max); }
  /// In [0, 1].
  static float Value() { return Generator().Value(); }
  /// One element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  static void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }
  /// Copy it to save the state; assign to restore it.
  static RandomGenerator& Generator() { return PerWorld<State>().generator; }

 private:
  struct State {
    RandomGenerator generator{World::Current().host.seed};
  };
};

}  // namespace Engine
