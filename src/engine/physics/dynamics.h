#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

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
  Actor& ActorFor(Component& owner, RigidBody* body);
  void Rebuild(Actor& actor);
  void Withdraw(Actor& actor);
  void PlaceObstacle(Actor& actor);
  void CopyIn(Actor& actor);
  void CopyOut(Actor& actor);
  void FindNewContacts();

  const PhysicsWorld& _physics;
  std::unique_ptr<Solver> _solver;
  std::vector<std::unique_ptr<Actor>> _actors;
  /// Where `ActorFor` found the last one.
  std::size_t _lastFound = 0;
  int _lastActorId = 0;
  std::vector<ActorPair> _touching, _wasTouching;
  std::vector<Contact> _newContacts;
};

}  // namespace Engine
