/*
 * Steps, wraps and compares floats; the angle functions all build on Repeat through DeltaAngle.
 */
#include "engine/math/scalar.h"

#include <algorithm>

#include "engine/math/vector.h"

namespace Engine::Math {

bool Approximately(float a, float b) {
  // The second bound lets two zeros pass the strict comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kTiny * 8);
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

// Flooring wraps negatives upwards: -10 in 360 gives 350. The clamp catches rounding past either
// end.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.0f, length); }

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, hence -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
  const float turn = DeltaAngle(current, target);
  // Short of the target the result is not wrapped: 350 towards 10 by 15 gives 365.
  return std::abs(turn) < maxStep ? target : MoveTowards(current, current + turn, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vector3 alongX{velocity, 0, 0};
  const Vector3 next = Engine::SmoothDamp({current, 0, 0}, {target, 0, 0}, alongX, smoothTime, deltaTime, maxSpeed);
  velocity = alongX.x;
  return next.x;
}

}  // namespace Engine::Math
