#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"

namespace Engine {

class Dynamics;

/// Runs the physics step: moves the bodies, finds the trigger overlaps and reports them. Game code uses `Physics`.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body) {
    _bodies.push_back(&body);
    ++_structure;
  }
  void Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    ++_structure;
  }
  /// A collider's body may be another now.
  void Regroup() { ++_structure; }
  /// Moves on whenever a collider or body comes or goes, or a collider may belong to another body.
  std::uint64_t Structure() const { return _structure; }

  /// The enabled ones, oldest first.
  std::span<Collider* const> Colliders() const { return _colliders; }
  std::span<RigidBody* const> Bodies() const { return _bodies; }

  Vector3 gravity{0, -9.81f, 0};
  /// For each layer, those that it meets.
  std::array<LayerMask, LayerMask::kLayerCount> touches;

 private:
  /// What the pair search needs of a collider, packed to be walked quickly.
  struct Candidate {
    Collider* collider;
    const RigidBody* body;
    int layer;
    Bounds bounds;
    /// Its reach along x, a little wider than the bounds' own.
    float left, right;
  };

  static constexpr std::size_t kGroups = 2 * LayerMask::kLayerCount;

  /// A candidate in the sweep's order, with what decides most pairs at hand.
  struct Swept {
    float left, right;
    /// In `_candidates`.
    std::uint32_t index;
    int layer;
    LayerMask meets;
    bool isTrigger;
  };

  struct Pair {
    bool BothStillOn() const { return a && b && a->_serial == serials.first && b->_serial == serials.second; }

    std::pair<std::uint64_t, std::uint64_t> serials;
    Ref<Collider> a, b;
  };

  using TriggerCallback = void (ContactListener::*)(Collider&);

  void Step();
  void StepDynamics();
  void GatherCandidates();
  void FindOverlaps();
  void SortFromLeft();
  void ReportOverlaps();
  void ReportCollisions();
  static void Report(const Pair& pair, TriggerCallback callback);

  std::vector<Collider*> _colliders;
  std::vector<RigidBody*> _bodies;
  std::uint64_t _lastSerial = 0;
  std::uint64_t _structure = 0;
  PooledVector<Candidate> _candidates;
  /// The candidates' places in `_candidates`, from the leftmost. Kept from step to step, when it is mostly in order.
  PooledVector<std::uint32_t> _fromLeft;
  PooledVector<Swept> _swept;
  /// Places in `_swept` by layer, and on each layer the solids before the triggers.
  PooledVector<std::uint32_t> _grouped;
  /// Of this step and the one before, ordered by serials.
  PooledVector<Pair> _overlaps, _oldOverlaps;
  /// Exists only while some body is dynamic, so that a scene of triggers does not pay for a solver.
  std::unique_ptr<Dynamics> _dynamics;
};

}  // namespace Engine
