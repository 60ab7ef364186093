/*
 * Runs a penalty in which the user is either the kicker or the keeper, chosen in Init by whether
 * `teamA` is his. Restart puts ball, kicker and keeper in place, and Play starts a countdown if
 * the computer is to kick. A kick ends either through CheckFlags, when the ball goes in or out, or
 * through Update, when it is held or lies still. Both end in Decide, where a goal wins for the
 * kicker and a miss for the keeper.
 */
#include "practice/drills/penalty_pratcise.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/stadium/stadium.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr FieldSide kPenaltySide = FieldSide::Right;

}  // namespace

void PenaltyPratcise::Init(const PratciseDefinition& /*def*/) {
  _isAttackingMode = teamA->IsPlayerControlled();
  _pratcise->SetMode(_isAttackingMode ? PratciseGameMode::PenaltyAttacking : PratciseGameMode::PenaltyDefending);
  if (_isAttackingMode) _pratcise->powerBooster->SetMode(PratciseGameMode::PenaltyAttacking, GameState::Unknown);

  SetupTeams(1);
  _kicker = SpawnTeam(*teamA, 1, 2).front();
  _keeper = SpawnPenaltyKeeper(kPenaltySide, brankarShadowTemplate);
  _controls->SetTeams(teamA, teamB);
  TakeControl(_isAttackingMode ? *_kicker : *_keeper);
  if (_isAttackingMode) _pratcise->ShootingArrowShow();
  // With swipes the kick is swiped from the ball and the dive tapped on the goal: the corners where the stick and the
  // dive buttons stand hold nothing that the task names.
  _controls->IsSwipe()
      ? SetupBubbles()
      : SetupBubbles(_isAttackingMode ? PratciseBubbleDirection::LeftBottom : PratciseBubbleDirection::BottomRight);
  _camera->Setup(Core::CameraModePenaltyAway);
}

void PenaltyPratcise::Restart(bool first) {
  BeginAttempt(first);
  _wasShot = _hasGoalkeeper = false;
  // Next relies on this being set again before each kick, as it tells the run-up from the strike
  // by it.
  _pratcise->SetCanShoot(true);

  const Vector3 spot = Stadium::Instance()->BallPenaltyPoint(kPenaltySide)->Position();
  ResetBall(spot, _kicker);
  BeginSetPiece(_pratcise->Mode());
  Allow({.shoot = _isAttackingMode, .jumpLeft = !_isAttackingMode, .jumpRight = !_isAttackingMode});
  if (_isAttackingMode) SetupArrow(spot, 0);
  PlaceForPenalty(*_kicker, *_keeper, kPenaltySide);
}

void PenaltyPratcise::Play() {
  OpenPlay();
  if (!_isAttackingMode) _aiPenaltyTimer = Core::AIPenaltyTimeout;
}

void PenaltyPratcise::Next() {
  // The old value is read before it is cleared. At the run-up CanShoot is true, so `_wasShot`
  // stays false; at the strike it is already false, so `_wasShot` becomes true.
  _wasShot = !_pratcise->CanShoot();
  _pratcise->SetCanShoot(false);
}

void PenaltyPratcise::UpdateOnOwnerChanged(Node& soccerPlayer) { _hasGoalkeeper |= &soccerPlayer == _keeper->node; }

void PenaltyPratcise::Update() {
  if (_blocked) return;
  if (_aiPenaltyTimer) {
    *_aiPenaltyTimer -= Time::Delta();
    // Nothing is judged while the computer waits. Emptying the timer afterwards makes it kick
    // once.
    if (*_aiPenaltyTimer > 0) return;
    _aiPenaltyTimer.reset();
    _kicker->ShootBall();
  } else if (_wasShot) {
    const bool isHeld = _hasGoalkeeper && _keeper->Controller()->IsReady();
    // No goal came of it: the keeper has touched the ball and is ready again, or it lies still
    // with no owner. Before the strike this is not asked, since the ball then rests on its spot.
    if (isHeld || (!_ball->HasOwner() && !_ball->IsMoving())) Decide(false);
  }
}

void PenaltyPratcise::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Decide(goal);
}

}  // namespace Torvesk::Kestrova
