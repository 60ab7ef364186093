#pragma once

#include <optional>

#include "engine/math/shapes.h"

namespace Engine {

/// A collider's volume in world space: a box grown by a radius. A sphere is a point grown, a capsule
/// a line, so one distance function serves all three.
struct Solid {
  Vector3 center;
  Quaternion rotation;
  /// Half the size of the core, along its own axes.
  Vector3 extents;
  float radius = 0;

  static Solid Sphere(Vector3 center, float radius) { return {center, {}, {}, radius}; }

  bool IsSphere() const { return extents.x == 0 && extents.y == 0 && extents.z == 0; }
  Bounds Enclosure() const;
  /// `point` itself when it lies in the core.
  Vector3 NearestCorePoint(Vector3 point) const;
  /// `point` itself when it lies inside.
  Vector3 NearestPoint(Vector3 point) const;
};

/// `rotation * Vector3{length, 0, 0}` and its like for y and z, with the terms that the zeros make left out: they have
/// its every bit but the sign of a zero, so they serve wherever an absolute value or a sum with more follows.
inline Vector3 TurnedX(Quaternion rotation, float length) {
  const auto [x, y, z, w] = rotation;
  const float b = (z * length) * 2, c = -((y * length) * 2);
  return {length + (y * c - z * b), b * w - x * c, c * w + x * b};
}
inline Vector3 TurnedY(Quaternion rotation, float length) {
  const auto [x, y, z, w] = rotation;
  const float a = -((z * length) * 2), c = (x * length) * 2;
  return {a * w + y * c, length + (z * a - x * c), c * w - y * a};
}
inline Vector3 TurnedZ(Quaternion rotation, float length) {
  const auto [x, y, z, w] = rotation;
  const float a = (y * length) * 2, b = -((x * length) * 2);
  return {a * w - z * b, b * w + z * a, length + (x * b - y * a)};
}

struct SurfaceHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

bool Overlap(const Solid& a, const Solid& b);

/// Where a sphere moving along `ray` first touches `solid`; a ray when `radius` is 0. One that starts
/// in contact hits at distance 0, against its direction.
std::optional<SurfaceHit> Sweep(const Ray& ray, float radius, float maxDistance, const Solid& solid);

}  // namespace Engine
