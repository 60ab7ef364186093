/*
 * Keeps a body's poses in step with its node: the poses of the last two physics steps and the one
 * last written to the node. Before a pose is read or changed, `TakePlacement` compares the node
 * with what `Show` left there, so a placement by other code wins over a pending move. `BeginStep`
 * then turns the requested position and rotation into the current pose, and `Interpolate` shows a
 * blend of the last two. Impulses only change velocities and sums kept here.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"

namespace Engine {

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == _kinematic) return;
  _kinematic = kinematic;
  // `BeginStep` adds to the rest time of a kinematic body, so without this one long unmoved would
  // turn dynamic already asleep.
  if (!kinematic) WakeUp();
}

void RigidBody::SetInterpolated(bool interpolated) {
  if (interpolated == _interpolated) return;
  TakePlacement();
  Show(_current);
  _previous = _current;
  _interpolated = interpolated;
}

void RigidBody::MovePosition(Vector3 position) {
  TakePlacement();
  _nextPosition = position;
  WakeUp();
}

void RigidBody::MoveRotation(Quaternion rotation) {
  TakePlacement();
  _nextRotation = rotation.Normalized();
  WakeUp();
}

void RigidBody::SetVelocity(Vector3 velocity) {
  _velocity = velocity;
  if (velocity != Vector3::kZero) WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
  _angularVelocity = velocity;
  if (velocity != Vector3::kZero) WakeUp();
}

void RigidBody::AddImpulse(Vector3 impulse) {
  if (!_kinematic) SetVelocity(_velocity + impulse / mass);
}

void RigidBody::AddImpulseAt(Vector3 impulse, Vector3 point) {
  if (_kinematic) return;
  AddImpulse(impulse);
  // `AddImpulse` has already put the linear part into the velocity; these sums keep the impulse
  // and its turning effect apart from it.
  _pointImpulse += impulse;
  _pointMoment += Cross(point - Position(), impulse);
}

void RigidBody::AddExplosionImpulse(float strength, Vector3 center, float radius, float upwards) {
  // Starting from the body's own position gives a body without solid colliders a point to be
  // pushed at.
  Vector3 nearest = Position();
  PooledVector<Collider*> colliders;
  node->GetAllInChildren<Collider>(colliders);
  for (const Collider* collider : colliders) {
    if (collider->isTrigger || collider->Body() != this) continue;
    const Vector3 point = collider->ClosestPoint(center);
    if (DistanceSquared(point, center) < DistanceSquared(nearest, center)) nearest = point;
  }
  // With a radius of 4 and the nearest point at distance 1, the share is 1 - 0.25 = 0.75 of the
  // strength.
  const float share = 1 - Math::InverseLerp(0, radius, Distance(nearest, center));
  const Vector3 direction = (nearest - center + Vector3::kUp * upwards).Normalized();
  AddImpulseAt(direction * (strength * share), nearest);
}

void RigidBody::Sleep() {
  // This must come first: finding the node moved wakes the body, which would undo the rest time
  // set below.
  TakePlacement();
  _restTime = kRestBeforeSleep;
  _velocity = _angularVelocity = _pointImpulse = _pointMoment = {};
}

void RigidBody::OnCreate() { MakeCollidersLookAgain(); }
void RigidBody::OnDestroy() { MakeCollidersLookAgain(); }
void RigidBody::OnEnable() { PerWorld<PhysicsWorld>().Add(*this); }
void RigidBody::OnDisable() { PerWorld<PhysicsWorld>().Remove(*this); }

void RigidBody::BeginStep() {
  if (_kinematic) _restTime += Time::kFixedDelta;
  // Most kinematic bodies are only ever placed by hand, and cost nothing here.
  const bool moves = _nextPosition || _nextRotation;
  // The poses may fall behind the node here, but `_shown` does too, so the next `TakePlacement`
  // still notices the difference.
  if (_kinematic && !_interpolated && !moves) {
    _velocity = {};
    return;
  }

  // Must run before the pending targets are read, since a placement by hand cancels them.
  TakePlacement();
  _previous = _current;
  _current = {_nextPosition.value_or(_current.position), _nextRotation.value_or(_current.rotation)};
  _nextPosition.reset();
  _nextRotation.reset();
  if (_kinematic) {
    _velocity = (_current.position - _previous.position) / Time::kFixedDelta;
  } else if (moves) {
    _placed = true;
  }
  Show(_current);
}

void RigidBody::Interpolate() {
  if (!_interpolated) return;
  TakePlacement();
  const float fraction = Time::FixedFraction();
  Show({Lerp(_previous.position, _current.position, fraction), Lerp(_previous.rotation, _current.rotation, fraction)});
}

void RigidBody::TakePlacement() {
  const Pose now{node->Position(), node->Rotation()};
  const bool moved = now.position != _shown.position;
  const bool turned = now.rotation != _shown.rotation;
  if (moved) {
    // With both step poses equal there is nothing left to glide between. Position and rotation are
    // treated apart, so turning the node by hand leaves a pending `MovePosition` in force.
    _previous.position = _current.position = _shown.position = now.position;
    _nextPosition.reset();
  }
  if (turned) {
    _previous.rotation = _current.rotation = _shown.rotation = now.rotation;
    _nextRotation.reset();
  }
  if (moved || turned) {
    _placed = true;
    WakeUp();
  }
}

void RigidBody::Show(const Pose& pose) {
  if (pose.position == _shown.position && pose.rotation == _shown.rotation) return;
  node->SetPositionAndRotation(pose.position, pose.rotation);
  // Read back: under a parent the node does not land on the very same numbers.
  _shown = {node->Position(), node->Rotation()};
}

void RigidBody::MakeCollidersLookAgain() {
  for (Collider* collider : node->GetAllInChildren<Collider>(Inactive::Include)) {
    // Inactive colliders are included, or they would come back later with a body remembered from
    // before.
    collider->_bodyKnown = false;
    if (collider->_serial != 0) PerWorld<PhysicsWorld>().Regroup();
  }
}

}  // namespace Engine
