/*
 * Charges a kick's power on a slider and keeps the bar beside the player or point it tracks.
 * SetTarget chooses what to follow and shows the window, SetMode fixes the size and offset, and
 * LateUpdate projects the tracked position onto the canvas. Power grows by time or by swipe, and
 * both ways write to the same slider, which holds the value.
 */
#include "match/hud/power_booster.h"

#include "core/widgets/world_to_canvas.h"
#include "engine/ui/slider.h"
#include "players/ball_owner.h"

namespace Torvesk::Kestrova::UI {
namespace {

constexpr Vector2 kUsualSize{140, 25}, kPenaltySize{260, 40};

}  // namespace

void PowerBooster::Hide() {
  SetTarget(nullptr);
  GameWindow::Hide();
}

void PowerBooster::LateUpdate() {
  const Camera* camera = HasTarget() ? Camera::Main() : nullptr;
  if (!camera) return;
  // The SetTarget overloads clear one kind of target before setting the other, so at most one is
  // present here.
  const Vector3 point = _trackedPos ? *_trackedPos : _trackedPlayer->Position();
  bar->SetAnchoredPosition(WorldToCanvas(point, *camera, *mainCanvas->rect) - Offset());
}

void PowerBooster::SetMode(PratciseGameMode mode, GameState state, bool farSide, bool isSwipe) {
  // These three practice modes override the state; any other, including the Unknown that the match
  // overload passes, falls back to it.
  switch (mode) {
    case PratciseGameMode::PenaltyAttacking: _kick = GameState::PenaltyAttacking; break;
    case PratciseGameMode::Corner: _kick = GameState::Corner; break;
    case PratciseGameMode::FreeKick: _kick = GameState::FreeKick; break;
    default: _kick = state; break;
  }
  _aimsFromFarSide = farSide && !isSwipe;
  bar->SetSize(_kick == GameState::PenaltyAttacking ? kPenaltySize : kUsualSize);
}

Vector2 PowerBooster::Offset() const {
  switch (_kick) {
    case GameState::PenaltyAttacking: return {0, penaltyPositionOffset};
    case GameState::Corner: return {0, _aimsFromFarSide ? cornerFarSidePositionOffset : cornerPositionOffset};
    case GameState::FreeKick: return {0, freekickPositionOffset};
    case GameState::ThrowIn: return {0, throwinPositionOffset};
    case GameState::BrankarKickIn: return brankarKickinOffset;
    default: return {0, positionOffset};
  }
}

void PowerBooster::SetTarget(BallOwner* player) {
  _trackedPlayer = player;
  _trackedPos.reset();
  if (player) Show();
}

void PowerBooster::SetTarget(Vector3 position) {
  SetTarget(nullptr);
  // Zero means no target, so the world origin itself cannot be tracked.
  if (position == Vector3::kZero) return;
  _trackedPos = position;
  Show();
}

float PowerBooster::ShotPower() const { return shotPowerSlider->Value(); }
void PowerBooster::ResetShotPower() { shotPowerSlider->SetValue(0); }

bool PowerBooster::UpdateShotPower() {
  // From empty, 1.5 per second fills the bar in about 0.67 seconds; unscaled time keeps that pace
  // when the game's time is slowed.
  shotPowerSlider->SetValue(ShotPower() + ShotPowerSpeed * Time::UnscaledDelta());
  return SliderIsMaxed();
}

bool PowerBooster::UpdateShotPowerBySwipe(float swipeDist) {
  // With a full swipe of 0.4, a distance of 0.2 gives 0.5, and falling back to 0.1 keeps 0.5.
  shotPowerSlider->SetValue(std::max(ShotPower(), swipeDist / _maxSwipeViewportDistance));
  return SliderIsMaxed();
}

void PowerBooster::SetMaxSwipeViewportDistance(float distance) {
  // The distance is a divisor, so zero and negative values leave the old one in place.
  if (distance > 0) _maxSwipeViewportDistance = distance;
}

}  // namespace Torvesk::Kestrova::UI
