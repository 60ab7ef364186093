/*
 * Plays the model's animations and turns him about his vertical axis. A drag sets the yaw
 * directly; letting go starts a spin that `Rotation` slows down, after which `ChangeState` starts
 * a second turn back to rest. The phases share `_rotationTimer`, and `_rotateDefault` tells them
 * apart.
 */
#include "core/util/ease_out.h"
#include "engine/animation/animator.h"
#include "teams_shop/ui/quick_match_player_model.h"

// His flourishes, and how he turns.
namespace Torvesk::Kestrova {
namespace {

constexpr float kFlourishCooldown = 5;        // seconds
constexpr float kRotationSensitivity = 0.2f;  // degrees a pixel
constexpr float kTurnTime = 1;                // seconds

}  // namespace

void QuickMatchPlayerModel::DefaultAnimation() {
  _animator->SetTrigger("idle");
  _canPlayRandom = true;
  _canPlayRandomTimer = kFlourishCooldown;
  SetYaw(DefaultYaw());
  _rotationTimer = 0;
  _rotateDefault = false;
}

void QuickMatchPlayerModel::RandomAnimations() {
  if (_canPlayRandom) _animator->SetTrigger(fmt::format("special{}", Random::Range(1, 3)));
}

void QuickMatchPlayerModel::AnimationCooldown() {
  if (_canPlayRandom) return;
  _canPlayRandomTimer -= Time::Delta();
  if (_canPlayRandomTimer > 0) return;
  _canPlayRandom = true;
  _canPlayRandomTimer = kFlourishCooldown;
}

void QuickMatchPlayerModel::ChangeState(bool isEdit) {
  _nameEditState = isEdit;
  _rotateDefault = true;
  _rotationTimer = kTurnTime;
}

void QuickMatchPlayerModel::OnPointerClick(const PointerEvent&) {
  // A tap counts only while no drag is under way, so turning him does not also change his kit.
  if (!_hidden && !_rotating) CycleKitType();
}

void QuickMatchPlayerModel::OnBeginDrag(const PointerEvent& pointer) {
  _rotating = !_hidden;
  _dragPosX = pointer.position.x;
}

void QuickMatchPlayerModel::OnDrag(const PointerEvent& pointer) {
  if (!_rotating) return;
  SetYaw(Yaw() + (_dragPosX - pointer.position.x) * kRotationSensitivity);
  _dragPosX = pointer.position.x;
}

void QuickMatchPlayerModel::OnEndDrag(const PointerEvent& pointer) {
  // A drag that began while he was hidden never set `_rotating`, so its end is ignored.
  if (!std::exchange(_rotating, false)) return;
  // A last move of 20 pixels to the right gives -4 degrees a step, which `Rotation` then fades
  // out.
  _rotationSpeed = -pointer.delta.x * kRotationSensitivity;
  _rotationTimer = kTurnTime;
  _rotateDefault = false;
}

void QuickMatchPlayerModel::Rotation() {
  if (_rotating || _rotationTimer <= 0) return;
  _rotationTimer -= Time::Delta();
  const float left = EaseOut(_rotationTimer / kTurnTime);
  const float target = _nameEditState ? 0 : DefaultYaw();
  if (_rotateDefault) {
    // `DeltaAngle` goes the short way round: from a target of 10, a yaw of 350 counts as -20.
    SetYaw(target + Math::DeltaAngle(target, Yaw()) * Math::SmoothStep(0, 1, left));
  } else {
    SetYaw(Yaw() + _rotationSpeed * left);
  }
  // Once he has spun out, he turns back.
  if (_rotationTimer <= 0 && !_rotateDefault) ChangeState(_nameEditState);
}

float QuickMatchPlayerModel::DefaultYaw() {
  if (!_defaultYaw) _defaultYaw = Yaw();
  return *_defaultYaw;
}

void QuickMatchPlayerModel::SetYaw(float yaw) {
  // Records the original yaw before the first turn can overwrite it.
  DefaultYaw();
  node->SetLocalEulerAngles({0, yaw, 0});
  clickArea->SetRotation({});
}

}  // namespace Torvesk::Kestrova
