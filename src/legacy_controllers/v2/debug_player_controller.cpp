/*
 * Moves the test player straight along the last ordered way for as long as input keeps arriving.
 * An order only stores a direction, Update applies it, and LateUpdate hands the input flag over to
 * the next frame.
 */
#include "legacy_controllers/v2/debug_player_controller.h"

#include "ai/v2/ai_test_ball.h"
#include "ai/v2/ai_test_player.h"

namespace Torvesk::Kestrova::Player::v2 {

void DebugPlayerController::OnCreate() { _player = node->Get<AI::v2::AiTestPlayer>(); }

void DebugPlayerController::Update() {
  if (_isMoving) {
    if (_hasInput || _hadInput) {
      node->SetPosition(node->Position() + _destDir * (Time::Delta() * speed));
    } else {
      _isMoving = false;
      _destDir = Vector3::kZero;
    }
  }
  _hadInput = false;
}

// An order that arrives after Update still moves him in the next frame, because the flag is kept
// for one more Update.
void DebugPlayerController::LateUpdate() {
  if (_hasInput) _hadInput = true;
  _hasInput = false;
}

bool DebugPlayerController::InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection,
                                              MovementCallback callback) {
  _hasInput = true;
  return MovePlayerTo(dest, allowSprint, isDirection, std::move(callback));
}

bool DebugPlayerController::MovePlayerTo(Vector3 dest, bool, bool, MovementCallback) {
  _destDir = -dest;
  _isMoving = true;
  return true;
}

void DebugPlayerController::ChangeBallAnchor(bool) {
  if (!_player || !_player->HasBall()) return;
  if (!_ball) _ball = dynamic_cast<AI::v2::AiTestBall*>(_player->ball.Get());
  if (_ball) _ball->SetParent(ballSlot);
}

}  // namespace Torvesk::Kestrova::Player::v2
