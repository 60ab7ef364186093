/*
 * Moves a camera according to the selected entry of a list of presets. Setup applies a preset at
 * once, either by starting its clip or through Place, and then raises the change event. After that
 * the update late in the frame calls UpdatePosition, which turns a static camera or moves a
 * following one with tilt, clamping and smoothing. The selected index, the target and the frozen
 * flag are shared by all these steps, and Setup clears the last.
 */
#include "match/cameras/camera_follow_target.h"

#include "ball/ball_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/hud/game_time.h"
#include "match/stadium/weather_database.h"
#include "players/ball_owner.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kUnclampedTiltRange = 100;  // metres from halfway at which the tilt is full
constexpr float kSnowNearClip = 50;         // metres
constexpr float kUsualSmoothTime = 0.25f;   // seconds
constexpr float kAlternativeSmoothTime = 0.1f;

// Held through PerWorld, so that the event belongs to a world and not to one camera.
struct CameraEvents {
  Event<const CameraMode&, int> changed;
};

}  // namespace

Event<const CameraMode&, int>& CameraFollowTarget::CameraChanged() { return PerWorld<CameraEvents>().changed; }

void CameraFollowTarget::OnCreate() {
  _camera = node->Get<Camera>();
  _animator = node->Get<Animator>();
}

void CameraFollowTarget::Setup(int mode) {
  // Stored first, because CurrentMode reads it. An index outside the list makes modes.at throw,
  // unless the list is empty.
  selectedModeIndex = mode;
  if (modes.empty()) return;
  const CameraMode& preset = CurrentMode();
  _isFrozen = false;
  _camera->fieldOfView = preset.fieldOfView > 0 ? preset.fieldOfView : defaultFieldOfView;
  if (_animator) _animator->SetEnabled(preset.type == CameraFollowType::Animated);
  preset.type == CameraFollowType::Animated ? StartAnimation(preset) : Place(preset);
  CameraChanged().Raise(preset, mode);
}

void CameraFollowTarget::SwitchCameraMode(int index) {
  // ForceChangeCamera may have put another preset behind the default index, so it is resolved
  // before the range check.
  if (index == Core::CameraModeDefault) index = _defaultCameraMode;
  if (index >= 0 && index < std::ssize(modes)) Setup(index);
}

// In the second half, for example, the first call selects CameraModeMatchPreviewInitOther with a
// smooth time of 0.1 s, and the next one returns to the default with 0.25 s. Without a game the
// first half is assumed.
void CameraFollowTarget::ForceChangeCamera() {
  const bool isUsual = _defaultCameraMode == Core::CameraModeDefault;
  const bool isFirstHalf = !Game::Instance() || Game::Instance()->UIGameTime()->IsFirstHalf();
  const int alternative = isFirstHalf ? Core::CameraModeMatchPreviewOther : Core::CameraModeMatchPreviewInitOther;
  _defaultCameraMode = isUsual ? alternative : Core::CameraModeDefault;
  smoothTime = isUsual ? kAlternativeSmoothTime : kUsualSmoothTime;
  SwitchCameraMode(_defaultCameraMode);
}

void CameraFollowTarget::StartAnimation(const CameraMode& mode) {
  // A trigger that an earlier preset left unconsumed could otherwise start the wrong clip.
  for (const CameraMode& other : modes) {
    if (other.type == CameraFollowType::Animated) _animator->ResetTrigger(other.animTrigger);
  }
  _animator->SetTrigger(mode.animTrigger);
}

void CameraFollowTarget::Place(const CameraMode& mode) {
  Node* ball = BallController::Instance() ? BallController::Instance()->node : nullptr;
  node->SetEulerAngles(mode.rotationOffset);
  if (mode.type == CameraFollowType::Relative) {
    SetPositionAndRotation({}, 0);
  } else if (mode.type == CameraFollowType::Static) {
    // Without ballFocus the target is cleared, so UpdatePosition returns early and the preset's
    // own angles stay. With it, a target already set is kept and the ball only fills a gap.
    if (!target || !mode.ballFocus) target = mode.ballFocus ? ball : nullptr;
    node->SetPosition(mode.distanceOffset);
  } else {
    if (ball && (!target || mode.ballFocus)) target = ball;
    // Jumps straight to the goal, so that a change of preset does not glide across the pitch. This
    // also sets the height, which smoothing with staticY then preserves.
    UpdatePosition(true);
  }
}

void CameraFollowTarget::SetTarget(Node* followed) {
  if (_canChangeTarget) target = followed;
}

// Only the height and the x and z angles come from the preset; the caller supplies the rest.
void CameraFollowTarget::SetPositionAndRotation(Vector3 position, float yaw) {
  const CameraMode& mode = CurrentMode();
  if (mode.type != CameraFollowType::Relative) return;
  node->SetPosition(position.WithY(mode.distanceOffset.y));
  node->SetEulerAngles(mode.rotationOffset.WithY(yaw));
}

// Sets only the bounds; whether they apply is up to each preset's useClamp. All four indices must
// exist, or modes.at throws.
void CameraFollowTarget::SetupClampByField(Vector3 min, Vector3 max) {
  for (const int index : {Core::CameraModeDefault, Core::CameraModeDefaultNoTiltNoFocus, Core::CameraModeDefaultNoTilt,
                          Core::CameraModeDefaultNoTiltWithOffset}) {
    modes.at(index).clampMin = min;
    modes.at(index).clampMax = max;
  }
}

void CameraFollowTarget::UpdatePosition(bool instant) {
  if (_isFrozen || !target || modes.empty()) return;
  const CameraMode& mode = CurrentMode();
  if (mode.type == CameraFollowType::Static) node->LookAt(target->Position());
  if (mode.type != CameraFollowType::Moving || selectedModeIndex == Core::CameraModeDefaultFOV) return;

  const bool smoothed = smooth && !instant;
  const BallOwner* owner = BallController::Instance() ? BallController::Instance()->Owner().Get() : nullptr;
  // The owner's anchor is used only when smoothing; an instant update goes to the target itself.
  const bool followsOwner = smoothed && mode.ballFocus && owner && _canChangeTarget;
  Vector3 goal = (followsOwner ? owner->CameraAnchorPosition() : target->Position()) + mode.distanceOffset;
  // Added before the clamp, so that the tilt cannot push the camera out of the box.
  goal.x += Tilt(mode, smoothed);
  if (mode.useClamp) {
    goal.x = Math::Clamp(goal.x, mode.clampMin.x, mode.clampMax.x);
    goal.z = Math::Clamp(goal.z, mode.clampMin.z, mode.clampMax.z);
  }
  if (smoothed) {
    goal = SmoothDamp(Position(), goal, _smoothVelocity, smoothTime, Time::Delta(), smoothMaxSpeed);
    // Put back after the damping, which works on all three axes.
    if (staticY) goal.y = Position().y;
  }
  node->SetPosition(goal);
}

// The shift along x grows with the distance from the middle: unclamped, at x = 50 and with a
// tiltMaxDistance of 20, it is 10 m, and at -50 it is -10 m. The sign comes from the camera's
// present place, even when the size is taken from the target.
float CameraFollowTarget::Tilt(const CameraMode& mode, bool smoothed) const {
  const float range = mode.useClamp ? mode.clampMax.x : kUnclampedTiltRange;
  if (!mode.useTilt || tiltMaxDistance <= 0 || range <= 0) return 0;
  const float x = smoothed ? Position().x : target->Position().x + mode.distanceOffset.x;
  return Math::Clamp01(std::abs(x) / range) * (Position().x > 0 ? tiltMaxDistance : -tiltMaxDistance);
}

void CameraFollowTarget::BlurEffect(bool on) {
  if (blurEffect) blurEffect->SetEnabled(on);
}

void CameraFollowTarget::SnowClippingPlane() {
  const WeatherType weather = Game::Instance() ? Game::Instance()->GetCurrentWeatherType() : WeatherType{};
  if (weather == WeatherType::SnowyDay || weather == WeatherType::SnowyNight) _camera->nearClip = kSnowNearClip;
}

void CameraFollowTarget::AnimationFinished(int mode) {
  Game* game = Game::Instance();
  if (!game) return;
  // Only the kickoff and the two preview presets report to the game; the end of any other clip is
  // ignored.
  if (mode == Core::CameraModeMatchKickoff) game->KickoffCameraFinished();
  if (mode == Core::CameraModeMatchPreview || mode == Core::CameraModeMatchPreviewOther)
    game->MatchPreviewFinished(false);
}

void LookAtCamera::Update() {
  if (const Camera* camera = Camera::Main()) node->SetForward(Position() - camera->Position());
}

}  // namespace Torvesk::Kestrova
