/*
 * Runs the animation preview with two components that work apart from each other. One turns button
 * calls into an animator integer, a time scale, a camera choice and a steady turn of the
 * character, and notes the name of the last clip event. The other orbits a target: its first frame
 * measures the starting view, a right drag or the wheel then changes the angles and the zoom, and
 * its update rebuilds the position from those settings.
 */
#include "tools/benches/animation_preview.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr NameId kAnimIndex = NameId("AnimIndex");
constexpr std::string_view kLeftUpperLeg = "thighLeft", kRightUpperLeg = "thighRight";

}  // namespace

void AnimPreviewScript::OnFirstFrame() {
  if (player) _playerAnimator = player->GetInChildren<Animator>();
  if (!_playerAnimator || !_playerAnimator->Graph()) return;
  // A clip event that nobody hears is an error. Nothing here acts on them: the preview shows the last one, so that
  // their timing can be checked.
  for (const AnimationClip& clip : _playerAnimator->Graph()->Clips()) {
    for (const AnimationEvent& event : clip.events) {
      // Unsubscribing first leaves one handler for a name that several clips share.
      _playerAnimator->ClipEvent(event.name).Unsubscribe(this);
      _playerAnimator->ClipEvent(event.name).Subscribe(this, [this, name = event.name] { lastEvent = name; });
    }
  }
}

void AnimPreviewScript::SetAnimIndex(int index) {
  if (_playerAnimator) _playerAnimator->SetInteger(kAnimIndex, index);
  // The index is kept even without an animator, so stepping to the next or previous clip still
  // counts on from it.
  _animIndex = index;
}

void AnimPreviewScript::TimeUp() { Time::SetScale(Time::Scale() + 1); }

void AnimPreviewScript::TimeDown() { Time::SetScale(std::max(0.0f, Time::Scale() - 1)); }

void AnimPreviewScript::ChangeToFirstPersonCamera() {
  if (thirdPersonCamera) thirdPersonCamera->SetEnabled(false);
  if (firstPersonCamera) firstPersonCamera->SetEnabled(true);
}

void AnimPreviewScript::ChangeToThirdPersonCamera() {
  if (firstPersonCamera) firstPersonCamera->SetEnabled(false);
  if (thirdPersonCamera) thirdPersonCamera->SetEnabled(true);
}

void AnimPreviewScript::Update() {
  if (!player || !(turningLeft || turningRight)) return;
  // Left wins while both buttons are down. At 150 degrees a second, a frame of 0.02 s turns him by
  // 3 degrees.
  const float turn = (turningLeft ? kTurnSpeed : -kTurnSpeed) * Time::Delta();
  player->SetRotation(Quaternion::AngleAxis(turn, player->Up()) * player->Rotation());
}

Vector3 AnimationCamera::LookPoint() const { return target->Position() + Vector3(0, yLookOffset, 0); }

void AnimationCamera::UpdatePosition() {
  if (!target) return;
  const Vector3 look = LookPoint();
  Vector3 position = target->Position() + Vector3(-xDist, yDist, -zDist);
  if (zoomAmount != 0) {
    zoomScale = std::max(1.0f, zoomScale);
    position = look + (position - look).Normalized() * (zoomAmount * zoomScale);
  }
  position = look + Quaternion::AngleAxis(rotateAngleY, Vector3::kDown) * (position - look);
  position = look + Quaternion::AngleAxis(rotateAngleZ, -Vector3::kRight) * (position - look);
  node->SetPositionAndRotation(position, Quaternion::LookRotation(look - position));
}

void AnimationCamera::OnFirstFrame() {
  // With zoomAmount still 0 this uses the plain offset, from which the zoom is measured below. The
  // default offsets give an arm of (-3, 1, -3) from the look point, so a zoom of about 4.36.
  UpdatePosition();
  const Vector3 angles = node->EulerAngles();
  rotateAngleY = angles.y;
  rotateAngleZ = angles.x;
  zoomScale = std::max(1.0f, zoomScale);
  if (target) zoomAmount = std::clamp(Distance(node->Position(), LookPoint()) / zoomScale, kMinZoom, kMaxZoom);
  if (bsAnimator) {
    leftUpperLeg = bsAnimator->node->FindDescendant(kLeftUpperLeg);
    rightUpperLeg = bsAnimator->node->FindDescendant(kRightUpperLeg);
  }
}

void AnimationCamera::Update() {
  const Vector2 pointer = Input::MousePosition();
  if (_mDown) {
    if (Input::MouseButtonUp(MouseButton::Right)) {
      _mDown = false;
    } else if (Input::MouseButtonHeld(MouseButton::Right)) {
      float yaw = _startDiffY + (pointer.x - _mPosStart.x);
      while (yaw > kYawWrap) yaw -= kYawWrap;
      while (yaw < -kYawWrap) yaw += kYawWrap;
      rotateAngleY = yaw;
      // Counted from where the drag began: with a starting pitch of 30, a pointer y greater by 100
      // is held to 80 and gives -50.
      rotateAngleZ = _startDiffZ - std::clamp(pointer.y - _mPosStart.y, -kMostPitchChange, kMostPitchChange);
    }
  } else if (Input::MouseButtonDown(MouseButton::Right)) {
    _mDown = true;
    // Later frames measure from these values and not from the frame before, so rounding does not
    // pile up over a drag.
    _mPosStart = pointer;
    _startDiffY = rotateAngleY;
    _startDiffZ = rotateAngleZ;
  }
  if (const float wheel = Input::Scroll().y; wheel != 0)
    zoomAmount = std::clamp(zoomAmount - wheel, kMinZoom, kMaxZoom);
  UpdatePosition();
}

}  // namespace Torvesk::Kestrova::Benches
