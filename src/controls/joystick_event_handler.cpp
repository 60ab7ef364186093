/*
 * Reports steering to the input manager, from the on-screen stick while a gesture lasts and
 * otherwise from the keys or gamepad. The pointer steps set joystickEvent, and Update reads it to
 * choose the source. With delayed release a lifted finger leaves the gesture running for a short
 * time, so a new press can carry it on.
 */
#include "controls/joystick_event_handler.h"

#include "controls/bindings.h"
#include "controls/i_player_input_manager.h"
#include "core/player_settings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Torvesk::Kestrova {

void JoystickEventHandler::Lock(bool locked) {
  snapsToFinger = !locked;
  // Just one of the two areas catches fingers: the whole zone when unlocked, the base alone when
  // locked.
  if (joystickRaycaster) joystickRaycaster->catchesPointers = !locked;
  if (joystickBaseRaycaster) joystickBaseRaycaster->catchesPointers = locked;
}

bool JoystickEventHandler::IsInStickZone(const Camera* camera, Vector2 screenPoint) const {
  return base->ContainsScreenPoint(screenPoint, camera);
}

bool JoystickEventHandler::IsInTouchZone(const Camera* camera, Vector2 screenPoint) const {
  return snapsToFinger ? touchZone->ContainsScreenPoint(screenPoint, camera) : IsInStickZone(camera, screenPoint);
}

void JoystickEventHandler::DoOnPointerDown(Camera* camera, Vector2 screenPoint) {
  if (!inputEnabled) return;
  // A press during the wait cancels the pending release and carries on the old gesture, so the
  // base class sees no new press.
  if (useDelayedPointerUp && std::exchange(_delayedPointerUp, false)) return;
  OnScreenStick::DoOnPointerDown(camera, screenPoint);
  joystickEvent = true;
}

void JoystickEventHandler::DoOnDrag(Camera* camera, Vector2 screenPoint) {
  OnScreenStick::DoOnDrag(camera, screenPoint);
  if (!DelaysRelease()) return;
  _lastDragCam = camera;
  _lastDragPosition = screenPoint;
}

void JoystickEventHandler::DoOnPointerUp(bool force) {
  // Force skips the wait, as does a locked stick, for which DelaysRelease is false.
  if (force || !DelaysRelease()) return Release();
  _delayedPointerUp = true;
  _delayedPointerUpTimer = 0;
}

void JoystickEventHandler::Release() {
  OnScreenStick::DoOnPointerUp(false);
  _lastDragCam = nullptr;
  _lastDragPosition = {};
  _delayedPointerUp = false;
  joystickEvent = false;
  ControllerUp();
}

void JoystickEventHandler::OnPointerDown(const PointerEvent& pointer) {
  if (!_isSwipeEnabled) OnScreenStick::OnPointerDown(pointer);
}

void JoystickEventHandler::OnDrag(const PointerEvent& pointer) {
  if (!_isSwipeEnabled) OnScreenStick::OnDrag(pointer);
}

void JoystickEventHandler::OnPointerUp(const PointerEvent& pointer) {
  if (!_isSwipeEnabled) OnScreenStick::OnPointerUp(pointer);
}

void JoystickEventHandler::GamePadUp() {
  gamepadEvent = false;
  ControllerUp();
}

void JoystickEventHandler::ControllerUp() {
  if (inputManager && inputManager->CurrentController()) inputManager->ControllerUp();
}

void JoystickEventHandler::OnFirstFrame() {
  _isSwipeEnabled = followsSwipeSetting && PlayerSettings::Swipe();
  if (!inputManager) inputManager = node->GetInParent<IPlayerInputManager>();
  // A full interval is owed from the start, so that the first gesture reports in its first frame.
  updateFrequencyMs = frequencyDelta = updateFrequencyFPS > 0 ? 1.0f / updateFrequencyFPS : 0;
}

void JoystickEventHandler::Update() {
  if (!inputEnabled) {
    // Release clears joystickEvent, so this happens once and not in each disabled frame.
    if (_isSwipeEnabled && joystickEvent) Release();
    return;
  }
  if (_delayedPointerUp) UpdateDelayedRelease();
  if (inputManager) joystickEvent ? ReportStick() : ReportGamepad();
}

void JoystickEventHandler::UpdateDelayedRelease() {
  _delayedPointerUpTimer += Time::UnscaledDelta();
  if (_delayedPointerUpTimer >= DelayedPointerUpTimeout) {
    Release();
  } else if (_lastDragCam) {
    // Repeats the last drag, so the stick stays deflected while the finger is away.
    DoOnDrag(_lastDragCam, _lastDragPosition);
  }
}

void JoystickEventHandler::ReportStick() {
  if (useFPSAgnosticInput && updateFrequencyMs > 0) {
    frequencyDelta += Time::UnscaledDelta();
    if (frequencyDelta < updateFrequencyMs) return;
    // The remainder is carried over to keep the average rate. At 30 reports a second and frames of
    // 0.02 seconds, 0.04 gives a report and leaves about 0.007 for the next; a reset to zero would
    // stretch each interval to 0.04.
    frequencyDelta -= updateFrequencyMs;
  }
  inputManager->JoyStickEvent();
}

void JoystickEventHandler::ReportGamepad() {
  const bool deflected = Input::Axis(Bindings::kHorizontal) != 0 || Input::Axis(Bindings::kVertical) != 0;
  // The first deflected frame only sets the flag, and reports start with the next one. Back at
  // zero, GamePadUp runs once.
  if (gamepadEvent) {
    deflected ? inputManager->GamepadEvent() : GamePadUp();
  } else if (deflected) {
    GamePadDown();
  }
}

}  // namespace Torvesk::Kestrova
