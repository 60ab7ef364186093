// The whistle at the end of a period, and what comes after it.

#include "ball/ball_controller.h"
#include "core/core.h"
#include "core/game_info.h"
#include "core/saves/save_step.h"
#include "match/cameras/camera_follow_target.h"
#include "match/game.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/match_plan.h"
#include "match/penalty_arrow.h"
#include "match/referees/referee_controller.h"
#include "match/results/achievement_feed.h"
#include "match/stadium/stadium.h"
#include "players/indicators/sipka.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float MatchFinishingTimeout = 2;  // seconds from the whistle to the result
constexpr float kLastTouchTime = 0.5f;      // seconds that the ball's last receiver gets

}  // namespace

// Notes whether time was already up at this moment. Only then does GameCanFinish wait for the
// receiver of a ball in flight.
void Game::ValidateOwnerChange() { _ownerChange.canWait = _uiGameTime->ShouldFinish(); }

// GameCanFinish advances timers and flags, so the order matters: it runs only once the clock has
// run out.
bool Game::GameShouldFinish() { return _uiGameTime->ShouldFinish() && GameCanFinish(); }

// The whistle never cuts off an attack, a ball in flight, or a restart that has only just been taken.
bool Game::GameCanFinish() {
  if (!_isPlaying) return false;
  const BallOwner* owner = _ball->Owner();
  if (!owner) {
    if (!_ball->IsMoving()) {
      // A loose ball at rest ends the period unless it lies in an attacking position and is still
      // active.
      return !_ownerChange.canWait && (!_stadium->IsInAttackingPosition(_ball->Position()) || _ball->IsInactive());
    }
    // The ball is on its way to somebody. OnBallOwnerChanged turns this wait into a timed last
    // touch as soon as there is an owner.
    if (_ownerChange.canWait && !_ownerChange.waiting) _ownerChange = {.waiting = true};
    return false;
  }

  if (_ownerChange.changed) {
    _ownerChange.timer += Time::Delta();
    // With frames of 0.2 seconds the timer reads 0.2, 0.4 and 0.6, so the third call ends the
    // period, even in the middle of an attack.
    if (_ownerChange.timer <= kLastTouchTime) return false;
    _ownerChange.changed = false;
    _ownerChange.timer = 0;
    return true;
  }
  if (owner->IsLocked()) return false;
  if (owner->IsGoalkeeper() || !_stadium->IsInAttackingPosition(owner->Position(), owner->ParentTeam()->fieldSide)) {
    return true;
  }
  // An owner in an attacking position delays the whistle until he goes inactive.
  return owner->Controller()->IsInactive() && !_ownerChange.canWait;
}

void Game::UpdateCanGameFinish() {
  HaltPlay();
  _gameIsRunning = _isWaitingForTap = false;
  cameraFollow->Freeze();
  Whistle(true);
  StopAllPlayers(false, true);
  for (Team* team : Teams()) team->DoSatne(PlayingOnOppositeSide());
  if (refereeController) refereeController->DoSatne(PlayingOnOppositeSide());
  _ball->HideTargetMarker();
  TurnOffControlledPlayer();
  _sipky->node->SetActive(false);
  _isMatchFinishing = true;
  _matchFinishingTimer = 0;
}

void Game::UpdateMatchFinishing() {
  // Counted in game time, so a pause holds it.
  _matchFinishingTimer += Time::Delta();
  if (_matchFinishingTimer < MatchFinishingTimeout) return;
  _isMatchFinishing = false;
  _ownerChange = {};
  StopKeepers();
  ToggleGameUi(false);
  penaltyArrow->Hide();

  // Taken before the clock is moved on below, since the later branches depend on the period that
  // has just ended.
  const bool timeIsUp = _uiGameTime->IsFullTime() || _uiGameTime->IsSecondOverTimeEnd();
  // A shoot-out is never followed by another tie-break.
  const TieBreak next = timeIsUp && !_isPenaltyShootout
                            ? _plan->TieBreakFor(_uiGameScore->Current(), _uiGameTime->IsSecondOverTimeEnd())
                            : TieBreak::None;
  ShowPeriodScore(next);
  uiGameResultWindow->ResetValues();
  if (!timeIsUp && !_isPenaltyShootout) {
    _uiGameTime->IsFirstHalf() ? _uiGameTime->SetHalfTime() : _uiGameTime->SetFirstOverTimeEnd();
  } else if (next == TieBreak::ExtraTime) {
    _uiGameTime->SetFullTime();
  } else if (next == TieBreak::None) {
    // Reached after a shoot-out, or when time is up and no tie-break follows. A shoot-out still to
    // come changes neither the clock nor this flag.
    _isMatchOver = true;
  }

  {
    // The match's result, its coins and what it added to the achievements and quests are saved together.
    const SaveStep step(SaveSteps::kMatchResult);
    const std::optional<CareerReport> career = _isMatchOver ? FinishMatch() : std::nullopt;
    if (_isMatchOver) _achievements->Save();
    career ? uiGameResultWindow->SetValues(*career) : uiGameResultWindow->SetValues(false);
  }
  uiGameResultWindow->Show();
  // Cleared last, because ShowPeriodScore and FinalScore have to know that a shoot-out has just
  // ended.
  _isPenaltyShootout = false;
  cameraFollow->SwitchCameraMode(Core::CameraModeFulltime);
}

void Game::ShowPeriodScore(TieBreak next) {
  GameResultWindow& window = *uiGameResultWindow;
  const bool afterExtraTime =
      !_isPenaltyShootout && (_uiGameTime->IsFirstOverTimeEnd() || _uiGameTime->IsSecondOverTimeEnd());
  if (_uiGameTime->IsHalfTime()) {
    window.SetHalfTime();
  } else if (afterExtraTime) {
    window.SetOverTime(next == TieBreak::Shootout, _uiGameTime->IsSecondOverTimeEnd());
  } else {
    window.SetFullTime(next == TieBreak::Shootout, next == TieBreak::ExtraTime);
  }

  if (_isPenaltyShootout && !IsPratciseShootout()) {
    // The window gets the result with the deciding goal added, and the original result beside it.
    window.SetScore(FinalScore(), _originalMatchResult, true);
  } else {
    window.SetScore(_uiGameScore->Current(), afterExtraTime ? std::optional(_originalMatchResult) : std::nullopt,
                    _isPenaltyShootout);
  }
}

// A shoot-out is worth one goal to its winner.
Score Game::FinalScore() const {
  // An original 1:1 and a shoot-out won 4:3 by the first side make 2:1. The practice shoot-out
  // keeps its own count.
  if (!_isPenaltyShootout || IsPratciseShootout()) return _uiGameScore->Current();
  Score score = _originalMatchResult;
  ++score[_uiGameScore->Current().Leader()];
  return score;
}

void Game::NextHalf() {
  for (Team* team : Teams()) team->SwitchSide();
  TurnStadium();
  UpdateShadows();
  uiGameResultWindow->Hide();
  // Forced, because the whistle switched the player off but left him recorded, and an ordinary
  // switch to the same man would do nothing.
  if (!KickoffTeam().IsPlayerControlled()) SwitchControlledPlayer(teamA->GetKickoffPlayer(), true, true);
  // Kept as extra time begins, so that ShowPeriodScore can show it beside the later score.
  if (_uiGameTime->IsFirstOverTime()) _originalMatchResult = _uiGameScore->Current();
  SwitchState(GameState::Kickoff);
}

}  // namespace Torvesk::Kestrova
