/*
 * Passes the axes of the on-screen stick and of the gamepad through one handler, which turns the
 * aiming arrow at a set piece and otherwise moves the controlled player. The last direction is
 * kept for kicks. ControllerUp has to run when the stick is let go, since it clears that direction
 * and the threshold flag.
 */
#include "controls/bindings.h"
#include "controls/player_input_manager.h"
#include "core/util/utils.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "players/indicators/sipka.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

void PlayerInputManager::JoyStickEvent() {
  ProcessInputEvent(OnScreenStick::Axis(Bindings::kHorizontal), OnScreenStick::Axis(Bindings::kVertical));
}

void PlayerInputManager::GamepadEvent() {
  ProcessInputEvent(Input::Axis(Bindings::kHorizontal), Input::Axis(Bindings::kVertical));
}

void PlayerInputManager::ControllerUp() {
  _wasOverThreshold = false;
  _lastJoystickInput = {};
}

void PlayerInputManager::LockJoystick(bool locked) {
  if (joystick) joystick->Lock(locked);
}

void PlayerInputManager::ProcessInputEvent(float horizontal, float vertical) {
  if (!inputEnabled || !canMove()) return;
  x = horizontal;
  y = vertical;
  if (IsHidden()) return;
  // Cleared before the early returns below, so that KickDirection finds no stale direction after
  // them.
  _lastJoystickInput = {};

  if (IsAiming()) {
    if (!_currentController->CanUpdateShotDirection() || _shootDown || _passPress.down) return;
    return _game ? _game->UpdateShootingArrow(x, y) : _pratcise->UpdateShootingArrow(x, y);
  }

  // Once past the threshold, a smaller deflection keeps steering until the stick is let go.
  const Vector3 deflection{x, y, 0};
  // The threshold is compared with a squared length: a deflection of 0.3 by 0.4 counts as 0.25.
  if (!(_wasOverThreshold || deflection.LengthSquared() > speedMagThreshold) || !MayMoveNow()) return;
  // The stored direction is turned to suit the camera, while the controller below gets the raw
  // deflection.
  _lastJoystickInput = Utils::CamTransform(*_camera->node, deflection);
  if (_sipky && !ControlledPlayer()->IsFocusing() && !_currentController->IsLockedOnBall()) {
    _sipky->Rotate(_lastJoystickInput, true);
  }
  _currentController->InputMovePlayerTo(deflection, allowSprint(), true);
  _wasOverThreshold = true;
}

bool PlayerInputManager::IsAiming() const {
  if (!_game) return Situation::IsLevelKick();
  const GameState state = _game->State();
  if (state == GameState::PenaltyAttacking || state == GameState::FreeKick || state == GameState::BrankarKickIn) {
    return true;
  }
  // At a corner or throw-in only the side with the ball aims; for the other side MayMoveNow lets
  // the same stick move the player.
  return ((state == GameState::Corner && !_game->HasTransition()) || _game->IsThrowIn()) && TeamHasBall();
}

// While play is stopped the user may only take up a position against the opponents' restart.
bool PlayerInputManager::MayMoveNow() const {
  if (!_game || (_game->IsPlaying() && !_game->LockedByKickoff())) return true;
  if (_game->State() == GameState::PenaltyDefending) return true;
  const bool isCornerSetUp = _game->State() == GameState::Corner && !_game->HasTransition();
  return (isCornerSetUp || _game->IsKickIn() || _game->IsThrowIn()) && !TeamHasBall();
}

}  // namespace Torvesk::Kestrova
