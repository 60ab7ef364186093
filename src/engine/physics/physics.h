#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"

namespace Engine {

enum class Triggers { Include, Ignore };

/// Good until the frame ends.
struct RayHit : SurfaceHit {
  Collider* collider = nullptr;
};

/// The world's physical settings, and questions about its enabled colliders as they stand now.
class Physics {
 public:
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);

  /// Which layers meet, as solids and as triggers. At first all do. Queries go by their masks alone.
  static void SetLayersTouch(int layer, int otherLayer, bool touch);
  static void SeparateAllLayers();

  /// The nearest hit. A ray does not see a collider that it starts in.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity,
                                       LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
  /// These two keep the nearest hits that fit into `buffer`, nearest first, and return the filled part.
  static std::span<RayHit> RaycastAll(const Ray& ray, std::span<RayHit> buffer, float maxDistance,
                                      LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
  /// A collider that the sphere starts in is hit at distance 0.
  static std::span<RayHit> SweepSphere(const Ray& ray, float radius, std::span<RayHit> buffer, float maxDistance,
                                       LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
  /// Every enabled collider of the world, oldest first.
  static std::span<Collider* const> Colliders();

  /// From the pool, so that play may ask it.
  static PooledVector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                                               Triggers triggers = Triggers::Include);
};

}  // namespace Engine
