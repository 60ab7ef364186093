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
