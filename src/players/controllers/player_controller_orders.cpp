/*
 * Turns orders from the stick, from targets and from paths into steering, and brings the player to
 * rest when none is left. MovePlayerTo stores the target and its callback and steers towards it;
 * FollowTarget tests for arrival and renews the order until TargetReached clears the target and
 * runs the callback, which on a path sets the next point. UpdateBraking slows him down once
 * neither target nor stick order holds him. StopCharacter drops the order without running its
 * callback, and with force can also abort the action in progress.
 */
#include "ball/ball_controller.h"
#include "core/util/utils.h"
#include "engine/animation/animator.h"
#include "players/controllers/player_controller.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

// Squared metres from a target.
constexpr float kOnTheSpot = 0.1f;
// Being squares, 25 stands for 5 m, 5 for about 2.2 m, 2.25 for 1.5 m and 1.25 for about 1.1 m.
constexpr float kArrivalZone = 25;
constexpr float kWalkerArrives = 5;
constexpr float kRunnerArrives = 1.25f, kFastRunnerArrives = 2.25f, kSprinterArrivesAtBall = 2.5f;

/// Seconds. A receiver whose ball is further away than the first stands and waits; beyond the second he goes to it.
constexpr float kBallIsFar = 1, kBallIsNear = 0.3f;
/// Degrees. After a nudge of the stick he snaps round by less than this, and steps round by more.
constexpr float kSnapTurn = 45;
constexpr float kFastestLockedTurn = 10;

}  // namespace

bool PlayerController::InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback) {
  if (!IsKeeper() && IsStaggerFallFull()) return false;
  _hasInput = true;
  const Vector3 inWorld = _camTransform ? Utils::CamTransform(*_camTransform, dest) : Vector3(dest.x, 0, dest.y);
  _moveInput = {inWorld, allowSprint, isDirection, std::move(callback), true};
  return true;
}

bool PlayerController::MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback) {
  if (!isDirection) {
    const Vector3 target = dest.WithY(defaultY);
    const float distanceSquared = DistanceSquared(Position(), target);
    // Within about 0.3 m nothing is stored: an earlier target stays, and the new callback will not
    // run.
    if (distanceSquared < kOnTheSpot) return false;
    _moveTarget = target;
    _lastDistance = distanceSquared;
    _hadTarget = false;
    // RenewOrder passes no callback, so an empty one must leave the stored one waiting for
    // arrival.
    if (callback) _movementCallback = std::move(callback);
    dest = (target - Position()).Flat().Normalized();
  }
  _hasTarget = !isDirection;
  _sprintIsAllowed = allowSprint;
  Steer(dest);
  return true;
}

bool PlayerController::MovePlayerOnPath(std::span<const Vector3> path, bool allowSprint, bool /*force*/,
                                        MovementCallback callback) {
  if (path.empty()) return false;
  if (path.size() == 1) return MovePlayerTo(path.front(), allowSprint, false, std::move(callback));
  const Vector3 first = _movementPath.Begin(path, std::move(callback));
  // Only the first point is ordered now; arrival comes back through MovementPathReached for the
  // next.
  return MovePlayerTo(first, allowSprint, false, [this] { MovementPathReached(); });
}

void PlayerController::MovementPathReached() {
  Vector3 next;
  MovementCallback onArrival;
  if (_movementPath.Next(next, onArrival, [this] { MovementPathReached(); })) {
    MovePlayerTo(next, _sprintIsAllowed, false, std::move(onArrival));
  }
}

void PlayerController::Vybeh(Vector3 entry, Vector3 startPos, MovementCallback callback) {
  _vybehOrdered = true;
  MovePlayerOnPath(std::array{entry, startPos}, false, false, std::move(callback));
}

bool PlayerController::Walk() {
  if (_player->IsDummyKeeper()) return false;
  _isWalking = true;
  _speed = std::min(_speed, walkingMaxSpeed);
  return true;
}

void PlayerController::TargetReached() {
  _player->FinishMoving();
  _hasTarget = false;
  _hadTarget = true;
  // The callback is taken out and _hasTarget cleared before the call, because the callback may
  // order a new move whose own target and callback must survive.
  if (const MovementCallback callback = std::exchange(_movementCallback, nullptr)) callback();
}

void PlayerController::FollowTarget() {
  if (!_hasTarget) {
    if (_lockedOnBall && _ball && _ball->CanBeFocused())
      MovePlayerTo(_ball->Position(), _player->PaseeCanSprint(), false);
    return;
  }
  if (IsKeeper() && _player->Generation() != PlayerGeneration::Third && HasFocus()) return;
  if (_desiredDirDot > 0 && IsMoving()) {
    const float distanceSquared = DistanceSquared(Position(), _moveTarget);
    if (distanceSquared < kArrivalZone && !(_lockedOnBall && _forcedFocusOnBall)) CheckArrival(distanceSquared);
    // Stored after the arrival test, which needs the former distance to notice that a keeper is
    // moving away again.
    if (_hasTarget) _lastDistance = distanceSquared;
  }
  if (_hasTarget) RenewOrder();
}

void PlayerController::CheckArrival(float distanceSquared) {
  const bool sprints = SprintsWithStamina(), hasBall = _player->HasBall();
  if ((sprints && hasBall) || (_isWalking && distanceSquared < kWalkerArrives)) {
    TargetReached();
  } else if (IsKeeper()) {
    // A keeper arrives within about 0.3 m, or once he has passed the point: a squared distance
    // going from 0.5 to 0.6 counts.
    if (distanceSquared < kOnTheSpot || distanceSquared > _lastDistance) TargetReached();
  } else if (_lockedOnBall) {
    if (distanceSquared < (sprints ? kSprinterArrivesAtBall : kRunnerArrives)) CheckArrivalAtBall();
  } else {
    const float reach = hasBall || sprints ? kFastRunnerArrives : kRunnerArrives;
    // Practice scales the squared reach with the locomotion speed: 1.25 at a modifier of 2 becomes
    // 2.5.
    if (distanceSquared < reach * (pratcise() ? globalLocomotionSpeedMod : 1)) TargetReached();
  }
}

// At 1.5 s, with the ball heading roughly the way he faces, he stops and waits; at 0.6 s he is put
// on forced focus, which switches the arrival test off; above 0 and up to 0.3 s he simply runs on.
// At 0 or less, a ball that cannot be focused ends the lock.
void PlayerController::CheckArrivalAtBall() {
  if (!game() || !_ball) return TargetReached();
  const float timeToBall = _ball->Movement()->TimeToReach(true);
  if (timeToBall > kBallIsFar && Dot(Forward(), _ball->Movement()->Forward()) >= 0) {
    TargetReached();
  } else if (timeToBall > kBallIsNear) {
    _forcedFocusOnBall = true;
  } else if (timeToBall <= 0 && !_ball->CanBeFocused()) {
    LockOnBall(false);
    TargetReached();
  }
}

// A computer-controlled receiver not yet locked on goes to his meeting point if he has one; a
// locked player follows the ball, or its target while it cannot be focused; otherwise the stored
// target is repeated.
void PlayerController::RenewOrder() {
  Vector3 meetingPoint;
  const bool awaitsPass = !IsUserControlled() && _player->IsPasee() && !_player->HasBall() && !_lockedOnBall;
  if (awaitsPass && _player->HasDesiredPaseePosition(meetingPoint)) {
    MovePlayerTo(meetingPoint, _player->PaseeCanSprint(), false);
  } else if (_lockedOnBall && _ball) {
    MovePlayerTo(_ball->CanBeFocused() ? _ball->Position() : _ball->Target(), _player->PaseeCanSprint(), false);
  } else {
    MovePlayerTo(_moveTarget, !IsKeeper(), false);
  }
}

void PlayerController::UpdateBraking() {
  const bool waitsForBall = _hadTarget && _lockedOnBall;
  if (_player->IsLocked() || _hasTarget || (HasStickOrder() && !waitsForBall)) {
    // An order given during braking resends the angle and the dribble state once; clearing
    // _wasStopping keeps it from repeating.
    if (_wasStopping && _speed > SpeedDelta && !lockedMovement && (_hasInput || _hasTarget)) {
      SendAngle();
      Dribble(true);
      _wasStopping = false;
    }
    return;
  }

  if (_speed > SpeedDelta) {
    Brake();
    if (!_hadTarget && _maxSpeedAchieved > 0) TurnAfterShortRun();
  } else {
    _hadTarget = _wasStopping = false;
  }
  _queuedTurn = false;
  _angleCheck = 0;
  Dribble(false);
  _animator->SetBool(_animationStrafeBoolId, false);
  if (_isSprinting) Sprint(false);
  if (_isIdle && !_isInTransition) _animator->ResetTrigger(_actionForceStopTriggerId);
}

void PlayerController::Brake() {
  _wasStopping = true;
  const bool strafes = _player->IsFocusing() || (IsKeeper() && !_player->HasBall());
  _speed = Math::SmoothDamp(_speed, 0, _tempVelocity, strafes ? strafeDecceleration : decceleration, Time::Delta());
  if (IsKeeper()) DampStrafe({}, strafeDecceleration);
  // Damping creeps towards zero, so a speed within SpeedDelta is set to rest outright.
  if (_speed > SpeedDelta) return;
  _speed = _xDot = _zDot = 0;
  _turn = _wasStopping = false;
}

void PlayerController::TurnAfterShortRun() {
  const bool busyKeeper = IsKeeper() && IsUserControlled() && IsAnimating();
  // The exchange stands first so that the record is reset whichever test ends the method, giving
  // one turn per run.
  if (std::exchange(_maxSpeedAchieved, 0.0f) >= kRunSpeed || _isPenaltyMode || lockedMovement || busyKeeper) return;
  if (std::abs(_angle) < kSnapTurn) {
    _angle = 0;
    LookAlong(_desiredDir);
  }
  SendAngle();
  _animator->SetTrigger(_animationStandTurnId);
}

void PlayerController::RunOn() {
  _speed = 1;
  Dribble(true);
}

bool PlayerController::StopCharacter(bool stopNav, bool force) {
  _movementPath.Clear();
  _player->FinishMoving();
  _hasTarget = _sprintIsAllowed = _isWalking = _queuedTurn = false;
  _maxSpeedAchieved = 0;
  Sprint(false);
  // Releasing the lock can call RunOn, which sets the speed to 1; the abort has to follow to bring
  // it back to 0.
  if (_lockedOnBall) LockOnBall(false);

  const bool aborts = force && (_isInTransition || !_isIdle || _vybehOrdered);
  if (aborts) AbortAction(stopNav);
  Dribble(false);
  _animator->SetBool(_animationStrafeBoolId, false);
  _animator->SetBool(_animationSprintId, false);
  _animator->ResetTrigger(_animationValidTurnId);
  _movementCallback = nullptr;
  return aborts;
}

void PlayerController::AbortAction(bool stopNav) {
  _speed = _xDot = _zDot = _angle = 0;
  _turn = _overrideTurn = _wasStopping = false;
  _isStaggered = _vybehOrdered = _waitToCelebrate = _isPassing = _isShooting = false;
  SendAngle();
  if (stopNav) ForceStop();
  StopTrick();
  _player->SafeUnlock();
  _animator->SetBool(_actionLockedByBallBoolId, false);
  for (const int trigger :
       {_actionPassId, _actionShootId, _actionTackleTriggerId, _actionSlideTriggerId, _animationStandTurnId}) {
    _animator->ResetTrigger(trigger);
  }
  ResetStaggerTriggers();
}

void PlayerController::ForceStop() { _animator->SetTrigger(_actionForceStopTriggerId); }

void PlayerController::SetIsPlayerControlled(bool c) {
  AbstractController::SetIsPlayerControlled(c);
  // Taking over a player ends his automatic run, callback included, unless the stick already
  // steers him and he is not locked on.
  if (c && _hasTarget && (!HasStickOrder() || _lockedOnBall)) TargetReached();
}

void PlayerController::SetLockedTurnSpeed(float f) { lockedTurnSpeed = Math::Clamp(f, 0.0f, kFastestLockedTurn); }

Vector3 PlayerController::LookDirection() const { return !lockedMovement && HasStickOrder() ? _desiredDir : Forward(); }

void PlayerController::LookAt(Vector3 target, bool defaultY) {
  AbstractController::LookAt(target, defaultY);
  // The facing has just been set directly, so a turn still owed is cancelled and the animator
  // told.
  if (_angle != 0) {
    _angle = 0;
    SendAngle();
  }
  UpdateSipky();
}

void PlayerController::LookAlong(Vector3 direction) { LookAt(Position() + direction, true); }

void PlayerController::SetRotation(float angleY) {
  AbstractController::SetRotation(angleY);
  UpdateSipky();
}

}  // namespace Torvesk::Kestrova::Player::v3
