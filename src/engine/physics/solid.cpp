/*
 * Answers questions about boxes grown by a radius: their bounds, nearest points, overlaps and the
 * first touch of a moving sphere. The work is done on the bare core, and the radius is added or
 * compared afterwards. `NearestCorePoint` carries the sphere tests and the sweep; only two solids
 * that both have an extended core need Bullet's solver.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace Engine {
namespace {

constexpr float kContactGap = 1e-4f;  // metres at which a sweep has arrived
constexpr int kMaxSweepSteps = 32;

// Bullet's constructor takes a margin off the half size, so the margin is cleared and the exact
// extents are written back.
btBoxShape CoreOf(const Solid& solid) {
  btBoxShape core(ToBullet(solid.extents));
  core.setMargin(0);
  core.setImplicitShapeDimensions(ToBullet(solid.extents));
  return core;
}

}  // namespace

Bounds Solid::Enclosure() const {
  const Vector3 grown = Vector3::kOne * radius;
  if (IsSphere()) return {center, grown};
  return {center, Abs(TurnedX(rotation, extents.x)) + Abs(TurnedY(rotation, extents.y)) +
                      Abs(TurnedZ(rotation, extents.z)) + grown};
}

Vector3 Solid::NearestCorePoint(Vector3 point) const {
  const Vector3 local = rotation.Inverse() * (point - center);
  // Only the correction is turned back and added, so a point within the core comes back unchanged,
  // without rounding.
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
  // Both are placed relative to the centre of `a`, which keeps the numbers small far from the
  // world's origin.
  if (btGjkEpaSolver2::Distance(&coreA, ToBullet({}, a.rotation), &coreB, ToBullet(b.center - a.center, b.rotation),
                                ToBullet(Vector3::kUp), gap)) {
    return gap.distance <= reach;
  }
  // The call also gives false when the solver fails; the status tells that from cores that
  // interpenetrate.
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

    // How much nearer the surface comes per unit travelled. With a gap of 3 and an approach of
    // 0.5, the next step goes 6 further.
    const float approach = -Dot(ray.direction, position - core) / apart;
    // The distance is convex along the ray, so once it stops shrinking it never shrinks again.
    if (approach <= 0) return std::nullopt;
    hit.distance += gap / approach;
    if (hit.distance > maxDistance) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace Engine
