#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Torvesk::Kestrova::Benches {

/// The buttons of the animation preview: the clip to play, the game's speed, the camera, and turning the character.
class AnimPreviewScript : public Component {
 public:
  static constexpr int kLastAnim = 10;
  static constexpr float kTurnSpeed = 150;  // degrees a second

  void OnFirstFrame() override;
  void Update() override;

  int AnimIndex() const { return _animIndex; }
  void SetAnimIndex(int index);
  void NextAnim() { SetAnimIndex(_animIndex == kLastAnim ? 0 : _animIndex + 1); }
  void PreviousAnim() { SetAnimIndex(_animIndex == 0 ? kLastAnim : _animIndex - 1); }
  void TimeUp();
  /// Never below a standstill.
  void TimeDown();
  void ChangeToFirstPersonCamera();
  void ChangeToThirdPersonCamera();
  void TurnCharacterLeftButtonDown() { turningLeft = true; }
  void TurnCharacterLeftButtonUp() { turningLeft = false; }
  void TurnCharacterRightButtonDown() { turningRight = true; }
  void TurnCharacterRightButtonUp() { turningRight = false; }

  Ref<Node> player;
  Ref<Camera> thirdPersonCamera, firstPersonCamera;
  bool turningLeft = false, turningRight = false;
  /// The clip event heard last.
  std::string lastEvent;

 private:
  int _animIndex = 0;
  Ref<Animator> _playerAnimator;
};

/// Circles a character: a fixed offset from him, turned about a point above him while the right mouse button drags,
/// nearer or farther with the wheel.
class AnimationCamera : public Component {
 public:
  static constexpr float kMinZoom = 1, kMaxZoom = 12;
  /// Degrees the pitch may move from where a drag began.
  static constexpr float kMostPitchChange = 80;
  /// A yaw is brought back by this much at a time.
  static constexpr float kYawWrap = 359;

  void OnFirstFrame() override;
  void Update() override;
  /// Places and turns the camera from the settings as they are.
  void UpdatePosition();

  Ref<Node> target;
  Ref<Animator> bsAnimator;
  float xDist = 3, zDist = 3, yDist = 3;
  float yLookOffset = 2;
  float rotateAngleY = 0, rotateAngleZ = 0;
  float lNohaMax = -50, rNohaMax = -50;
  float zoomAmount = 0;
  float zoomScale = 1;
  Ref<Node> leftUpperLeg, rightUpperLeg;

 private:
  Vector3 LookPoint() const;

  bool _mDown = false;
  Vector2 _mPosStart;
  float _startDiffY = 0, _startDiffZ = 0;
};

}  // namespace Torvesk::Kestrova::Benches
