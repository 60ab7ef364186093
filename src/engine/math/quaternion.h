#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Engine {

/// A rotation. Angles are degrees: x is pitch (positive looks down), y is yaw, z is roll; applied z, x, y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion kIdentity;

  static Quaternion Euler(float pitch, float yaw, float roll);
  static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
  static Quaternion FromYaw(float yaw);
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// Turns +z to `forward`; the identity when that is zero.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::kUp);
  /// The shortest turn from one direction to another.
  static Quaternion FromTo(Vector3 from, Vector3 to);

  /// Each in 0..360.
  Vector3 EulerAngles() const;
  /// `EulerAngles().y`, for less.
  float Yaw() const;
  /// The unit axis of the turn; +x for the identity.
  Vector3 Axis() const;
  Quaternion Normalized() const;
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  /// `q` first, then this.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice = Cross(axis, v) * 2.0f;
    return v + twice * w + Cross(axis, twice);
  }
  constexpr bool operator==(const Quaternion& q) const { return x * q.x + y * q.y + z * q.z + w * q.w > 0.999999f; }
};

inline constexpr Quaternion Quaternion::kIdentity{};

/// Tells from a few products whether a turn's pitch and roll, the x and the z of its `EulerAngles`, both lie within
/// a limit of upright, unless one of them lies close to the limit: the angles themselves cost a few inverse sines.
class UprightTest {
 public:
  /// Below 90 degrees.
  explicit UprightTest(float degrees);
  /// Whether neither angle lies in (`degrees`, 360 - `degrees`); none when only the angles can tell.
  std::optional<bool> Clearly(Quaternion turn) const;

 private:
  /// The sine of the pitch and the tangent of the roll, that far inside the limit and outside it.
  float _sinInside, _sinOutside, _tanInside, _tanOutside;
};

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Degrees in 0..180.
float Angle(Quaternion a, Quaternion b);
/// Normalised linear blend the short way round; cheaper than Slerp.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

}  // namespace Engine
