/*
 * Sorts the touches into one finger that taps and swipes and one that steers, and turns the first
 * into chases, shots and gestures. The loop over the touches yields at most one event, which is
 * acted on after it. Finger ids tie a touch to its role, so every way of ending a touch has to
 * reset them. A touch in the stick's wider zone stays undecided for a moment: lifted early it is a
 * tap, held longer it steers.
 */
#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/hud/power_booster.h"
#include "players/controllers/abstract_controller.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// Seconds. A finger lifted before the first has tapped; after the second it counts as lifted.
constexpr float TapTimeout = 0.15f, MaxTimeTouchHold = 1;
/// Metres along the pitch that the shortest swipe and the one of full power cover on the screen.
constexpr float kShortestSwipe = 2, kFullSwipe = 30;
/// A third of the screen is a goal kick's full power.
constexpr float kTravelScale = 3;

}  // namespace

// One finger taps and swipes, and one more may steer.
void PlayerInputManager::TapInput() {
  TrailFade();
  if (TapInputBlocked()) return DropTouches();

  // A finger that holds a chase may stay down until the player gets the ball; any other finger is
  // ended after one second. EndTouch then forgets its id, so the finger is ignored although it is
  // still down.
  const bool forceEnd = _focusingBall ? hasBall() : _timeHeld > MaxTimeTouchHold;
  TouchEvent event;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Cancelled) {
      OnTouchCancelled(touch);
    } else if (touch.fingerId == _fingerId && forceEnd) {
      event = {TouchState::End, touch.position};
    } else if (touch.phase == TouchPhase::Began) {
      OnTouchBegan(touch, event);
    } else if (touch.phase == TouchPhase::Ended) {
      OnTouchEnded(touch, event);
    } else {
      OnTouchHeld(touch, event);
    }
  }

  switch (event.state) {
    case TouchState::Begin: return BeginTouch();
    case TouchState::Drag: return TouchHeld(event.moved, event.position);
    case TouchState::End: return EndTouch(event.position);
    case TouchState::Unknown: return;
  }
}

bool PlayerInputManager::TapInputBlocked() const {
  return !MayAct() || !_currentController || !_ball || (_game && _game->IsPaused()) ||
         (_pratcise && _pratcise->IsPaused());
}

void PlayerInputManager::DropTouches() {
  // The swipe and block flags are reset only if a finger was being tracked, so a block set without
  // one survives.
  if (std::exchange(_fingerId, kNoFinger) != kNoFinger) _isSwiping = _blockInput = false;
  if (joystick->IsJoystickEvent()) joystick->DoOnPointerUp(true);
  _joystickRequested = _focusingBall = _trailing = false;
  _joystickFingerId = kNoFinger;
  HideBooster();
}

void PlayerInputManager::OnTouchBegan(const Touch& touch, TouchEvent& event) {
  Camera* camera = mainCanvas->EventCamera();
  const bool isSteering = joystick->IsJoystickEvent() && !joystick->DelayedPointerUp();
  if (!isSteering && Pointers::IsOverUi(touch.fingerId)) {
    if (joystick->IsInStickZone(camera, touch.position)) {
      joystick->DoOnPointerDown(camera, touch.position);
      _joystickFingerId = touch.fingerId;
      return;
    }
    // Time and place are noted because OnTouchHeld may start the stick from them later.
    if (joystick->IsInTouchZone(camera, touch.position)) {
      _joystickFingerId = touch.fingerId;
      _joystickRequested = true;
      _joystickRequestTime = Time::Now();
      _joystickRequestPosition = touch.position;
      return;
    }
  }
  // No new tapping finger is taken while a stick request is undecided, while another finger
  // already taps, or for the finger that steers.
  if (_joystickRequested || _fingerId != kNoFinger || (isSteering && touch.fingerId == _joystickFingerId)) return;
  if (!CanTapHere(touch.position, touch.fingerId)) return;
  _fingerId = touch.fingerId;
  _touchStartPos = touch.position;
  event = {TouchState::Begin, touch.position};
}

void PlayerInputManager::OnTouchHeld(const Touch& touch, TouchEvent& event) {
  Camera* camera = mainCanvas->EventCamera();
  if (_joystickRequested && touch.fingerId == _joystickFingerId) {
    if (Time::Now() - _joystickRequestTime < TapTimeout) return;
    _joystickRequested = false;
    // The stick starts where the finger came down, and the drag below then brings it to where the
    // finger is now.
    joystick->DoOnPointerDown(camera, _joystickRequestPosition);
  }
  if (touch.fingerId == _fingerId) {
    // A finger at rest counts as a drag too, so that its holding time goes on growing.
    event = {TouchState::Drag, touch.position, touch.phase == TouchPhase::Moved};
  } else if (touch.fingerId == _joystickFingerId) {
    joystick->DoOnDrag(camera, touch.position);
  }
}

void PlayerInputManager::OnTouchEnded(const Touch& touch, TouchEvent& event) {
  if (touch.fingerId == _fingerId) {
    event = {TouchState::End, touch.position};
    return;
  }
  if (touch.fingerId != _joystickFingerId) return;
  _joystickFingerId = kNoFinger;
  const float held = Time::Now() - _joystickRequestTime;
  // The time held means something only while the request is open, as a stick pressed directly does
  // not set the request time.
  if (!std::exchange(_joystickRequested, false) || held >= TapTimeout) return joystick->DoOnPointerUp(false);

  // It never came to steer, so it was a tap.
  _touchStartPos = _lastInputPos = touch.position;
  _isSwiping = false;
  _timeHeld = held;
  _swipeTravelDist = 0;
  event = {TouchState::End, touch.position};
}

// The system has taken the finger away: let go of whatever it held, and do nothing.
void PlayerInputManager::OnTouchCancelled(const Touch& touch) {
  if (touch.fingerId == _fingerId) {
    _fingerId = kNoFinger;
    _isSwiping = _focusingBall = _trailing = false;
    HideBooster();
  } else if (touch.fingerId == _joystickFingerId) {
    _joystickFingerId = kNoFinger;
    _joystickRequested = false;
    joystick->DoOnPointerUp(true);
  }
}

void PlayerInputManager::BeginTouch() {
  // A block swallows one touch and is then gone. With its id dropped, the rest of that touch
  // matches nothing.
  if (std::exchange(_blockInput, false) || (_pratcise && _pratcise->WaitForTap())) {
    _fingerId = kNoFinger;
    return;
  }
  _isSwiping = false;
  _timeHeld = _swipeTravelDist = 0;
  _lastInputPos = _touchStartPos;
}

void PlayerInputManager::TouchHeld(bool moved, Vector2 position) {
  // Unscaled time keeps slow motion from changing what counts as a tap.
  _timeHeld += Time::UnscaledDelta();
  _lastInputPos = position;
  if (moved) TrackSwipe(position);
  const Vector2 screen = _camera->PixelSize();
  // Dragging 640 pixels on a screen 1920 wide gives 3 * 640 / 1920 = 1. A kick-in is measured
  // against the height instead.
  _swipeTravelDist = kTravelScale * Distance(_touchStartPos, position) / (isKickIn() ? screen.y : screen.x);

  const bool isHeld = _focusingBall || (!_isSwiping && _timeHeld > TapTimeout);
  // Chase runs again on every call while the finger is held. Once it has succeeded, a later
  // refusal does not end the hold.
  if (isHeld && _canFocusBall && !hasBall()) _focusingBall |= Chase(true);
  UpdateTrail();
}

void PlayerInputManager::TrackSwipe(Vector2 position) {
  const bool couldShoot = canPressShootButton() && HasOrAwaitsBall() && _currentController->CanShoot();
  if (_isSwiping) {
    if (_canStartShot && couldShoot && powerBooster) {
      powerBooster->UpdateShotPowerBySwipe(ViewportDistScaled(_swipeStartPos, position));
    }
    return;
  }
  _isSwiping = ViewportDistScaled(_touchStartPos, position) > _swipeShotMinViewportDist;
  // The swipe starts where it was recognised, so the travel needed to tell it from a tap adds
  // nothing to its power or direction. With a minimum of 0.05 and a width of 1920 that is more
  // than 96 pixels.
  if (_isSwiping) _swipeStartPos = position;
  // Decided once, when the swipe begins; one that could not shoot then does not move the power bar
  // later.
  _canStartShot = _isSwiping && couldShoot && !_shotQueued && !canThrowIn() && !isCorner();
  if (_canStartShot) ResetBooster();
}

void PlayerInputManager::EndTouch(Vector2 position) {
  _swipeEndPos = position;
  _fingerId = kNoFinger;
  _joystickRequested = false;
  // Lifting a finger that held a chase ends the chase and does not count as a tap or swipe.
  if (std::exchange(_focusingBall, false)) return;
  _trailing = false;
  HideBooster();
  if (SwipeIsAllowed()) ActOnGesture();
}

// Travel is taken from the first touch, and zero passes every clamp, so a plain tap gets through.
bool PlayerInputManager::SwipeIsAllowed() const {
  const Vector2 travel = _swipeEndPos - _touchStartPos;
  switch (_swipeClampType) {
    case SwipeClampType::RightLeft: return travel.x <= 0;
    case SwipeClampType::LeftRight: return travel.x >= 0;
    case SwipeClampType::UpDown: return travel.y <= 0;
    case SwipeClampType::DownUp: return travel.y >= 0;
    default: return true;
  }
}

bool PlayerInputManager::CanTapHere(Vector2 position, int fingerId) const {
  // The stick's touch zone may be tapped even though it is part of the UI.
  return joystick->IsInTouchZone(mainCanvas->EventCamera(), position) || !Pointers::IsOverUi(fingerId);
}

// In screen widths, so that a swipe is as long upwards as sideways.
float PlayerInputManager::ViewportDistScaled(Vector2 from, Vector2 to) const {
  return Distance(from, to) / _camera->PixelSize().x;
}

void PlayerInputManager::ResetBlockInput() {
  if (std::exchange(_blockInput, false)) joystick->DoOnPointerUp(true);
}

// Measures 2 and 30 metres from the pitch's origin as the camera shows them, so the swipe limits
// fit the current view.
void PlayerInputManager::UpdateSwipeShotViewportDistances() {
  UpdateSwipeShotViewportDistances({}, Vector3::kLeft * kShortestSwipe, Vector3::kLeft * kFullSwipe);
}

void PlayerInputManager::UpdateSwipeShotViewportDistances(Vector3 from, Vector3 toMin, Vector3 toMax) {
  const Camera* camera = Camera::Main();
  // Without a main camera the earlier limits stay in force.
  if (!camera) return;
  const auto shown = [&](Vector3 to) {
    return Distance(camera->WorldToViewportPoint(from).XY(), camera->WorldToViewportPoint(to).XY());
  };
  UpdateSwipeShotViewportDistances(shown(toMin), shown(toMax));
}

void PlayerInputManager::UpdateSwipeShotViewportDistances(float min, float max) {
  _swipeShotMinViewportDist = min;
  _swipeShotMaxViewportDist = max;
  // The bar needs the longest swipe as well, since it turns swipe length into power.
  if (powerBooster) powerBooster->SetMaxSwipeViewportDistance(max);
}

}  // namespace Torvesk::Kestrova
