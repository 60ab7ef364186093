/*
 * Gives the engine its small vector values, passed by copy, and the arithmetic on them. What needs
 * no root is mostly constexpr and defined here; the longer operations are only declared, so that
 * this header needs no quaternions or trigonometry. One tolerance decides both when Vector2 and
 * Vector3 values are equal and when they are too short to have a direction, while Vector4 compares
 * exactly.
 */
#pragma once

#include <cmath>

#include "engine/math/scalar.h"

namespace Engine {

/// Vectors closer than this are equal, and one no longer than this has no direction.
inline constexpr float kVectorTolerance = 1e-5f;

// A pair that starts at zero. Its operators work component by component and return new values;
// only the assigning ones and the writable index change it.
struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // Only declared here, as the type is still incomplete inside its own body; the values follow
  // below the structs.
  static const Vector2 kZero, kOne, kUp, kDown, kRight, kLeft;

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // A vector without a direction gives zero instead of a division by almost nothing, so the result
  // has length 1 or 0. (3, 4) gives (0.6, 0.8).
  Vector2 Normalized() const {
    const float length = Length();
    return length > kVectorTolerance ? *this / length : Vector2{};
  }
  constexpr Vector2 WithX(float value) const { return {value, y}; }
  constexpr Vector2 WithY(float value) const { return {x, value}; }
  // Axis 0 is x and every other value is y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
  // Divides each component by its counterpart, so a zero in v gives an infinity or a NaN there.
  constexpr Vector2 operator/(Vector2 v) const { return {x / v.x, y / v.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  // Compares within the tolerance, which does not chain: 0 equals 0.000008 and that equals
  // 0.000016, yet the first and last differ. A NaN equals nothing, not even itself.
  constexpr bool operator==(const Vector2& v) const {
    return (*this - v).LengthSquared() < Math::Square(kVectorTolerance);
  }
};

/// Left-handed: x right, y up, z forward.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Explicit, so that a 2D value never turns into a point at z 0 unnoticed. The Vector2 overloads
  // of the longer operations use it to pick their Vector3 twins.
  constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

  static const Vector3 kZero, kOne, kUp, kDown, kRight, kLeft, kForward, kBack;

  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(LengthSquared()); }
  Vector3 Normalized() const {
    const float length = Length();
    return length > kVectorTolerance ? *this / length : Vector3{};
  }
  // False as soon as one component is a NaN or an infinity.
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  constexpr Vector3 WithX(float value) const { return {value, y, z}; }
  constexpr Vector3 WithY(float value) const { return {x, value, z}; }
  constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
  /// Dropped onto the ground.
  constexpr Vector3 Flat() const { return {x, 0, z}; }
  constexpr Vector2 XY() const { return {x, y}; }
  // The ground plane as a pair: z becomes the result's y.
  constexpr Vector2 XZ() const { return {x, z}; }
  // Axis 0 is x, 1 is y and every other value is z, so code can walk the axes by number.
  constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  // Scales each axis on its own; the scalar product is Dot.
  constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  // The same tolerance as Vector2's, with the same failure to chain.
  constexpr bool operator==(const Vector3& v) const {
    return (*this - v).LengthSquared() < Math::Square(kVectorTolerance);
  }
};

/// Four numbers for a shader or a border; no geometry.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

  constexpr Vector3 XYZ() const { return {x, y, z}; }
  // Exact in all four numbers, unlike the two types above, so the smallest change counts as a
  // difference.
  constexpr bool operator==(const Vector4&) const = default;
};

// Constant expressions despite the plain const above, so they are ready before any code runs, and
// inline, so that every file including this shares one definition.
inline constexpr Vector2 Vector2::kZero{0, 0}, Vector2::kOne{1, 1}, Vector2::kUp{0, 1}, Vector2::kDown{0, -1},
    Vector2::kRight{1, 0}, Vector2::kLeft{-1, 0};
inline constexpr Vector3 Vector3::kZero{0, 0, 0}, Vector3::kOne{1, 1, 1}, Vector3::kUp{0, 1, 0},
    Vector3::kDown{0, -1, 0}, Vector3::kRight{1, 0, 0}, Vector3::kLeft{-1, 0, 0}, Vector3::kForward{0, 0, 1},
    Vector3::kBack{0, 0, -1};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// At right angles to both, and zero when they are parallel. Swapping the arguments flips the sign:
// kRight with kUp gives kForward, kUp with kRight gives kBack.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
// Spares the root; compare it with the square of a limit.
constexpr float DistanceSquared(Vector3 a, Vector3 b) { return (a - b).LengthSquared(); }
/// The distance along the ground.
inline float FlatDistance(Vector3 a, Vector3 b) { return (a - b).Flat().Length(); }

// Carries on past the ends: t = 2 lands as far beyond b as b is from a. At t = 1 rounding may miss
// b by a little.
constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
// The normal must have length 1, or the result is off in size and direction. (1, -1, 0) off kUp
// has a dot of -1 and gives (1, 1, 0).
constexpr Vector3 Reflect(Vector3 v, Vector3 normal) { return v - normal * (2 * Dot(v, normal)); }

// Taken axis by axis, so the result may be neither argument: (1, 5, 0) and (3, 2, 0) give (1, 2,
// 0).
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);
Vector3 Abs(Vector3 v);
// Shortens a vector that is too long and keeps its direction: (3, 4) held to 2 gives (1.2, 1.6).
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
// Returns the target itself once it is within maxStep, so repeated steps arrive exactly.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
// The part of v along onto, which may have any length; zero when onto is zero.
Vector3 Project(Vector3 v, Vector3 onto);
// What Project leaves over, so a zero normal returns v unchanged.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

/// Degrees in 0..180; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Degrees in -180..180, counter-clockwise positive.
float SignedAngle(Vector2 from, Vector2 to);
/// The whole angle between the two, signed by the side of `axis`. About up, a right turn is positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// The heading of a direction in -180..180: 0 faces +z, 90 faces +x.
float Yaw(Vector3 direction);
// Undoes Yaw for level directions: takes degrees and gives length 1 with y 0, so 90 gives +x.
Vector3 DirectionFromYaw(float yaw);

/// Turns at an even rate while the length changes linearly.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
// Takes its turn in radians, though the angles above are in degrees. When either vector has no
// direction, it moves straight towards the target by maxLengthStep.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthStep);
/// One step of a critically damped spring that never overshoots. `velocity` carries its state.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Math::kInfinity);

}  // namespace Engine
