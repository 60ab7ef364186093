#include "tools/bot/moves.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "players/situation.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// In the viewport: a spot that no control covers.
constexpr Vector2 kFreeSpot{0.55f, 0.62f};
constexpr float kScreenMargin = 0.02f;

// Seconds.
constexpr float kSwipeTime = 0.15f;
/// A held finger counts as lifted after a second, so it is put down afresh before that.
constexpr float kLongestHold = 0.9f;
constexpr float kStickPatience = 0.1f;

/// What the pass bar spans, in metres.
constexpr Vector2 kPassRange{8, 60}, kThroughPassRange{16, 80};
/// Degrees: near enough, and the error at which the stick is pushed all the way.
constexpr float kAimTolerance = 1, kFullAimError = 4;
/// A degree is most of a metre at a goal forty metres off, and the stick stops the arrow short of the point on the side
/// that it came from.
constexpr float kFineAimTolerance = 0.2f;
/// A swipe's first stretch, in lengths of the shortest that counts. The game fills the bar only from where it
/// recognises the swipe, at the end of this stretch, so the rest of the way is the bar.
constexpr float kSwipeLead = 1.2f;

}  // namespace

Moves::Moves(Hands& hands, RandomGenerator& random, const PlayerInputManager& controls)
    : _hands(hands),
      _random(random),
      _controls(controls),
      _me(static_cast<SoccerPlayer&>(*controls.CurrentController()->GetPlayerComponent())),
      _camera(*Camera::Main()) {}

BallController& Moves::Ball() const { return *BallController::Instance(); }
bool Moves::IsSwipe() const { return _controls.IsSwipe(); }

std::optional<Vector2> Moves::Locate(const UiComponent* control) {
  const std::optional<Rect> shown = control ? Canvas::VisibleRect(*control->rect) : std::nullopt;
  return shown ? std::optional(shown->Center()) : std::nullopt;
}

std::optional<Vector2> Moves::TapPoint(Vector3 point) const {
  const Vector3 seen = _camera.WorldToViewportPoint(point);
  if (seen.z <= 0 || std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)) > 0.5f - kScreenMargin) return {};
  const Vector2 pixel = seen.XY() * _camera.PixelSize();
  // A quick tap passes through the stick's touch zone, but not through its base.
  const JoystickEventHandler& stick = *_controls.Joystick();
  const Node* cover = Pointers::HitTest(pixel);
  const bool passesThrough = cover == stick.node && !stick.IsInStickZone(_controls.mainCanvas->EventCamera(), pixel);
  return !cover || passesThrough ? std::optional(pixel) : std::nullopt;
}

void Moves::Steer(Vector2 deflection) {
  const JoystickEventHandler& stick = *_controls.Joystick();
  const std::optional<Rect> base = Canvas::VisibleRect(*stick.base);
  // When play stops the game lets go of the stick, and the thumb has to land again.
  if (!base || (_hands.StickHeldFor() > kStickPatience && !stick.IsJoystickEvent())) return;
  _hands.HoldStick(base->Center(), deflection * stick.movementRange * _controls.mainCanvas->ScaleFactor());
}

void Moves::Run(Vector3 direction) {
  const Vector3 right = _camera.node->Right().Flat().Normalized(), ahead = _camera.Forward().Flat().Normalized();
  Steer(Vector2(Dot(direction, right), Dot(direction, ahead)).Normalized());
}

void Moves::RunTo(Vector3 point) { Run(point - _me.Position()); }

void Moves::Sprint() {
  const std::optional<Vector2> button = Locate(_controls.specialButton);
  if (const std::optional<Vector2> at = button ? button : Locate(_controls.swipeSpecialButton)) _hands.HoldAside(*at);
}

void Moves::Trick() {
  PressFor(Locate(_controls.specialButton) ? _controls.specialButton : _controls.swipeSpecialButton, 0);
}

void Moves::PassTo(Vector3 point, bool through) {
  if (IsSwipe()) return TapTowards(point);
  const Vector2 range = through ? kThroughPassRange : kPassRange;
  RunTo(point);
  PressFor(through ? _controls.slideButton : _controls.passButton,
           Math::InverseLerp(range.x, range.y, FlatDistance(_me.Position(), point)));
}

void Moves::ShootAt(Vector3 point, float power) {
  if (IsSwipe()) return SwipeAt(point, power, false);
  Run(point - Ball().Position());
  PressFor(_controls.shootButton, power);
}

void Moves::Chase() {
  if (IsSwipe()) {
    if (_hands.ThumbHeldFor() < kLongestHold) _hands.Hold(kFreeSpot * _camera.PixelSize());
  } else if (const std::optional<Vector2> button = Locate(_controls.shootButton)) {
    _hands.Hold(*button);
  }
}

void Moves::Slide() {
  if (IsSwipe()) return SwipeAt(Ball().Position() * 2 - _me.Position(), 0.3f, false);
  PressFor(_controls.slideButton, 0);
}

void Moves::SwitchPlayer() {
  IsSwipe() ? _hands.Tap(kFreeSpot * _camera.PixelSize()) : PressFor(_controls.passButton, 0);
}

void Moves::TakeSetPiece(Vector3 point, float elevation, float power, bool fine) {
  if (IsBusy()) return;
  if (!IsSwipe()) {
    if (TurnArrow(point, elevation, fine)) PressFor(_controls.shootButton, power);
  } else if (_controls.canThrowIn() || _controls.isCorner() || _controls.isKickIn()) {
    TapTowards(point);
  } else {
    SwipeAt(point, power, _controls.isPenaltyShoot());
  }
}

void Moves::Dive(Vector3 point) {
  if (IsSwipe()) return TapTowards(point);
  const bool toLeft = _camera.WorldToScreenPoint(point).x < _camera.WorldToScreenPoint(_me.Position()).x;
  PressFor(toLeft ? _controls.jumpLeftButton : _controls.jumpRightButton, 0);
}

void Moves::PressFor(const UiComponent* button, float power) {
  if (const std::optional<Vector2> at = Locate(button)) _hands.Press(*at, power / UI::PowerBooster::ShotPowerSpeed);
}

// As far along the way there as the picture reaches.
void Moves::TapTowards(Vector3 point) {
  constexpr int kTries = 10;
  for (int step = kTries; step > 0; --step) {
    if (const std::optional<Vector2> at = TapPoint(Lerp(_me.Position(), point, static_cast<float>(step) / kTries))) {
      return _hands.Tap(*at);
    }
  }
}

void Moves::SwipeAt(Vector3 point, float power, bool toPoint) {
  const Vector2 end = _camera.WorldToScreenPoint(point).XY();
  const Vector2 direction = (end - _camera.WorldToScreenPoint(Ball().Position().Flat()).XY()).Normalized();
  if (!toPoint) return SwipeAlong(direction, power);
  const float width = _camera.PixelSize().x;
  const Vector2 lead = direction * (kSwipeLead * _controls.ShortestSwipeViewportDistance() * width);
  const Vector2 travel = direction * (power * _controls.FullSwipeViewportDistance() * width);
  _hands.Begin({end - lead - travel, lead, travel, kSwipeTime});
}

void Moves::SwipeAlong(Vector2 direction, float power) {
  if (IsBusy()) return;
  const float width = _camera.PixelSize().x;
  const Vector2 lead = direction * (kSwipeLead * _controls.ShortestSwipeViewportDistance() * width);
  const Vector2 travel = direction * (power * _controls.FullSwipeViewportDistance() * width);
  _hands.Begin({kFreeSpot * _camera.PixelSize(), lead, travel, kSwipeTime});
}

bool Moves::TurnArrow(Vector3 point, float elevation, bool fine) {
  const Game* game = Game::Instance();
  const PenaltyArrow& arrow = game ? *game->penaltyArrow : *PratciseGame::Instance()->shootingArrow;
  // A level adds the arrow's own heading to its angle.
  const Vector2 aim = game ? game->ShootingAngle()
                           : PratciseGame::Instance()->ShootingAngle() - Vector2(arrow.node->EulerAngles().y, 0);
  const float yaw = BallMovement::YawOf(arrow.node->InverseTransformDirection(point - arrow.Position()));
  Vector2 error{Math::DeltaAngle(aim.x, arrow.ClampX(Math::DeltaAngle(0, yaw))), arrow.ClampY(elevation) - aim.y};
  if (error.Length() < (fine ? kFineAimTolerance : kAimTolerance)) return true;

  if (Situation::State() == GameState::Corner && game->CornerSide() == StadiumCornerSide::Top) error.x = -error.x;
  Steer(ClampLength(error / kFullAimError, 1));
  return false;
}

}  // namespace Torvesk::Kestrova
