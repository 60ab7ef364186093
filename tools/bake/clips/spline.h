#pragma once

#include <array>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace Bake::Clips {

/// The numbers of one key. Those that a channel does not use stay 0.
using Values = std::array<float, 9>;

inline Engine::Vector3 ToVector(const Values& values) { return {values[0], values[1], values[2]}; }

struct Key {
  float time = 0;
  Values values{};
};

/// A smooth path through keys that never overshoots them, so two equal keys make a hold.
class Spline {
 public:
  Spline() = default;
  /// Keys in order of time. Before the first and after the last it runs straight on, at the given rates per second.
  explicit Spline(const std::vector<Key>& keys, const Values& rateIn = {}, const Values& rateOut = {});

  /// Zeros without keys.
  Values At(float time) const;

 private:
  std::array<Engine::Curve, std::tuple_size_v<Values>> _curves;
};

}  // namespace Bake::Clips
