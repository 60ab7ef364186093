/*
 * Draws the line that follows a swipe which could become a shot. `UpdateTrail` starts the trail
 * and moves its far end, while `TrailFade` steps its opacity and hides it at zero. Both paint
 * through `PaintTrail`, which reads the opacity and booster power they leave in the members.
 */
#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "match/hud/power_booster.h"
#include "players/situation.h"

namespace Torvesk::Kestrova {
namespace {

/// Opacity per second.
constexpr float kTrailAppearSpeed = 10, TrailFadeSpeed = 3;
/// In the units of the camera that draws the controls, which sees ten from top to bottom.
constexpr float kTrailWidth = 0.15f, kGoalKickTrailWidth = 0.1f;

}  // namespace

void PlayerInputManager::UpdateTrail() {
  if (!swipeTrail || !_isSwiping || _focusingBall || Situation::State() == GameState::Corner) return;
  if (Situation::Mode() == PratciseGameMode::FreeKick && ControlsKeeper()) return;

  if (!_trailing && SwipeCanShoot()) {
    _trailing = true;
    _trailAlpha = 0;
    // Two equal points give the line no length at first; later updates move only `back()`, so the
    // front stays at the swipe's start.
    swipeTrail->positions.assign(2, TransformTrailPos(_swipeStartPos));
    swipeTrail->SetWidth(isKickIn() ? kGoalKickTrailWidth : kTrailWidth);
    swipeTrail->SetEnabled(true);
  }
  if (!_trailing || !swipeTrail->IsEnabled()) return;
  _lastPowerBoosterPower = powerBooster ? powerBooster->ShotPower() : 0;
  swipeTrail->positions.back() = TransformTrailPos(_lastInputPos);
  PaintTrail();
}

bool PlayerInputManager::SwipeCanShoot() const {
  if (canThrowIn() || !canPressShootButton()) return false;
  return hasBall() || (!_ball->HasOwner() && ControlsFieldPlayer() && _ball->IsMoving() && IsOpenPlay());
}

void PlayerInputManager::TrailFade() {
  if (!swipeTrail || !swipeTrail->IsEnabled()) return;
  // From 0 the trail is opaque after 0.1 unscaled seconds; from 1 it is gone after a third of a
  // second.
  _trailAlpha = Math::Clamp01(_trailAlpha + (_trailing ? kTrailAppearSpeed : -TrailFadeSpeed) * Time::UnscaledDelta());
  _trailing || _trailAlpha > 0 ? PaintTrail() : SwipeTrailForceHide();
}

void PlayerInputManager::SwipeTrailForceHide() {
  _trailAlpha = 0;
  if (swipeTrail) swipeTrail->SetEnabled(false);
}

Vector3 PlayerInputManager::TransformTrailPos(Vector2 screenPos) const {
  // Subtracting a half puts the origin at the canvas centre: on a canvas 10 high, a viewport y of
  // 0.75 becomes 2.5.
  return Vector3((_camera->ScreenToViewportPoint(screenPos) - Vector2(0.5f, 0.5f)) * mainCanvas->rect->Size());
}

void PlayerInputManager::PaintTrail() {
  const Color tip = Lerp(lemonYellow, redColor, _lastPowerBoosterPower);
  swipeTrail->SetColors(lemonYellow.WithAlpha(_trailAlpha), tip.WithAlpha(_trailAlpha));
}

}  // namespace Torvesk::Kestrova
