/*
 * Answers questions about the moment: who is controlled, who has the ball and which actions are
 * open to the user. The answers are put together from the controller, the ball, the match and the
 * practice level, and asking changes nothing. There may be no match or no level, and several
 * answers have a default for that case. Some functions check the controller or the ball
 * themselves, while others expect the caller to have done so.
 */
#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/widgets/pratcise_bubble.h"
#include "match/game.h"
#include "match/game_settings.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {

using Situation::Mode;
using Situation::State;

// Null without a controller. The cast is unchecked, so the controller's player component has to be
// a SoccerPlayer.
SoccerPlayer* PlayerInputManager::ControlledPlayer() const {
  return _currentController ? static_cast<SoccerPlayer*>(_currentController->GetPlayerComponent()) : nullptr;
}

bool PlayerInputManager::ControlsKeeper() const {
  return _currentController && _currentController->Type() == FieldObjectType::Goalkeeper;
}

bool PlayerInputManager::ControlsFieldPlayer() const {
  return _currentController && _currentController->Type() == FieldObjectType::FieldPlayer;
}

bool PlayerInputManager::LockedByKickoff() const { return _game && _game->LockedByKickoff(); }

bool PlayerInputManager::UserOwnsBall() const {
  return _ball && _ball->HasOwner() && _ball->Owner()->IsPlayerControlled();
}

// Expects a controlled player; one without a team counts as not having the ball.
bool PlayerInputManager::TeamHasBall() const {
  const Team* team = ControlledPlayer()->ParentTeam();
  return team && team->HasBall();
}

bool PlayerInputManager::HasOrAwaitsBall() const { return hasBall() || _currentController->IsLockedOnBall(); }

bool PlayerInputManager::IsOpenPlay() const {
  return !_game || (_game->State() == GameState::Match && _game->IsPlaying());
}

// A penalty counts as halted even while the match reports that it is playing; without a match
// nothing is halted.
bool PlayerInputManager::IsMatchHalted() const { return _game && (!_game->IsPlaying() || IsPenalty(_game->State())); }

// For a loose, moving ball last owned by a team-mate. The field player test comes before
// ControlledPlayer() is used because it also proves that there is a controller.
bool PlayerInputManager::CanQueueOneTouchShot() const {
  return !_ball->HasOwner() && ControlsFieldPlayer() && IsOpenPlay() && _ball->IsMoving() &&
         _ball->Movement()->CanBeOneTouch() && ControlledPlayer()->IsTeamMateOf(_ball->PreviousOwner()) &&
         canPressShootButton();
}

bool PlayerInputManager::gameIsPlaying() const {
  // In practice an open hint or result screen stops play, and the match is not asked at all.
  if (_pratcise) {
    const PratciseBubble* hint = _pratcise->HintBubble();
    return (!hint || hint->IsHidden()) && _pratcise->IsResultUIHidden();
  }
  if (!_game) return true;
  const GameState state = _game->State();
  // Set pieces count as playing even when IsPlaying() says no, so input can still reach them.
  return _game->IsPlaying() || IsPenalty(state) || state == GameState::Corner || state == GameState::FreeKick ||
         _game->IsKickIn() || _game->IsThrowIn();
}

bool PlayerInputManager::hasBall() const {
  const SoccerPlayer* player = ControlledPlayer();
  if (!player) return false;
  if (player->HasBall()) return true;
  if (_game) {
    const GameState state = _game->State();
    // In these four states the chosen taker counts as having the ball even when HasBall() denies
    // it. ShootBall relies on that, since it refuses a player without the ball.
    return _game->IsStandardTaker(player) && (state == GameState::PenaltyAttacking || state == GameState::Corner ||
                                              state == GameState::FreeKick || state == GameState::BrankarKickIn);
  }
  return Situation::IsLevelKick() && _currentController->CanShoot();
}

bool PlayerInputManager::canPressShootButton() const {
  if (!inputEnabled || !_controls.shoot || LockedByKickoff()) return false;
  // Without a match the level decides, and with neither of them shooting is allowed.
  if (!_game) return !_pratcise || _pratcise->CanShoot();
  switch (_game->State()) {
    case GameState::Match:
    case GameState::BrankarKickIn: return true;
    case GameState::PenaltyAttacking: return _game->CanShootPenalty();
    case GameState::Corner: return _game->CanShootCorner();
    case GameState::FreeKick: return _game->CanShootFreeKick();
    default: return false;
  }
}

bool PlayerInputManager::isPenaltyDefend() const {
  return inputEnabled && (State() == GameState::PenaltyDefending || Mode() == PratciseGameMode::PenaltyDefending);
}

bool PlayerInputManager::isPenaltyShoot() const {
  return State() == GameState::PenaltyAttacking || Mode() == PratciseGameMode::PenaltyAttacking;
}

bool PlayerInputManager::canThrowIn() const { return inputEnabled && _game && _game->IsThrowIn() && UserOwnsBall(); }

bool PlayerInputManager::isCorner() const {
  // The match is read unchecked after the state test, which relies on State() reporting Corner
  // only while there is a match.
  const bool corner = (State() == GameState::Corner && _game->CanShootCorner()) || Mode() == PratciseGameMode::Corner;
  return inputEnabled && corner && UserOwnsBall();
}

// A practice free kick taken by the keeper is handled as a kick-in, not as a free kick; the swipe
// code draws the same line.
bool PlayerInputManager::isKickIn() const {
  return State() == GameState::BrankarKickIn || (Mode() == PratciseGameMode::FreeKick && ControlsKeeper());
}

// A tackle needs an owner to go for, and TacklePlayer reads the owner right after this test. A
// slide alone does not need one.
bool PlayerInputManager::canTackle() const { return _ball->HasOwner() && canSlide(); }

bool PlayerInputManager::canSlide() const {
  return ControlsFieldPlayer() && !ControlledPlayer()->IsTeamMateOf(_ball->Owner()) && _currentController->CanTackle();
}

bool PlayerInputManager::canMove() const { return _currentController && ControlledPlayer()->CanMove(); }

bool PlayerInputManager::allowSprint() const {
  // The match settings win over the default, which decides when there is no match or it has no
  // settings.
  return _game && _game->gameSettings ? _game->gameSettings->allowSprint : allowSprintDefault;
}

}  // namespace Torvesk::Kestrova
