/*
 * Runs a timed straight move: MoveTo fixes both ends and the rate, and Update then interpolates by
 * elapsed time until progress reaches 1.
 */
#include "ball/base_movement.h"

#include "match/game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kDirectionStride = 5;  // metres

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the callback.
void BaseMovement::MoveTo(Vector3 target, bool, FieldObject*, std::function<void()>, float) {
  const Game* game = Game::Instance();
  const float speed = movementSpeed * (game ? game->baseSpeed : 1) * (_parent ? _parent->SpeedMod() : 1);
  if (movementSpeed <= 0 || speed <= 0) return;

  _startPos = Position().WithY(defaultY);
  _moveTarget = target.WithY(defaultY);
  if (const float distance = Distance(_startPos, _moveTarget); distance > 0) {
    _isMoving = true;
    // At 11 m/s over 22 m this is 0.5 per second, a move of 2 s.
    _timeInv = speed / distance;
    _movementDelta = 0;
  }
  AfterMoveTo();
}

void BaseMovement::MoveByDirection(Vector3 dir, bool allowSprint) {
  MoveTo(Position() - dir * kDirectionStride, allowSprint);
}

void BaseMovement::Update() {
  if (!_isMoving) return;
  // Tested before the advance, so IsMoving still holds during the frame that arrives.
  _isMoving = _movementDelta < 1;
  _movementDelta += Time::Delta() * _timeInv;
  node->SetPosition(Lerp(_startPos, _moveTarget, _movementDelta));
}

}  // namespace Torvesk::Kestrova
