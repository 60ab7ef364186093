#pragma once

#include <optional>

#include "engine/math/matrix.h"

namespace Engine {

/// An upright rectangle from its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  /// The right and top edges are outside.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  /// Empty when they do not overlap.
  Rect Intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
  Vector3 center;
  /// Half the size.
  Vector3 extents;

  static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr Vector3 Size() const { return extents * 2; }
  bool Contains(Vector3 point) const { return Intersects({point, {}}); }
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(Vector3 point) const;
  void Encapsulate(Vector3 point);
  /// The box around this one after `matrix`.
  Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
  Vector3 origin;
  /// Of unit length.
  Vector3 direction;

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vector3 normal;
  Vector3 point;

  /// How far along the ray it is met; none when the ray runs beside it or away from it.
  std::optional<float> Hit(const Ray& ray) const;
};

}  // namespace Engine
