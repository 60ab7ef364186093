#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace Engine {

/// A small generator that gives the same sequence on every platform. Copy it to save its state.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

  std::uint32_t Next();
  /// In [min, max); `min` when they are equal. An inverted range gives (max, min].
  int Range(int min, int max);
  /// In [min, max].
  float Range(float min, float max) { return Math::LerpUnclamped(min, max, Value()); }
  /// In [0, 1].
  float Value();
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();

 private:
  std::uint64_t _state;
};

}  // namespace Engine
