/*
 * Chooses which player the user controls and sends him after the ball or its owner. Chase decides
 * whether a chase is allowed and what its target is, and both kinds of chase first run a timed
 * search for the best-placed team-mate. The lowest weight wins that search, and every switch drops
 * the queued kicks before the match or the level is told of the new player.
 */
#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "match/game.h"
#include "players/indicators/sipka.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// Seconds after which a chase looks for a better chaser.
constexpr float FocusSwitchTime = 0.5f;
/// A player right behind the ball's holder counts as this many times further off (squared) than one in his way.
constexpr float kBehindHolderWeight = 10;

}  // namespace

void PlayerInputManager::SetCurrentController(Player::AbstractController* controller, bool /*ignoreTimer*/) {
  // The old controller gives up the arrows before the new one gets them, so the two do not share
  // them.
  if (_currentController) _currentController->SetArrows(nullptr);
  _currentController = controller;
  if (!_sipky) return;
  _sipky->node->SetActive(true);
  _sipky->SetTarget(controller);
  if (controller) controller->SetArrows(_sipky);
}

void PlayerInputManager::SetArrows(Sipka* arrows) { _sipky = arrows; }

void PlayerInputManager::SipkyForceUpdate() {
  if (_sipky) _sipky->SetTarget(_currentController);
}

bool PlayerInputManager::CanSwitchToPlayer(SoccerPlayer& player) { return player.Controller()->CanBeSwitchedTo(); }

// A lower weight is better. False means that the ball is loose and the caller has to weigh the
// player by distance instead.
bool PlayerInputManager::CheckSwitchWeight(const BallController& ball, const SoccerPlayer& player, float& finalWeight) {
  finalWeight = 0;
  if (!ball.HasOwner()) return false;
  const Vector3 offset = player.Position() - ball.Owner()->Position();
  // Runs from 0 right behind the holder to 1 straight ahead. A player 5 metres to the side has
  // 0.5, so his factor is 10 - 0.25 * 9 = 7.75 and his weight 193.75, against 25 for one 5 metres
  // ahead.
  const float ahead = Math::Clamp01((Dot(ball.Owner()->Forward(), offset.Normalized()) + 1) / 2);
  finalWeight = offset.LengthSquared() * Math::Lerp(kBehindHolderWeight, 1, ahead * ahead);
  return true;
}

void PlayerInputManager::ChangePlayer(bool ignoreCurrent) {
  if (!_currentController || !_ball || (_currentController->IsLockedOnBall() && !_ball->CanBeFocused())) return;
  const SoccerPlayer* current = ControlledPlayer();
  const Team* team = current->ParentTeam();
  if (!team) return;

  // The fallback when no field player may be switched to. On equal weights the earlier player
  // stays.
  SoccerPlayer* best = team->GetPlayer(0);
  float bestWeight = Math::kMaxFloat;
  for (SoccerPlayer* player : team->FieldPlayers()) {
    if ((ignoreCurrent && player == current) || !CanSwitchToPlayer(*player)) continue;
    float weight = 0;
    if (!CheckSwitchWeight(*_ball, *player, weight)) {
      weight = DistanceSquared(player->Position(), _ball->IsBallMovingToTarget() ? _ball->Target() : _ball->Position());
    }
    if (weight < bestWeight) {
      best = player;
      bestWeight = weight;
    }
  }
  SwitchTo(best);
}

void PlayerInputManager::SwitchTo(SoccerPlayer* player) {
  // The queues are emptied even if there is nobody to switch to.
  ClearQueues();
  if (!player) return;
  if (_game) _game->SwitchControlledPlayer(player, false, false);
  if (_pratcise) _pratcise->SwitchControlledPlayer(player, false, false);
}

void PlayerInputManager::FocusSwitchPlayer() {
  // The first call of a chase searches at once; later calls only add time until half a second has
  // passed.
  if (!std::exchange(_focusStarted, true)) {
    _focusSwitchTimer = 0;
    ChangePlayer(false);
  }
  _focusSwitchTimer += Time::Delta();
  if (_focusSwitchTimer < FocusSwitchTime) return;
  ChangePlayer(false);
  _focusSwitchTimer = 0;
}

void PlayerInputManager::FocusBall() {
  FocusSwitchPlayer();
  ClearQueues();
  // The controlled player is asked for after the switch, because the chaser may be somebody else
  // by now.
  ControlledPlayer()->SetFocusTarget(_ball, true);
}

void PlayerInputManager::TacklePlayer() {
  if (!canTackle() || !_ball->Owner()->CanBeFocused()) return;
  FocusSwitchPlayer();
  ClearQueues();
  ControlledPlayer()->SetFocusTarget(_ball->Owner(), true);
}

bool PlayerInputManager::Chase(bool mayChaseKeeper) {
  const PratciseGameMode mode = Situation::Mode();
  if (!ControlsFieldPlayer() || Situation::IsMatchPenalty() || mode == PratciseGameMode::PenaltyAttacking ||
      mode == PratciseGameMode::FreeKick) {
    return false;
  }
  if (const BallOwner* owner = _ball->Owner()) {
    // A keeper holding the ball is never chased; with it at his feet he is chased only if the
    // caller allows it.
    if (owner->IsGoalkeeper() && (owner->BallInHands() || !mayChaseKeeper)) return false;
    if (Situation::State() == GameState::Corner) return false;
    TacklePlayer();
    return true;
  }
  // A loose ball that cannot be focused is chased only once it lies still.
  if (!_ball->CanBeFocused() && _ball->IsMoving()) return false;
  FocusBall();
  return true;
}

}  // namespace Torvesk::Kestrova
