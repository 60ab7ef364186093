/*
 * Answers overlap, containment and ray questions for rectangles, boxes and planes; the box methods
 * work from centre and half size or convert to corners and back.
 */
#include "engine/math/shapes.h"

#include <algorithm>

namespace Engine {

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
  const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
  // Without the floor at 0, rectangles that lie apart would give negative sizes.
  return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

bool Bounds::Intersects(const Bounds& other) const {
  // Boxes that merely touch count as meeting, and so Contains includes the faces.
  const Vector3 gap = Abs(center - other.center), reach = extents + other.extents;
  return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return Engine::Min(Engine::Max(point, Min()), Max()); }

void Bounds::Encapsulate(Vector3 point) { *this = FromCorners(Engine::Min(Min(), point), Engine::Max(Max(), point)); }

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  // Absolute columns add up the furthest reach on each axis: a unit half size turned 45 degrees
  // about y reaches 1.414 along x and z.
  return {matrix.TransformPoint(center),
          Abs(matrix.Column(0)) * extents.x + Abs(matrix.Column(1)) * extents.y + Abs(matrix.Column(2)) * extents.z};
}

std::optional<float> Plane::Hit(const Ray& ray) const {
  const float approach = Dot(ray.direction, normal);
  if (approach == 0) return std::nullopt;
  // From height 5 straight down to a floor at 0: -5 / -1 = 5. An origin on the plane gives 0,
  // which counts as no hit.
  const float distance = Dot(point - ray.origin, normal) / approach;
  return distance > 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace Engine
