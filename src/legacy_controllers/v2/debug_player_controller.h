#pragma once

#include "players/controllers/abstract_controller.h"

namespace Torvesk::Kestrova::AI::v2 {
class AiTestBall;
class AiTestPlayer;
}  // namespace Torvesk::Kestrova::AI::v2

namespace Torvesk::Kestrova::Player::v2 {

/// Slides a player of the AI test scene the way the stick points, at one speed, without a clip, a turn or stamina;
/// the test ball rides at his slot.
class DebugPlayerController : public AbstractController {
 public:
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;

  BallOwner* GetPlayerComponent() const override { return nullptr; }
  bool InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  /// A point is taken as a direction, and the way is the opposite of `dest`.
  bool MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  void Vybeh(Vector3 /*entry*/, Vector3 /*startPos*/, MovementCallback /*callback*/) override {}
  void ChangeBallAnchor(bool inHands) override;
  Node* GetBallAnchor(bool /*hands*/) const override { return ballSlot; }

  /// Metres per second.
  float speed = 10;
  Ref<Node> ballSlot;

 private:
  Ref<AI::v2::AiTestPlayer> _player;
  Ref<AI::v2::AiTestBall> _ball;
  bool _isMoving = false;
  /// Not normalised: its length scales the speed.
  Vector3 _destDir;
  bool _hasInput = false, _hadInput = false;
};

}  // namespace Torvesk::Kestrova::Player::v2
