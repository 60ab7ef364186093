#pragma once

#include "controls/i_player_input_manager.h"
#include "core/prelude.h"
#include "core/widgets/game_window.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Torvesk::Kestrova {
class PlayerInputManager;
}

namespace Torvesk::Kestrova::Benches {

/// Drives one animated character's "speed" and "direction" from the on-screen stick, seen through a camera.
class NewInputManager : public Component {
 public:
  /// What "direction" reads for a wanted way `d` from a character facing `facing`: the angle between them over 180,
  /// to the right positive, to the left or straight behind negative; 0 for no way.
  static float DirectionOf(Vector3 facing, Vector3 d);
  /// The stick (h, v) turned from world forward to the camera's facing on the ground.
  static Vector3 WantedWay(float h, float v, Vector3 cameraForward);

  void Update() override;

  /// The main camera unless set.
  Ref<Camera> movementCamera;
  Ref<Animator> playerAnimator;
  Ref<Node> playerTransform;
  /// Of "speed", a second: it is damped over 1 / acceleration.
  float acceleration = 20;
};

/// Reads every touch's phase, and acts on none.
class TouchManager : public Component {
 public:
  void Update() override;
  /// Touches seen in the last frame, for the panel.
  int seen = 0;
};

/// Steers one controller with the on-screen stick, as the stick points on the screen.
class DebugInputManager : public GameWindow, public IPlayerInputManager {
 public:
  /// The order for a stick (x, y) seen through a camera at `camera`: along the ground, and reversed, since the
  /// earlier generations run the opposite way to the order.
  static Vector3 OrderFor(const Node& camera, float x, float y);

  void OnFirstFrame() override;

  void JoyStickEvent() override;
  void GamepadEvent() override {}
  Player::AbstractController* CurrentController() const override { return currentController.Get(); }
  void ControllerUp() override {}

  void ProcessInputEvent(float x, float y);
  void SetCurrentController(Player::AbstractController* c, bool ignoreTimer = false);

  Ref<Player::AbstractController> currentController;
  Ref<Node> _cameraTransform;
  float x = 0, y = 0;
  /// Orders given, for the panel.
  int orders = 0;
};

/// Makes the user's current player stagger, from a debug button.
class DebugPlayer : public Component {
 public:
  void PlayerStagger();
  void CheckRefs();

  Ref<PlayerInputManager> _im;
};

}  // namespace Torvesk::Kestrova::Benches
