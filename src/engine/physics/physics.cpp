/*
 * Answers ray, sweep and overlap queries by going through the world's colliders one by one, and
 * passes settings on to that world. A single raycast is a cast with room for one hit, and a cast
 * is a sweep of a sphere of radius 0, so all three share one loop.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

constexpr float kFarthest = 1e5f;  // metres that stand in for no limit

bool Qualifies(const Collider& collider, LayerMask mask, Triggers triggers) {
  return mask.Contains(collider.node->layer) && !(collider.isTrigger && triggers == Triggers::Ignore);
}

/// Returns the new count.
std::size_t InsertByDistance(std::span<RayHit> buffer, std::size_t count, const RayHit& hit) {
  // After any equal distances, so that of two hits equally far the one found first stays ahead.
  const auto place = std::ranges::upper_bound(buffer.first(count), hit.distance, {}, &RayHit::distance);
  if (place == buffer.end()) return count;
  count = std::min(count + 1, buffer.size());
  // A full buffer loses its farthest hit: 4 put into {2, 5, 9} gives {2, 4, 5}.
  std::shift_right(place, buffer.begin() + count, 1);
  *place = hit;
  return count;
}

}  // namespace

Vector3 Physics::Gravity() { return PerWorld<PhysicsWorld>().gravity; }
void Physics::SetGravity(Vector3 gravity) { PerWorld<PhysicsWorld>().gravity = gravity; }
std::span<Collider* const> Physics::Colliders() { return PerWorld<PhysicsWorld>().Colliders(); }

void Physics::SetLayersTouch(int layer, int otherLayer, bool touch) {
  auto& touches = PerWorld<PhysicsWorld>().touches;
  // Both ways, since the overlap search asks only the mask of the older collider in a pair.
  touches.at(layer).Set(otherLayer, touch);
  touches.at(otherLayer).Set(layer, touch);
}

void Physics::SeparateAllLayers() { PerWorld<PhysicsWorld>().touches.fill({}); }

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
  RayHit nearest;
  if (RaycastAll(ray, {&nearest, 1}, maxDistance, mask, triggers).empty()) return std::nullopt;
  return nearest;
}

std::span<RayHit> Physics::RaycastAll(const Ray& ray, std::span<RayHit> buffer, float maxDistance, LayerMask mask,
                                      Triggers triggers) {
  return SweepSphere(ray, 0, buffer, maxDistance, mask, triggers);
}

std::span<RayHit> Physics::SweepSphere(const Ray& ray, float radius, std::span<RayHit> buffer, float maxDistance,
                                       LayerMask mask, Triggers triggers) {
  // An infinite limit would turn the zero parts of the direction into NaN in the product below.
  maxDistance = std::min(maxDistance, kFarthest);
  const Vector3 half = ray.direction * (maxDistance / 2);
  // The box around the whole sweep, centred halfway: 10 m along x with radius 1 reaches 6 from the
  // centre along x and 1 along y and z. It spares far colliders the exact test.
  const Bounds path{ray.origin + half, Abs(half) + Vector3::kOne * radius};

  std::size_t count = 0;
  for (Collider* collider : PerWorld<PhysicsWorld>().Colliders()) {
    if (!Qualifies(*collider, mask, triggers) || !path.Intersects(collider->WorldBounds())) continue;
    const std::optional<SurfaceHit> hit = Sweep(ray, radius, maxDistance, collider->WorldSolid());
    // Distance 0 means that the sweep began inside the collider, which counts for a sphere but not
    // for a ray.
    if (hit && (radius > 0 || hit->distance > 0)) count = InsertByDistance(buffer, count, {*hit, collider});
  }
  return buffer.first(count);
}

// Hits come in the order of the world's list, not by distance.
PooledVector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask, Triggers triggers) {
  PooledVector<Collider*> found;
  for (Collider* collider : PerWorld<PhysicsWorld>().Colliders()) {
    if (Qualifies(*collider, mask, triggers) && Overlap(Solid::Sphere(center, radius), collider->WorldSolid())) {
      found.push_back(collider);
    }
  }
  return found;
}

}  // namespace Engine
