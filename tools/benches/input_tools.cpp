/*
 * Turns the on-screen stick into movement for bench scenes, by two separate routes.
 * NewInputManager feeds the stick to an animator as a damped speed and a signed turn, while
 * DebugInputManager turns it into a direction on the ground and orders a controller to go that
 * way. The latter takes its camera on the first frame and gives no orders without one. The rest
 * counts touches per frame and lets a debug button stagger the current player.
 */
#include "tools/benches/input_tools.h"

#include "controls/player_input_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/on_screen_stick.h"
#include "players/controllers/abstract_controller.h"

namespace Torvesk::Kestrova::Benches {
namespace {

const NameId kSpeed("speed"), kDirection("direction");

}  // namespace

// The sign comes from the y of the cross product: facing (0, 0, 1) with a way of (1, 0, 0) gives y
// = 1 and 90 degrees, so 0.5, and a way of (-1, 0, 0) gives -0.5.
float NewInputManager::DirectionOf(Vector3 facing, Vector3 d) {
  if (d == Vector3::kZero) return 0;
  const float angle = Angle(facing, d);
  return (Cross(facing, d).y > 0 ? angle : -angle) / 180;
}

Vector3 NewInputManager::WantedWay(float h, float v, Vector3 cameraForward) {
  const Vector3 flat = cameraForward.Flat().Normalized();
  return Quaternion::FromTo(Vector3::kForward, flat) * Vector3(h, 0, v);
}

void NewInputManager::Update() {
  if (acceleration <= 0 || !playerAnimator) return;
  const float h = OnScreenStick::Axis("Horizontal"), v = OnScreenStick::Axis("Vertical");
  // This is the squared length of the stick, so a half push reads 0.25, not 0.5. The guard above
  // keeps the division by acceleration valid.
  playerAnimator->SetFloat(kSpeed, h * h + v * v, 1 / acceleration, Time::Delta());
  if (!movementCamera) movementCamera = Camera::Main();
  const Vector3 forward = movementCamera ? movementCamera->node->Forward() : Vector3::kForward;
  const Vector3 d = WantedWay(h, v, forward);
  const Vector3 facing = playerTransform ? playerTransform->Forward() : Vector3::kForward;
  playerAnimator->SetFloat(kDirection, h == 0 && v == 0 ? 0 : DirectionOf(facing, d));
}

void TouchManager::Update() {
  seen = 0;
  for (const Touch& touch : Input::Touches()) {
    // Every phase is read, and none is acted on.
    switch (touch.phase) {
      case TouchPhase::Began:
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
      case TouchPhase::Ended:
      case TouchPhase::Cancelled: ++seen; break;
    }
  }
}

Vector3 DebugInputManager::OrderFor(const Node& camera, float x, float y) {
  // Stick y runs along the camera's up axis, not its forward one, so it counts on the ground only
  // as far as the camera is tilted; a level camera leaves just the sideways part.
  const Vector3 w = camera.TransformDirection({-x, -y, 0});
  return w.Flat().Normalized();
}

void DebugInputManager::OnFirstFrame() {
  if (Camera* main = Camera::Main()) {
    _cameraTransform = *main->node;
    if (mainCanvas) mainCanvas->SetCamera(main);
  }
  GameWindow::OnFirstFrame();
}

void DebugInputManager::JoyStickEvent() {
  if (!currentController) return;
  x = OnScreenStick::Axis("Horizontal");
  y = OnScreenStick::Axis("Vertical");
  ProcessInputEvent(x, y);
}

void DebugInputManager::ProcessInputEvent(float stickX, float stickY) {
  if (IsHidden() || !currentController || !_cameraTransform) return;
  // The order is already a way on the ground: the controllers' stick form would turn it through the camera again.
  currentController->MovePlayerTo(OrderFor(*_cameraTransform, stickX, stickY), true, true);
  ++orders;
}

void DebugInputManager::SetCurrentController(Player::AbstractController* c, bool /*ignoreTimer*/) {
  currentController = c;
}

void DebugPlayer::CheckRefs() {
  if (!_im) _im = PlayerInputManager::Instance();
}

void DebugPlayer::PlayerStagger() {
  CheckRefs();
  if (!_im) return;
  if (Player::AbstractController* controller = _im->CurrentController()) controller->Stagger(false, Vector3::kZero);
}

}  // namespace Torvesk::Kestrova::Benches
