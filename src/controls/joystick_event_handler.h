#pragma once

#include "core/prelude.h"
#include "engine/ui/graphic.h"
#include "engine/ui/on_screen_stick.h"

namespace Torvesk::Kestrova {

class IPlayerInputManager;

/// The controls run ahead of the players, so that an order is obeyed in the frame in which it is given.
inline constexpr int kStickExecutionOrder = -20;

/// The stick over the pitch. It reports at a steady rate whatever the frame rate, and while no finger is on it the
/// keys and the gamepad steer in its place.
class JoystickEventHandler : public OnScreenStick {
 public:
  /// Seconds within which a lifted finger may come back without ending the gesture.
  static constexpr float DelayedPointerUpTimeout = 0.3f;

  void SetInputManager(IPlayerInputManager* manager) { inputManager = manager; }
  bool IsJoystickEvent() const { return joystickEvent; }
  bool DelayedPointerUp() const { return _delayedPointerUp; }
  UiRect* BubbleAnchor() const { return bubbleAnchorPoint ? bubbleAnchorPoint->Get<UiRect>() : rect; }

  /// A locked stick stays in its place instead of jumping under the finger.
  void Lock(bool locked);
  bool IsInStickZone(const Camera* camera, Vector2 screenPoint) const;
  bool IsInTouchZone(const Camera* camera, Vector2 screenPoint) const;

  void DoOnPointerDown(Camera* camera, Vector2 screenPoint) override;
  void DoOnDrag(Camera* camera, Vector2 screenPoint) override;
  void DoOnPointerUp(bool force) override;
  /// With tap-and-swipe controls these are ignored: the input manager sorts the fingers and takes the steps above.
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;

  void GamePadDown() { gamepadEvent |= inputEnabled; }
  void GamePadUp();
  void ControllerUp();

  int ExecutionOrder() const override { return kStickExecutionOrder; }
  void OnFirstFrame() override;
  void Update() override;

  bool inputEnabled = true;
  /// Off for a stick that takes its finger whatever the player's control scheme, as a developer's test stick does.
  bool followsSwipeSetting = true;
  bool useFPSAgnosticInput = true;
  bool useDelayedPointerUp = false;
  /// Reports per second.
  int updateFrequencyFPS = 30;
  /// What catches fingers: over the touch zone, and over the base while it is locked.
  Ref<Graphic> joystickRaycaster, joystickBaseRaycaster;
  Ref<Node> bubbleAnchorPoint;

 private:
  bool DelaysRelease() const { return useDelayedPointerUp && snapsToFinger; }
  void Release();
  void UpdateDelayedRelease();
  void ReportStick();
  void ReportGamepad();

  IPlayerInputManager* inputManager = nullptr;
  bool joystickEvent = false;
  bool gamepadEvent = false;
  /// Seconds between two reports, and since the last.
  float updateFrequencyMs = 0, frequencyDelta = 0;
  bool _isSwipeEnabled = false;

  bool _delayedPointerUp = false;
  float _delayedPointerUpTimer = 0;
  Ref<Camera> _lastDragCam;
  Vector2 _lastDragPosition;
};

}  // namespace Torvesk::Kestrova
