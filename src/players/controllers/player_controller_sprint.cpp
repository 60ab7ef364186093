/*
 * Sets the speed limits and runs the sprint with its stamina. UpdateSprint times a request in
 * _sprintTimer until Sprint(true) starts it; from then on KeepSprinting drains stamina and decides
 * whether it goes on. Sprint(false) raises canRecharge, which lets RechargeStamina refill until
 * full.
 */
#include <numeric>

#include "core/constants/pitch.h"
#include "players/controllers/player_controller.h"
#include "players/indicators/sipka.h"
#include "players/soccer_player.h"
#include "practice/pratcise_data.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

constexpr float kSlowestLocomotion = 0.1f, kFastestLocomotion = 3;
/// The share of his stamina that a sprint is worth starting on.
constexpr float kSprintReserve = 0.2f;

}  // namespace

float PlayerController::SpeedFactor(bool hasBall) const {
  return globalSpeedMod * globalLocomotionSpeedMod * Core::BaseLocomotionSpeed * (hasBall ? 1 : animMultWithoutBall);
}

float PlayerController::movementSpeedMult() const { return SpeedFactor(_player->HasBall()); }

float PlayerController::MaxSpeed(bool sprint, bool hasBall) const {
  return (sprint ? baseSprintSpeed : baseRunSpeed) * moveSpeedMod * SpeedFactor(hasBall);
}

void PlayerController::SetGlobalLocomotionSpeedMod(float m) {
  globalLocomotionSpeedMod = Math::Clamp(m, kSlowestLocomotion, kFastestLocomotion);
}

void PlayerController::UpdateSpeedHistory(float lastSpeed) {
  _speedHistory[_speedCount++ % _speedHistory.size()] = lastSpeed;
  // Dividing by the samples so far keeps early averages right as long as unused slots are zero: 4
  // and 6 give 10 / 2 = 5.
  _avgSpeed = std::reduce(_speedHistory.begin(), _speedHistory.end()) / std::min(_speedCount, _speedHistory.size());
}

bool PlayerController::CanSprintAI() const {
  return _isIdle || _isInLocomotion || IsInPivotJogging(State()) || IsInPivotSprint(State()) ||
         (IsKeeper() && _isInStrafing);
}

// With a maximum of 10, a stamina of 2 is too little and 2.5 is enough.
bool PlayerController::CanStartSprint() const { return stamina > 0 && stamina / maxStamina > kSprintReserve; }

void PlayerController::Sprint(bool s) {
  canRecharge = !s;
  _isSprinting = s;
  if (smeroveSipky) smeroveSipky->Sprint(SprintsWithStamina());
}

void PlayerController::UpdateSprint(bool on, bool button) {
  if (_isSprinting) return KeepSprinting(on, button);
  if (!on || !CanSprint() || std::abs(_angle) >= kSmallTurn) {
    _sprintTimer = 0;
    return;
  }
  // A timer that has run out starts nothing more: after a sprint that something else ended, he must ask anew.
  const float delay = IsUserControlled() ? SprintTimeout : AiSprintTimeout;
  if (_sprintTimer >= delay) return;
  const bool tutorial = pratcise() && pratcise()->data && pratcise()->data->IsSprintTutorial();
  // The tutorial counts in unscaled time, so a slowed game clock does not hold the sprint back.
  _sprintTimer += tutorial ? Time::UnscaledDelta() : Time::Delta();
  if (_sprintTimer >= delay) Sprint(true);
}

void PlayerController::KeepSprinting(bool on, bool button) {
  if (on && staminaEndurance > 0 && IsMoving() && !IsKeeper()) {
    // staminaEndurance is the seconds that one unit lasts: at 5, a second costs 0.2.
    stamina = std::max(stamina - Time::Delta() / staminaEndurance, 0.0f);
  }
  if (on && button) _sprintIsHeld = true;
  ShowStamina();
  // A receiver for whom PaseeCanSprint holds runs on even when CanSprint no longer does.
  Sprint(on && (CanSprint() || _player->PaseeCanSprint()));
}

void PlayerController::SprintAsOrdered() {
  if (!_sprintIsAllowed) {
    if (_isSprinting && !IsUserControlled()) UpdateSprint(false, false);
  } else if (_player->PaseeCanSprint()) {
    // A receiver starts without the delay or the angle test; once sprinting he goes through
    // UpdateSprint, which drains his stamina.
    _isSprinting ? UpdateSprint(true, false) : Sprint(true);
  }
}

void PlayerController::RechargeStamina() {
  if (!canRecharge || maxStamina <= 0) return;
  stamina = std::min(stamina + Time::Delta() * BaseStaminaRechargeSpeed * staminaRechargeSpeedMod, maxStamina);
  // At full this switches itself off until the next Sprint(false).
  canRecharge = stamina < maxStamina;
  ShowStamina();
}

void PlayerController::ShowStamina() {
  if (smeroveSipky && maxStamina > 0) smeroveSipky->StaminaIndication(stamina / maxStamina);
}

}  // namespace Torvesk::Kestrova::Player::v3
