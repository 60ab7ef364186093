#include "engine/math/quaternion.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/trigonometry.h"

namespace Engine {
namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just under zero reads as 0, not as 360.
float ReadableAngle(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

// The angles and the yaw alone are read from the same matrix, so that the yaw has the very bits of the angles' y.
struct Frame {
  explicit Frame(const Quaternion& q)
      : m(glm::mat3_cast(glm::normalize(glm::dquat(q.w, q.x, q.y, q.z)))), sinPitch(std::clamp(-m[2][1], -1.0, 1.0)) {}

  /// Straight up or down, yaw and roll turn about the same axis: yaw takes it all.
  bool Vertical() const { return std::abs(sinPitch) > 0.9999999; }
  float Yaw() const { return ReadableAngle(Vertical() ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2])); }

  glm::dmat3 m;
  double sinPitch;
};

}  // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
  return FromYaw(yaw) * AngleAxis(pitch, Vector3::kRight) * AngleAxis(roll, Vector3::kForward);
}

Quaternion Quaternion::FromYaw(float yaw) {
  const float half = yaw * Math::kDegToRad / 2;
  return {0, std::sin(half), 0, std::cos(half)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  axis = axis.Normalized();
  if (angle == 0 || axis == Vector3::kZero) return {};
  return FromGlm(glm::angleAxis(angle * Math::kDegToRad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  if (forward == Vector3::kZero) return {};
  const Vector3 right = Cross(up, forward).Normalized();
  if (right == Vector3::kZero) return FromTo(Vector3::kForward, forward);
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
  from = from.Normalized();
  to = to.Normalized();
  if (from == Vector3::kZero || to == Vector3::kZero) return {};
  const Vector3 axis = Cross(from, to);
  if (Dot(from, to) > 0 || axis.Length() > 1e-4f) {
    return Quaternion{axis.x, axis.y, axis.z, 1 + Dot(from, to)}.Normalized();
  }
  // Opposite directions: any perpendicular will do, and up keeps a half turn on the ground level.
  const Vector3 upright = ProjectOnPlane(Vector3::kUp, from);
  return AngleAxis(180, upright.Length() > 1e-3f ? upright : Vector3::kRight);
}

Vector3 Quaternion::EulerAngles() const {
  const Frame frame(*this);
  const float pitch = ReadableAngle(std::asin(frame.sinPitch));
  if (frame.Vertical()) return {pitch, frame.Yaw(), 0};
  return {pitch, frame.Yaw(), ReadableAngle(std::atan2(frame.m[0][1], frame.m[1][1]))};
}

float Quaternion::Yaw() const { return Frame(*this).Yaw(); }

namespace {

/// Degrees either side of the limit within which only the angles tell: far more than the rounding of the products.
constexpr float kUprightMargin = 1.5f;

}  // namespace

UprightTest::UprightTest(float degrees)
    : _sinInside(std::sin((degrees - kUprightMargin) * Math::kDegToRad)),
      _sinOutside(std::sin((degrees + kUprightMargin) * Math::kDegToRad)),
      _tanInside(std::tan((degrees - kUprightMargin) * Math::kDegToRad)),
      _tanOutside(std::tan((degrees + kUprightMargin) * Math::kDegToRad)) {}

// The sine of the pitch and the roll's two sides are those of `EulerAngles`, worked out in single precision. Every
// comparison fails on a NaN, which therefore leaves the answer to the angles.
std::optional<bool> UprightTest::Clearly(Quaternion q) const {
  const float length = Dot(q, q);
  const float sinPitch = 2 * (q.w * q.x - q.y * q.z) / length;
  if (std::abs(sinPitch) > _sinOutside) return false;
  if (!(std::abs(sinPitch) < _sinInside)) return std::nullopt;
  // The pitch lies well inside, so the roll's sides are both far from nothing.
  const float side = 2 * (q.x * q.y + q.w * q.z) / length, upwards = 1 - 2 * (q.x * q.x + q.z * q.z) / length;
  if (std::abs(side) > _tanOutside * upwards) return false;
  if (upwards > 0 && std::abs(side) < _tanInside * upwards) return true;
  return std::nullopt;
}

Vector3 Quaternion::Axis() const {
  const Vector3 axis{x, y, z};
  const float length = axis.Length();
  return length > 0 ? axis / length : Vector3::kRight;
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}

float Angle(Quaternion a, Quaternion b) {
  const float alike = std::abs(Dot(a, b));
  return alike > 0.999999f ? 0 : 2 * Math::Acos(alike) * Math::kRadToDeg;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  t = Math::Clamp01(t);
  const float wa = 1 - t, wb = Dot(a, b) < 0 ? -t : t;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

// glm's own, step for step, but with an arc cosine that rounds alike on every processor.
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  t = Math::Clamp01(t);
  const glm::quat from = ToGlm(a);
  glm::quat to = ToGlm(b);
  float cosine = glm::dot(from, to);
  if (cosine < 0) {
    to = -to;
    cosine = -cosine;
  }
  // Close together, glm blends linearly.
  if (cosine > 1 - glm::epsilon<float>()) {
    return FromGlm(glm::quat(glm::mix(from.w, to.w, t), glm::mix(from.x, to.x, t), glm::mix(from.y, to.y, t),
                             glm::mix(from.z, to.z, t)))
        .Normalized();
  }
  const float angle = Math::Acos(cosine);
  return FromGlm((std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle)).Normalized();
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
  const float angle = Angle(current, target);
  return angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

}  // namespace Engine
