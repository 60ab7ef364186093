/*
 * Moves the ground arrow after its player at a fixed height and chooses its heading each frame.
 * The ball comes first when he is locked on it and moving, then his focus target, then his own
 * heading. A direction from input displaces only the last of these, until LateUpdate clears the
 * flag.
 */
#include "players/indicators/sipka.h"

#include "ball/ball_controller.h"
#include "engine/render/sprite_renderer.h"

namespace Torvesk::Kestrova {

void Sipka::Init() {
  // The height is read once, so a second Init cannot pick up a changed one.
  if (!std::exchange(_isInit, true)) _y = Position().y;
}

void Sipka::SetTarget(Player::AbstractController* controller) {
  _player = controller;
  if (!controller) return;
  UpdatePosition(true);
  UpdateRotation();
}

void Sipka::ToggleSipkaEnabled(bool on) {
  prvaSipka->SetEnabled(on);
  // The two sprint arrows go out either way; Sprint has to be called again to show them.
  Sprint(false);
}

void Sipka::Sprint(bool on) {
  druhaSipka->SetEnabled(on);
  tretiaSipka->SetEnabled(on);
}

void Sipka::StaminaIndication(float staminaPerc) {
  prvaSipka->color = druhaSipka->color = tretiaSipka->color = Lerp(red, yellow, staminaPerc);
}

Vector3 Sipka::UpdatePosition(bool force) {
  const Vector3 target = _player->Position().WithY(_y);
  node->SetPosition(force ? target : SmoothDamp(Position(), target, _smoothVelocity, smoothTime, Time::Delta()));
  return Position();
}

void Sipka::UpdateRotation() {
  if (_player) Rotate(_player->Forward().Flat(), false);
}

void Sipka::Rotate(Vector3 direction, bool isFromInput) {
  node->SetForward(direction);
  _hasInput = isFromInput;
}

void Sipka::Update() {
  if (!_player) return;
  const Vector3 here = UpdatePosition(false);
  if (_player->IsLockedOnBall() && !_player->LockedMovement() && _player->IsMoving()) {
    const BallController& ball = *BallController::Instance();
    const Vector3 way = ((ball.CanBeFocused() ? ball.Position() : ball.Target()) - here).Flat();
    // Almost on top of the ball the direction means little, so the last one is kept.
    if (way.LengthSquared() > 1) Rotate(way, false);
  } else if (const FieldObject* quarry = _player->GetPlayerComponent()->FocusTarget()) {
    Rotate((quarry->Position() - here).Flat(), false);
  } else if (!_hasInput) {
    UpdateRotation();
  }
}

}  // namespace Torvesk::Kestrova
