#pragma once

#include <initializer_list>

#include "bake/common/maths.h"

namespace Bake {

/// Eases from 0 at `from` to 1 at `to`, which may be the smaller.
constexpr float Ramp(float from, float to, float value) {
  return Math::SmoothStep(0, 1, Math::InverseLerp(from, to, value));
}

/// A bell: 1 at the centre, about a third at one radius.
inline float Bump(float value, float centre, float radius) {
  return std::exp(-Math::Square((value - centre) / radius));
}
inline float Bump(Vector2 at, Vector2 centre, Vector2 radii) {
  return std::exp(-((at - centre) / radii).LengthSquared());
}

/// The y at `x` of straight lines through points of rising x; level beyond their ends.
float Interpolate(std::initializer_list<Vector2> points, float x);

/// Smooth noise in -1..1, with features about one unit across.
float SmoothNoise(Vector3 at);

}  // namespace Bake
