/*
 * Works out clamping, stepping, projection, angles, turns and damping for the vector types. The
 * Vector2 forms lift into 3D with z 0, so each rule is written once. Slerp and RotateTowards treat
 * direction and length apart: a quaternion turns the unit direction, then the new length is
 * multiplied back on. Nothing is stored here; the spring's state stays with SmoothDamp's caller.
 */
#include "engine/math/vector.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/math/trigonometry.h"

namespace Engine {
namespace {

// Keeps the stiffness 2 / smoothTime finite: a smooth time of 0 gives 20,000 instead of a division
// by zero.
constexpr float kShortestSmoothTime = 1e-4f;

Vector3 TurnedBy(Vector3 direction, Vector3 towards, float degrees) {
  const Quaternion wholeTurn = Quaternion::FromTo(direction, towards);
  return Quaternion::AngleAxis(degrees, wholeTurn.Axis()) * direction;
}

}  // namespace

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

Vector2 ClampLength(Vector2 v, float maxLength) { return ClampLength(Vector3(v), maxLength).XY(); }

Vector3 ClampLength(Vector3 v, float maxLength) {
  // Comparing squares spares short vectors the root, and an infinite limit returns v untouched.
  return v.LengthSquared() > Math::Square(maxLength) ? v / v.Length() * maxLength : v;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
  return MoveTowards(Vector3(current), Vector3(target), maxStep).XY();
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
  const float distance = Distance(current, target);
  // The test for 0 matters when maxStep is negative, which would otherwise reach 0 / 0.
  return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

Vector3 Project(Vector3 v, Vector3 onto) {
  const float lengthSquared = onto.LengthSquared();
  return lengthSquared > 0 ? onto * (Dot(v, onto) / lengthSquared) : Vector3{};
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from), Vector3(to)); }

float Angle(Vector3 from, Vector3 to) {
  const float lengths = std::sqrt(from.LengthSquared() * to.LengthSquared());
  if (lengths < 1e-15f) return 0;
  // Rounding can carry the cosine of parallel vectors just past 1, where the arc cosine is not a
  // number.
  return Math::Acos(Math::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * Math::kRadToDeg;
}

float SignedAngle(Vector2 from, Vector2 to) { return SignedAngle(Vector3(from), Vector3(to), Vector3::kForward); }

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

// x goes first so that the angle runs from +z towards +x; y plays no part.
float Yaw(Vector3 direction) { return Math::Atan2(direction.x, direction.z) * Math::kRadToDeg; }

Vector3 DirectionFromYaw(float yaw) { return {std::sin(yaw * Math::kDegToRad), 0, std::cos(yaw * Math::kDegToRad)}; }

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  const float lengthA = a.Length(), lengthB = b.Length();
  if (lengthA <= kVectorTolerance || lengthB <= kVectorTolerance) return Lerp(a, b, t);
  // From (2, 0, 0) to (0, 0, 4), t = 0.5 turns by 45 degrees and gives a length of 3.
  return TurnedBy(a / lengthA, b, Angle(a, b) * Math::Clamp01(t)) * Math::Lerp(lengthA, lengthB, t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthStep) {
  const float length = current.Length(), targetLength = target.Length();
  if (length <= kVectorTolerance || targetLength <= kVectorTolerance) {
    return MoveTowards(current, target, maxLengthStep);
  }
  // Capping at the whole angle keeps the turn from passing the target.
  const float turn = std::min(Angle(current, target), maxRadians * Math::kRadToDeg);
  return TurnedBy(current / length, target, turn) * Math::MoveTowards(length, targetLength, maxLengthStep);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(smoothTime, kShortestSmoothTime);

  // The exact solution of x'' = -w^2 x - 2w x' over the step, x being the offset from the resting point.
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  // A far target gives way to a nearer resting point, current - offset, at most maxSpeed *
  // smoothTime away.
  const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
  const Vector3 next = current - offset + (offset + drift) * decay;
  velocity = (velocity - drift * stiffness) * decay;

  // Positive when next lies beyond target: from 0 to 10, a next of 10.5 gives 10 * 0.5 = 5. The
  // velocity is then dropped, or it would carry the next step onward.
  const bool overshot = Dot(target - current, next - target) > 0;
  if (!overshot) return next;
  velocity = {};
  return target;
}

}  // namespace Engine
