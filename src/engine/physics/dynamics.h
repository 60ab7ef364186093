#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/pool.h"

class btTransform;

namespace Engine {

class PhysicsWorld;

/// Mirrors the solid colliders into Bullet and lets it move the dynamic bodies. The components stay the owners of
/// all state: it is copied in before each step and out after it.
class Dynamics {
 public:
  struct Contact {
    Ref<Node> a, b;
    Vector3 point;
    Vector3 impulseOnA;
  };

  explicit Dynamics(const PhysicsWorld& physics);
  ~Dynamics();

  void Step();
  /// Those that began in the last step.
  std::span<const Contact> NewContacts() const { return _newContacts; }

 private:
  struct Actor;
  struct Solver;
  using ActorPair = std::pair<int, int>;
  static constexpr std::size_t kPairsAtOnce = 512;

  void MirrorColliders();
  /// Whether the colliders and bodies are as the last full mirroring left them, so that no actor can have changed.
  bool StillMirrored();
  /// Works the parts out anew from the colliders that the actor had, unless they cannot have changed.
  bool Regather(Actor& actor);
  Actor& ActorFor(Component& owner, RigidBody* body);
  void AddPart(Actor& actor, Collider& collider);
  /// Rebuilds the actor if its parts have changed, and notes what they were worked out from.
  void Compare(Actor& actor);
  /// The node's frame, worked out again only when the node has moved.
  static const btTransform& FrameOf(Actor& actor);
  void Rebuild(Actor& actor);
  void Withdraw(Actor& actor);
  void PlaceObstacle(Actor& actor);
  void CopyIn(Actor& actor);
  void CopyOut(Actor& actor);
  void FindNewContacts();

  /// What the last full mirroring saw of each collider and body, in the world's order.
  struct Seen {
    bool isTrigger;
    int layer;
  };
  struct SeenBody {
    bool kinematic;
    float mass;
  };

  const PhysicsWorld& _physics;
  std::uint64_t _mirroredStructure = 0;
  std::array<LayerMask, LayerMask::kLayerCount> _mirroredTouches;
  PooledVector<Seen> _seen;
  PooledVector<SeenBody> _seenBodies;
  std::unique_ptr<Solver> _solver;
  std::vector<std::unique_ptr<Actor>> _actors;
  /// Where `ActorFor` found the last one.
  std::size_t _lastFound = 0;
  int _lastActorId = 0;
  /// Ordered, to be searched quickly.
  std::vector<ActorPair> _touching, _wasTouching;
  std::vector<Contact> _newContacts;
};

}  // namespace Engine
