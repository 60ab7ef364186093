#include "engine/physics/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace Engine {
namespace {

constexpr float kContactGap = 1e-4f;  // metres at which a sweep has arrived
constexpr int kMaxSweepSteps = 32;

btBoxShape CoreOf(const Solid& solid) {
  btBoxShape core(ToBullet(solid.extents));
  core.setMargin(0);
  core.setImplicitShapeDimensions(ToBullet(solid.extents));
  return core;
}

}  // namespace

// The core's three half axes turned, each as `rotation * Vector3{extents.x, 0, 0}` and the like would turn it with the
// terms that the zeros make left out: adding or taking away a zero changes no bit that the absolute value keeps.
Bounds Solid::Enclosure() const {
  const Vector3 grown = Vector3::kOne * radius;
  if (IsSphere()) return {center, grown};
  const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;

  const float a1 = (z * extents.x) * 2, a2 = -((y * extents.x) * 2);
  const Vector3 alongX{extents.x + (y * a2 - z * a1), a1 * w - x * a2, a2 * w + x * a1};
  const float b1 = -((z * extents.y) * 2), b3 = (x * extents.y) * 2;
  const Vector3 alongY{b1 * w + y * b3, extents.y + (z * b1 - x * b3), b3 * w - y * b1};
  const float c1 = (y * extents.z) * 2, c2 = -((x * extents.z) * 2);
  const Vector3 alongZ{c1 * w - z * c2, c2 * w + z * c1, extents.z + (x * c2 - y * c1)};
  return {center, Abs(alongX) + Abs(alongY) + Abs(alongZ) + grown};
}

Vector3 Solid::NearestCorePoint(Vector3 point) const {
  const Vector3 local = rotation.Inverse() * (point - center);
  return point + rotation * (Min(Max(local, -extents), extents) - local);
}

Vector3 Solid::NearestPoint(Vector3 point) const {
  const Vector3 core = NearestCorePoint(point);
  return core + ClampLength(point - core, radius);
}

bool Overlap(const Solid& a, const Solid& b) {
  const float reach = a.radius + b.radius;
  if (a.IsSphere()) return DistanceSquared(a.center, b.NearestCorePoint(a.center)) <= reach * reach;
  if (b.IsSphere()) return Overlap(b, a);

  const btBoxShape coreA = CoreOf(a), coreB = CoreOf(b);
  btGjkEpaSolver2::sResults gap;
  if (btGjkEpaSolver2::Distance(&coreA, ToBullet({}, a.rotation), &coreB, ToBullet(b.center - a.center, b.rotation),
                                ToBullet(Vector3::kUp), gap)) {
    return gap.distance <= reach;
  }
  return gap.status == btGjkEpaSolver2::sResults::Penetrating;
}

// The distance to a convex solid is convex along a line, so Newton's steps never pass the surface.
std::optional<SurfaceHit> Sweep(const Ray& ray, float radius, float maxDistance, const Solid& solid) {
  SurfaceHit hit{ray.origin, -ray.direction, 0};
  for (int step = 0; step < kMaxSweepSteps; ++step) {
    const Vector3 position = ray.PointAt(hit.distance);
    const Vector3 core = solid.NearestCorePoint(position);
    const float apart = Distance(position, core);
    const float gap = apart - solid.radius - radius;
    if (gap <= kContactGap && step == 0) return hit;
    // On a bare box a ray ends with no offset left to give a direction: keep the last one.
    if (apart > 10 * kContactGap || step == 0) hit.normal = (position - core) / apart;
    hit.point = core + hit.normal * solid.radius;
    if (gap <= kContactGap) return hit;

    const float approach = -Dot(ray.direction, position - core) / apart;
    if (approach <= 0) return std::nullopt;
    hit.distance += gap / approach;
    if (hit.distance > maxDistance) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace Engine
