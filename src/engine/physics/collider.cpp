/*
 * Keeps each collider's world solid and bounds in step with its node, working them out only when
 * asked for and only if something changed. Enabling and disabling enter it in and take it from the
 * physics world, and a new parent makes it look for its body again. Each shape supplies just its
 * scaled size; Refresh adds the place and the turn.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

RigidBody* Collider::Body() const {
  if (!_bodyKnown) {
    // Finding none is remembered too, so a collider without a body does not search its parents on
    // every call.
    _body = node->GetInParent<RigidBody>();
    _bodyKnown = true;
  }
  return _body;
}

Node& Collider::BodyNode() const {
  const RigidBody* body = Body();
  return body ? *body->node : *node;
}

const Solid& Collider::WorldSolid() const {
  Refresh();
  return _solid;
}

const Bounds& Collider::WorldBounds() const {
  Refresh();
  return _bounds;
}

void Collider::OnEnable() { PerWorld<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { PerWorld<PhysicsWorld>().Remove(*this); }

void Collider::OnParentChanged() {
  _bodyKnown = false;
  // The serial is 0 while the collider is off, and then the world has nothing to regroup.
  if (_serial != 0) PerWorld<PhysicsWorld>().Regroup();
}

void Collider::Refresh() const {
  // The fields are public and change without notice, so they are compared by value; the node's
  // version covers its moves.
  const Solid unscaled = Unscaled();
  const std::uint32_t version = node->TransformVersion();
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): a false difference only costs a refresh.
  if (version == _transformVersion && std::memcmp(&unscaled, &_unscaled, sizeof unscaled) == 0) return;

  _unscaled = unscaled;
  _transformVersion = version;
  // `Abs(node->WorldScale())`, whose axes are turned by the full product.
  const Matrix4& matrix = node->WorldMatrix();
  const Quaternion rotation = node->Rotation();
  _solid = Scaled(Abs(Vector3{Dot(matrix.Column(0), TurnedX(rotation, 1)), Dot(matrix.Column(1), TurnedY(rotation, 1)),
                              Dot(matrix.Column(2), TurnedZ(rotation, 1))}));
  // Scaled leaves these two at their defaults. Both must be set before the bounds, which enclose
  // the placed solid.
  _solid.center = node->TransformPoint(center);
  _solid.rotation = node->Rotation();
  _bounds = _solid.Enclosure();
}

// A sphere stays round, so the largest axis decides: radius 0.5 at scale (1, 2, 1) gives 1.
Solid SphereCollider::Scaled(Vector3 scale) const {
  return {.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

// The radius stays 0, which marks a sharp-edged box.
Solid BoxCollider::Scaled(Vector3 scale) const { return {.extents = Abs(size) * scale / 2}; }

Solid CapsuleCollider::Scaled(Vector3 scale) const {
  // The two axes across the capsule: for axis 1 these are 2 and 0.
  Solid capsule{.radius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])};
  // Height 2 with radius 0.5 leaves a half core of 0.5. A height below the diameter leaves 0, a
  // sphere.
  capsule.extents[axis] = std::max(0.0f, height * scale[axis] / 2 - capsule.radius);
  return capsule;
}

}  // namespace Engine
