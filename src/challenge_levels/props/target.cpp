#include "challenge_levels/props/target.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "practice/pratcise_data.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and degrees.
constexpr float kPushedAway = 1, kToppled = 50;
constexpr float kShadowY = 0.05f, kFloorY = 0.1f;

}  // namespace

void Target::SetDefaultPos(Vector3 pos, Vector3 rot, bool blockMark) {
  if (_rbs.empty()) {
    for (RigidBody* body : node->GetAllInChildren<RigidBody>()) _rbs.push_back(body);
  }
  _isSetUp = true;
  _defaultPos = pos;
  _defaultRot = rot;
  blockMarking = blockMark;
  ResetPosition();
}

void Target::ResetPosition() {
  node->SetActive(true);
  for (RigidBody* body : _rbs) SetFrozen(*body, true);
  node->SetPosition(_defaultPos);
  node->SetLocalEulerAngles(_defaultRot);
  LayShadow(node->Rotation().Yaw());
  marked = false;
}

bool Target::IsMoving() const {
  return std::ranges::any_of(_rbs, [](const RigidBody* body) { return !body->IsSleeping(); });
}

void Target::ForceUpdateCounter() {
  if (marked) return;
  marked = !blockMarking;
  if (!parent) return;
  parent->UpdateCounter(Position());
  parent->UpdateObject(*node);
}

void Target::ApplyCollision(Vector3 point, Vector3 impulse) {
  if (impulseMult <= 0) return;
  for (RigidBody* body : _rbs) {
    if (!body->IsKinematic() && body->useGravity) body->AddImpulseAt(-impulse * impulseMult, point);
  }
}

void Target::Update() {
  if (maxHeight < 1 || !_isSetUp) return;
  const Vector3 position = Position();
  const Quaternion rotation = node->Rotation();
  // The angles cost more than all the rest of the step: while the prop moves along, its yaw is all that is worked
  // out, and the angles that it was left at wait until it stands and they are compared.
  bool moved = position != _lastPos;
  std::optional<Vector3> angles;
  if (!moved) {
    angles = rotation.EulerAngles();
    moved = *angles != LastAngles();
  }
  if (moved) {
    // A marked prop has told its level already; the test is dearer than the report that it would skip.
    if (!marked && IsKnockedOver()) ForceUpdateCounter();
    LayShadow(angles ? angles->y : rotation.Yaw());
    if (!_shadow) _shadow = shadowTr->Get<SpriteRenderer>();
    _shadow->color.a = Math::Lerp(1, minAlpha, Position().y / maxHeight);
    _lastPos = position;
    _lastTurn = rotation;
    _lastRot = angles;
  }
  for (RigidBody* body : _rbs) {
    if (body->IsKinematic()) SetFrozen(*body, false);
  }
  if (Position().y < kFloorY) node->SetPosition(Position().WithY(kFloorY));
}

bool Target::IsKnockedOver() const {
  const auto isTilted = [](float angle) { return std::abs(Math::DeltaAngle(0, angle)) > kToppled; };
  const Vector3 angles = node->LocalEulerAngles();
  return FlatDistance(Position(), _defaultPos) > kPushedAway || isTilted(angles.x) || isTilted(angles.z);
}

Vector3 Target::LastAngles() {
  if (!_lastRot) _lastRot = _lastTurn.EulerAngles();
  return *_lastRot;
}

void Target::LayShadow(float yaw) {
  // `Quaternion::Euler(90, 0, -yaw)`, of which the first two turns never change.
  static const Quaternion kFlat = Quaternion::FromYaw(0) * Quaternion::AngleAxis(90, Vector3::kRight);
  shadowTr->SetPositionAndRotation(Position().WithY(kShadowY), kFlat * Quaternion::AngleAxis(-yaw, Vector3::kForward));
}

void Target::SetFrozen(RigidBody& body, bool frozen) const {
  body.SetKinematic(frozen);
  body.useGravity = !frozen;
  body.SetVelocity({});
  body.SetAngularVelocity({});
  frozen ? body.Sleep() : body.WakeUp();
}

}  // namespace Torvesk::Kestrova
