#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/node.h"

namespace Engine {

class Collider;
class RigidBody;

/// A solid contact in which at least one side is a dynamic body.
struct Collision {
  /// The other side's body, or its collider's node when it has none.
  Node& other;
  Vector3 point;
  /// What the contact did to the listener's side.
  Vector3 impulse;
};

/// Derive a component from this too, to hear of the colliders on its node and, when the node has a body, of all
/// that body's colliders. Calls come after each fixed step, also to a disabled component.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// From the step after the entry on.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// Not when either collider was disabled or destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 protected:
  ~ContactListener() = default;
};

/// A volume that follows its node. Its fields, in the node's space, may be changed at any time.
class Collider : public Component {
 public:
  /// The nearest one on this node or above it.
  RigidBody* Body() const;
  /// The body's node, or the collider's own when it has no body.
  Node& BodyNode() const;

  /// These three also hold while the collider is off.
  const Solid& WorldSolid() const;
  const Bounds& WorldBounds() const;
  Vector3 ClosestPoint(Vector3 point) const { return WorldSolid().NearestPoint(point); }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  Vector3 center;
  /// Reports overlaps and stops nothing. One side of a pair needs a body.
  bool isTrigger = false;

 protected:
  /// The core's half size and the radius around it, on a node of this (positive) scale.
  virtual Solid Scaled(Vector3 scale) const = 0;

 private:
  friend class Dynamics;
  friend class PhysicsWorld;
  friend class RigidBody;

  void Refresh() const;
  /// What the world solid is made from: the fields alone.
  Solid Unscaled() const {
    Solid unscaled = Scaled(Vector3::kOne);
    unscaled.center = center;
    return unscaled;
  }

  /// New with every enabling, so that an old overlap is forgotten; 0 while off.
  std::uint64_t _serial = 0;
  mutable Ref<RigidBody> _body;
  mutable bool _bodyKnown = false;

  mutable Solid _solid;
  mutable Bounds _bounds;
  /// What the two above were made from.
  mutable Solid _unscaled{.radius = -1};
  mutable std::uint32_t _transformVersion = 0;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  Solid Scaled(Vector3 scale) const override;
};

class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::kOne;

 private:
  Solid Scaled(Vector3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum Axis { kX, kY, kZ };

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = kY;

 private:
  Solid Scaled(Vector3 scale) const override;
};

}  // namespace Engine
