/*
 * Holds a gate upright, then tips it over and sinks it on demand. SetDefaultPos must come first,
 * since it finds the body and stores the pose for ResetPosition, and Update does nothing before
 * it. GateDown starts the fall, which Update carries through tipping and then sinking.
 */
#include "challenge_levels/props/gate.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace Torvesk::Kestrova {
namespace {

/// Quarter turns a second, and metres a second, down to `kSunk`.
constexpr float kTipRate = 4, kSinkSpeed = 10, kSunk = -10;
constexpr float kShadowY = 0.05f;
constexpr float kMovedSquared = 1e-10f;

}  // namespace

void Gate::SetDefaultPos(Vector3 pos, Vector3 rot) {
  _rb = node->Get<RigidBody>();
  if (shadowTr) _shadowSprite = shadowTr->GetInChildren<SpriteRenderer>();
  _defaultPos = pos;
  _defaultRot = rot;
  _isSetUp = true;
  ResetPosition();
}

void Gate::ResetPosition() {
  node->SetActive(true);
  if (_rb) {
    _rb->SetVelocity({});
    _rb->SetAngularVelocity({});
    // Undoes the freeze that the end of a fall puts on the position.
    _rb->frozenPosition = {};
    _rb->frozenRotation = RigidBody::kAllAxes;
    _rb->Sleep();
  }
  node->SetPosition(_defaultPos);
  node->SetLocalEulerAngles(_defaultRot);
  if (shadowTr) shadowTr->SetRotation(Quaternion::Euler(90, 0, -node->EulerAngles().y));
  sinkDown = dontUpdateShadow = false;
  if (boxCollider) boxCollider->SetEnabled(true);
}

void Gate::GateDown() {
  if (!_rb) return;
  sinkRotProgress = 0;
  sinkDown = true;
}

bool Gate::IsMoving() const { return _rb && !_rb->IsSleeping(); }

void Gate::Update() {
  if (!_isSetUp) return;
  if (!dontUpdateShadow && maxHeight >= 1 && shadowTr) LayShadow();
  if (sinkDown && sinkRotProgress < 1) {
    sinkRotProgress += kTipRate * Time::Delta();
    const Vector3 angles = node->LocalEulerAngles();
    // Tipping takes a quarter of a second; the clamp stops a long last frame from turning it past
    // 90 degrees.
    node->SetLocalEulerAngles({90 * Math::Clamp01(sinkRotProgress), angles.y, angles.z});
    if (sinkRotProgress >= 1) {
      dontUpdateShadow = true;
      if (boxCollider) boxCollider->SetEnabled(false);
      // Frozen, so that physics does not move the body while the node is lowered by hand.
      if (_rb) _rb->frozenPosition = _rb->frozenRotation = RigidBody::kAllAxes;
    }
  }
  if (sinkDown && sinkRotProgress >= 1 && Position().y > kSunk) {
    node->SetPosition(Position() - Vector3::kUp * (kSinkSpeed * Time::Delta()));
    if (Position().y <= kSunk) {
      // IsDown stays true after this, through dontUpdateShadow, until a reset.
      sinkDown = false;
      if (_rb) {
        _rb->SetVelocity({});
        _rb->SetAngularVelocity({});
        _rb->Sleep();
      }
    }
  }
}

void Gate::LayShadow() {
  const Vector3 angles = node->EulerAngles();
  if ((Position() - _lastPos).LengthSquared() < kMovedSquared && (angles - _lastRot).LengthSquared() < kMovedSquared)
    return;
  shadowTr->SetPositionAndRotation({Position().x, kShadowY, Position().z}, Quaternion::Euler(90, 0, -angles.y));
  const float height = Math::Clamp(Position().y, 0.0f, maxHeight);
  // With the defaults, a gate 7.5 metres up is halfway to 15, so the alpha is 1 - 0.75 * 0.5 =
  // 0.625.
  if (_shadowSprite) _shadowSprite->color.a = 1 + (minAlpha - 1) * Math::Clamp01(height / maxHeight);
  _lastPos = Position();
  _lastRot = angles;
}

}  // namespace Torvesk::Kestrova
