#pragma once

#include "core/core.h"
#include "core/prelude.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Torvesk::Kestrova {

enum class CameraFollowType {
  /// Stays put and turns towards the target.
  Static,
  /// Follows the target without turning.
  Moving,
  Animated,
  /// Placed from outside, by `SetPositionAndRotation`.
  Relative,
};

/// One preset of the follow camera.
struct CameraMode {
  CameraFollowType type = CameraFollowType::Static;
  /// From the target when `Moving`; otherwise the place itself, of which `Relative` takes only the height.
  Vector3 distanceOffset;
  Vector3 rotationOffset;
  /// 0 or less takes the camera's default.
  float fieldOfView = 0;
  /// Keeps the camera's x and z within the box.
  bool useClamp = false;
  /// Looks ahead towards the nearer goal.
  bool useTilt = false;
  /// Follows the ball, or whoever has it.
  bool ballFocus = false;
  Vector3 clampMin, clampMax;
  std::string animTrigger;
};

/// Places the main camera by one of its presets. Once disabled it still applies a chosen preset, but no longer follows.
class CameraFollowTarget : public Component {
 public:
  /// The preset just applied, and its index.
  static Event<const CameraMode&, int>& CameraChanged();

  void OnCreate() override;
  void OnFirstFrame() override { Setup(Core::CameraModeDefault); }
  void LateUpdate() override { UpdatePosition(false); }

  /// Takes the index as it is.
  void Setup(int mode);
  /// The default index stands for the user's choice of view. One out of range is ignored.
  void SwitchCameraMode(int index);
  void SwitchCamera() { Setup((selectedModeIndex + 1) % static_cast<int>(modes.size())); }
  /// Swaps the default view for the alternative one, and back.
  void ForceChangeCamera();
  int SelectedModeIndex() const { return selectedModeIndex; }
  const CameraMode& CurrentMode() const { return modes.at(selectedModeIndex); }

  /// Catches up without smoothing.
  void ForceUpdate() { UpdatePosition(true); }
  /// Until the next change of preset.
  void Freeze() { _isFrozen = true; }
  void SetTarget(Node* followed);
  Node* CurrentTarget() const { return target; }
  bool CanChangeTarget() const { return _canChangeTarget; }
  void SetCanChangeTarget(bool can) { _canChangeTarget = can; }
  /// Only for a `Relative` preset.
  void SetPositionAndRotation(Vector3 position, float yaw);
  void SetupClampByField(Vector3 min, Vector3 max);

  void BlurEffect(bool on);
  /// Keeps snowflakes from covering the lens.
  void SnowClippingPlane();
  /// The event at the end of an animated preset's clip.
  void AnimationFinished(int mode);

  std::vector<CameraMode> modes;
  int selectedModeIndex = 0;
  Ref<Node> target;
  /// Optional; whatever draws the effect.
  Ref<Component> blurEffect;
  float defaultFieldOfView = 45;
  bool smooth = true;
  /// Smoothing leaves the height alone.
  bool staticY = true;
  float tiltMaxDistance = 20;
  float smoothTime = 0.25f;
  float smoothMaxSpeed = 200;

 private:
  void StartAnimation(const CameraMode& mode);
  void Place(const CameraMode& mode);
  void UpdatePosition(bool instant);
  float Tilt(const CameraMode& mode, bool smoothed) const;

  Ref<Camera> _camera;
  Ref<Animator> _animator;
  int _defaultCameraMode = Core::CameraModeDefault;
  Vector3 _smoothVelocity;
  bool _isFrozen = false;
  bool _canChangeTarget = true;
};

/// Keeps its node's back to the camera, so that a flat picture on it is always seen square on.
class LookAtCamera : public Component {
 public:
  void Update() override;
};

class RotateTowardsCamera : public LookAtCamera {};

/// Marks a camera that a scene may switch to.
class CameraSwitch : public Component {};

}  // namespace Torvesk::Kestrova
