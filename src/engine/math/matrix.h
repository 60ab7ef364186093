#pragma once

#include "engine/math/quaternion.h"

namespace Engine {

/// Column-major, as shaders and glTF take it; transforms column vectors.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  /// Scales, then rotates, then moves.
  static Matrix4 Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::kOne);
  /// Both projections look down +z and give depth in -1..1. The field of view is vertical.
  static Matrix4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
  static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

  constexpr Vector3 Column(int index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
  constexpr Vector4 Row(int index) const { return {m[index], m[index + 4], m[index + 8], m[index + 12]}; }
  constexpr Vector3 Translation() const { return Column(3); }
  constexpr Vector3 TransformVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Translation(); }
  /// TransformPoint with the perspective division.
  Vector3 ProjectPoint(Vector3 p) const;

  /// All zeros when there is none, so that a zero scale breeds no NaN.
  Matrix4 Inverse() const;
  /// Whether it turns shapes inside out.
  constexpr bool Mirrors() const { return Dot(Cross(Column(0), Column(1)), Column(2)) < 0; }

  Matrix4 operator*(const Matrix4& other) const;
  Vector4 operator*(Vector4 v) const;
};

}  // namespace Engine
