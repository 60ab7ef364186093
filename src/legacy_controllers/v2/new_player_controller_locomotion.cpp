/*
 * Turns wishes to move into animator parameters and lets the clip's root motion carry the body.
 * Input and paths both end in MovePlayerTo, which works out direction, speed and angle;
 * WriteTurnParameters then passes them on and turns the body where no pivot is due. Once the
 * animator has run, RootMotionStep applies its travel and records the speed. A move to a point has
 * one callback slot, which TargetReached runs and StopCharacter empties; paths chain their legs
 * through it. The last part drives forced strafing and speed from keys.
 */
#include "ball/ball_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "legacy_controllers/v2/new_player_controller.h"
#include "match/stadium/stadium.h"
#include "players/indicators/sipka.h"
#include "players/team.h"

namespace Torvesk::Kestrova::Player::v2 {
namespace {

/// Metres: a point nearer than this is where he already is.
constexpr float kArrived = 0.1f;
// Shorter vectors count as zero, since normalising them would divide by almost nothing.
constexpr float kTiny = 0.00001f;
/// Below this `_speed` the animator stands.
constexpr float kMoving = 0.1f;
/// A sprint ends when the smoothed way and the wanted one part further than this.
constexpr float kSprintTurnDot = 0.9f;
/// A pivot is played unless he has nearly turned already.
constexpr float kPivotTurnDot = 0.95f;
/// Above this `_speed` the extra yaw is damped by the speed.
constexpr float kFastTurn = 1.4f, kFastTurnDamping = 1.54f;
/// Metres either side of the middle of the goal in which a keeper strafes at a penalty.
constexpr float kPenaltyStrafe = 17.5f;
/// Squared metres around his base within which a keeper who stops faces the way that he stood there.
constexpr float kNearBase = 16;
/// How far each call moves the forced strafing towards its aim.
constexpr float kStrafStep = 0.065f;

}  // namespace

// A direction is negated here and again in MovePlayerTo, so (0, 0, 1) with an unrotated camera
// ends as a `_desiredDir` of (0, 0, 1). Refused while locked on the ball, and for anyone but a
// keeper also in a slide or a stagger fall.
bool NewPlayerController::InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection,
                                            MovementCallback callback) {
  if (_lockedOnBall || (!IsKeeper() && (IsSlideFull() || IsStaggerFallFull()))) return false;
  Vector3 wanted = -dest;
  if (_camTransform) wanted = _camTransform->Rotation() * wanted;
  // Flattened after the camera's rotation, because a camera that looks down would tilt the way
  // into the ground. Normalising then makes a half push count as a full one.
  wanted = wanted.Flat();
  wanted = wanted.Length() > kTiny ? wanted.Normalized() : Vector3::kZero;
  _hasInput = true;
  return MovePlayerTo(wanted, allowSprint, isDirection, std::move(callback));
}

// Takes a point to reach or, with isDirection, a vector that points opposite to the movement; the
// callback is stored only for a point. False means that no move began, and the callback is then
// neither kept nor run.
bool NewPlayerController::MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback) {
  if (_blockInput) return false;
  if (!isDirection) {
    // The caller's height must not count in the distance, or a point at his feet could seem far
    // away.
    dest.y = DefaultY();
    if (Distance(Position(), dest) < kArrived) return false;
  }
  if (!animator) return false;

  _inactivityTimer = 0;
  if (!lockedMovement) _isRunning = true;
  _angle = _direction = _tempSpeed = 0;
  _stopTimerRunning = _hasTarget = _wasStopped = false;

  Vector3 w;
  if (!isDirection) {
    _moveTarget = dest;
    if (callback) {
      _movementCallback = std::move(callback);
      _hasMovementCallback = true;
    }
    _lastDistance = (Position() - dest).LengthSquared();
    _hadTarget = false;
    _hasTarget = true;
    const Vector3 toDest = dest - Position();
    w = toDest.Length() > kTiny ? toDest.Normalized() : Vector3::kZero;
  } else {
    w = -dest;
  }
  _desiredDir = {w.x, 0, w.z};

  const float dt = Time::Delta();
  // These players take the wanted way at once. A `_turnDot` of 1 means that no turn is left, so
  // WriteTurnParameters does not make them wait for one. MovementPathReached hands the stored
  // allowSprint to the later legs of a path.
  if (!IsControlled() || _isPenaltyMode) {
    _timedDir = _desiredDir;
    _turnDot = 1;
    _sprintIsAllowed = allowSprint;
  } else if (_wasLockedOnBall) {
    _wasLockedOnBall = false;
    // Compared before the snap, since afterwards the two ways are equal and a sharp change could
    // no longer end the sprint. For unit vectors 0.9 is about 26 degrees.
    const float d = Dot(_timedDir, _desiredDir);
    _timedDir = _desiredDir;
    _turnDot = 1;
    if (d < kSprintTurnDot && _isSprinting) UpdateSprint(false, false);
  } else {
    // The smoothed way lags behind a sharp change: 60 degrees apart gives a dot of 0.5 and ends
    // the sprint, 20 degrees gives 0.94 and keeps it.
    _timedDir = Slerp(_timedDir, _desiredDir, (lockedMovement ? lockedTurnSpeed : turnSpeed) * dt);
    _turnDot = Dot(_timedDir, _desiredDir);
    if (_isSprinting && _turnDot < kSprintTurnDot) UpdateSprint(false, false);
  }

  float angle2 = 0;
  DestinationToWorldSpace(node->Forward(), _desiredDir, _direction, _tempSpeed, _angle, angle2, IsInPivotFull());

  if (CanChangeSpeed()) {
    // The factors multiply, and one set to 0 or less is left out, except `_speedMul`, which always
    // counts. A sprint factor of 1.5, a defender factor of 1.2 and a `_speedMul` of 1 give 1.8.
    maxSpeed = 1;
    if (sprintMovementMult > 0 && _isSprinting && stamina > 0) maxSpeed = sprintMovementMult;
    const Team* team = _player ? _player->parentTeam.Get() : nullptr;
    // A team that is not null implies a `_player` that is not null, on which the rest of the
    // condition relies.
    if (defenderMovementMult > 0 && team && !team->HasBall() &&
        _player->PositionType() == AI::TeamPositionType::Defender) {
      maxSpeed *= defenderMovementMult;
    }
    maxSpeed *= _speedMul;
    if (movementPenaltyWithBall > 0 && HoldsBall()) maxSpeed *= movementPenaltyWithBall;
    const float smoothing = _isPenaltyMode ? accelerationPenaltyMode : HoldsBall() ? accelerationWBall : acceleration;
    // Walking replaces the whole product by walkingMaxSpeed. `_tempVelocity` carries the damping
    // from one call to the next.
    _speed =
        Math::SmoothDamp(_speed, _tempSpeed * (_isWalking ? walkingMaxSpeed : maxSpeed), _tempVelocity, smoothing, dt);
  }

  // A stop still pending from StopCharacter could otherwise fire after the new move has begun.
  animator->ResetTrigger(_movementStopId);
  WriteTurnParameters();

  // `_hasPath` still tells of the previous call here, so the first move after a stop or a released
  // lock does not start the turn timer, but the second can.
  if (HoldsBall() && _hasPath && (!_waitForTurnTimer || _wasLockedOnBall)) {
    _turnTimer = 0;
    _waitForTurnTimer = !lockedMovement && turnTimeout > 0;
    _wasLockedOnBall = false;
  }
  _hasPath = true;
  return true;
}

// Needs `_speed`, `_angle`, `_direction` and `_turnDot` as MovePlayerTo has just set them. Only an
// outfield player with the ball gets a movement angle other than 0; the others are turned by
// RotatePlayer alone.
void NewPlayerController::WriteTurnParameters() {
  const float dt = Time::Delta();
  bool waitForTurn = false;
  if (_speed <= kMoving) {
    animator->SetFloat(_movementDirectionId, 0);
    _angle = 0;
    animator->SetFloat(_movementAngleId, 0);
  } else if (!IsKeeper() && HoldsBall()) {
    const bool pivoting = IsInPivotFull();
    // Written before `_angle` is zeroed below. During a pivot the animator keeps the angle it was
    // last given.
    if (!pivoting) animator->SetFloat(_movementAngleId, _angle);
    if (_angle > MinAngleToPivot || _angle < -MinAngleToPivot) {
      animator->SetFloat(_movementDirectionId, 0);
      _angle = 0;
      // He waits only while the smoothed way is more than about 18 degrees behind the wanted one
      // and no pivot is running yet.
      waitForTurn = !pivoting && _turnDot < kPivotTurnDot;
    } else if (pivoting) {
      animator->SetFloat(_movementDirectionId, 0);
      _angle = 0;
    } else {
      animator->SetFloat(_movementDirectionId, _direction, locomotionDirectionSpeedWBall, dt);
      RotatePlayer(_angle, rotSpeed);
    }
  } else {
    animator->SetFloat(_movementDirectionId, _direction, locomotionDirectionSpeed, dt);
    RotatePlayer(_angle, rotSpeed);
    animator->SetFloat(_movementAngleId, 0);
  }
  animator->SetBool(_waitForTurnId, waitForTurn);
}

// Turns the body about its own up axis and clears `_angle`, so that the same turn is not applied
// twice. If a guard returns early, `_angle` stays as it was.
void NewPlayerController::RotatePlayer(float angle, float rotationSpeed) {
  if (lockedMovement || IsInPivotFull() || _isPenaltyMode) return;
  if (IsKeeper() && ((animator && animator->GetBool(_specialDefendingId)) || IsInVybehFull() || IsInJumpFull())) return;
  // The faster he runs, the slower he turns: at a `_speed` of 2 the rate is divided by 3.08.
  const float k = _speed > kFastTurn ? rotationSpeed / (_speed * kFastTurnDamping) : rotationSpeed;
  node->SetRotation(node->Rotation() * Quaternion::FromYaw(Time::Delta() * angle * k));
  _angle = 0;
}

void NewPlayerController::TargetReached() {
  if (_player) _player->FinishMoving();
  _hasTarget = false;
  _hadTarget = true;
  if (!_hasMovementCallback) return;
  _hasMovementCallback = false;
  // Run from a local, so that a callback that calls MovePlayerTo does not overwrite itself while
  // running.
  MovementCallback callback = std::move(_movementCallback);
  _movementCallback = {};
  callback();
  // The callback may have armed another, which then stays.
}

// With force the input block is lifted and stays lifted, even if the path is empty. From two
// points on, `_movementPath` takes the caller's callback, and MovePlayerTo gets one that leads to
// the next leg.
bool NewPlayerController::MovePlayerOnPath(std::span<const Vector3> path, bool allowSprint, bool force,
                                           MovementCallback callback) {
  if (force) _blockInput = false;
  if (path.empty()) return false;
  if (path.size() == 1) return MovePlayerTo(path.front(), allowSprint, false, std::move(callback));
  const Vector3 first = _movementPath.Begin(path, std::move(callback));
  return MovePlayerTo(first, allowSprint, false, [this] { MovementPathReached(); });
}

// Next fills in the following point and what to run on arrival there. When it returns false, no
// further leg is started.
void NewPlayerController::MovementPathReached() {
  Vector3 next;
  MovementCallback onArrival;
  if (_movementPath.Next(next, onArrival, [this] { MovementPathReached(); })) {
    MovePlayerTo(next, _sprintIsAllowed, false, std::move(onArrival));
  }
}

// Goes to entry first and then to startPos, without sprinting. As force is false, nothing happens
// while input is blocked.
void NewPlayerController::Vybeh(Vector3 entry, Vector3 startPos, MovementCallback callback) {
  const std::array<Vector3, 2> path{entry, startPos};
  MovePlayerOnPath(path, false, false, std::move(callback));
}

bool NewPlayerController::Walk() {
  if ((_player && _player->IsDummyKeeper()) || _blockInput) return false;
  _isWalking = true;
  return true;
}

void NewPlayerController::LockOnBall(bool b) {
  const bool released = _lockedOnBall && !b;
  _lockedOnBall = b;
  // No input move gets through during the lock, so `_timedDir` may be out of date.
  // `_wasLockedOnBall` lets the next move snap to the wanted way instead of easing from the old
  // one.
  if (released && IsMoving()) {
    _waitForTurnTimer = _hasPath = _hasTarget = false;
    _wasLockedOnBall = _hadTarget = true;
  }
}

// Drops the movement callback without running it. If he is already in a full stop, only the path
// is cleared. True is returned only when force found him out of idle.
bool NewPlayerController::StopCharacter(bool stopNav, bool force) {
  if (_player && _player->IsDummyKeeper()) return false;
  _movementPath.Clear();
  if (IsFullStopping()) return false;

  if (_player) _player->FinishMoving();
  _isRunning = _sprintIsAllowed = _turnBeforeZakrok = _isWalking = _stopTimerRunning = _wasFocusing = _hasPath =
      _hasTarget = false;
  UpdateSprint(false, false);
  _direction = _angle = _stopTimer = _maxSpeedAchieved = 0;
  LockOnBall(false);
  _hasMovementCallback = false;
  _movementCallback = {};

  bool result = false;
  if (force && !IsInIdleFull()) {
    _waitToCelebrate = false;
    if (stopNav) {
      // MovePlayerTo withdraws a pending `_movementStopId`, but not the trigger that ForceStop
      // sets.
      ForceStop();
    } else if (animator) {
      animator->SetTrigger(_movementStopId);
    }
    StopTrick();
    if (_player) _player->SafeUnlock();
    result = true;
  }
  if (animator) {
    animator->SetFloat(_movementAngleId, _angle);
    animator->SetFloat(_movementDirectionId, _direction);
    RotatePlayer(_angle, rotSpeed);
    animator->SetBool(_waitForTurnId, false);
  }
  return result;
}

void NewPlayerController::StopCharacterAfter(bool force) {
  if (stopCharacterAfterRelease > 0) return StopCharacterAfter(stopCharacterAfterRelease, force);
  StopCharacter(true, force);
}

void NewPlayerController::StopCharacterAfter(float /*time*/, bool force) { StopCharacter(true, force); }

void NewPlayerController::ForceStop() {
  if (animator) animator->SetTrigger(_externalForceStopId);
}

// While input steers him freely, this is the way he wants to go, to which the body may not have
// turned yet.
Vector3 NewPlayerController::LookDirection() const {
  return !lockedMovement && (_hasInput || _hadInput) ? _desiredDir : node->Forward();
}

void NewPlayerController::SetLookDirection(Vector3 direction) {
  _lookDirection = direction;
  _gotLookDirection = true;
}

void NewPlayerController::SetIsPlayerControlled(bool c) {
  AbstractController::SetIsPlayerControlled(c);
  // A player taken over on his way to a point, with no input yet, counts as arrived, so the
  // waiting callback still runs.
  if (c && _hasTarget && !_hasInput) TargetReached();
}

// Sprint and stamina

bool NewPlayerController::CanSprint() const {
  if (_blockInput) return false;
  return IsInIdle() || IsInLocomotion() || (IsKeeper() && IsInDefending());
}

// A sprint starts once the wish has lasted for the timeout: with 0.25 s and frames of 0.1 s, in
// the third call. Letting go resets the timer, while a moment in which he cannot sprint only
// pauses it. The timer counts unscaled time, but stamina drains by scaled time.
void NewPlayerController::UpdateSprint(bool on, bool /*button*/) {
  if (_isSprinting) {
    if (on) {
      // Keepers sprint at no cost. Reaching 0 does not end the sprint; MovePlayerTo merely leaves
      // out the sprint factor.
      if (!IsKeeper() && IsMoving()) stamina = std::max(0.0f, stamina - Time::Delta() * StaminaEndurance);
      if (smeroveSipky) {
        smeroveSipky->StaminaIndication(stamina / maxStamina);
        smeroveSipky->Sprint(stamina > 0);
      }
    }
    if (on && CanSprint()) return;
    Sprint(false);
    _sprintTimer = 0;
    return;
  }
  if (!on) {
    _sprintTimer = 0;
    return;
  }
  if (!CanSprint()) return;
  _sprintTimer += Time::UnscaledDelta();
  if (_sprintTimer >= (IsControlled() ? SprintTimeout : AiSprintTimeout)) Sprint(true);
}

void NewPlayerController::Sprint(bool s) {
  canRecharge = !s;
  _isSprinting = s;
  if (smeroveSipky) smeroveSipky->Sprint(s && stamina > 0);
}

// The body, once the animator has run

void NewPlayerController::OnAnimatorMove() { RootMotionStep(); }

void NewPlayerController::RootMotionStep() {
  if (!animator) return;
  const bool keeper = IsKeeper();
  // Either request is used up in one step, even if it turns nobody: more than 4 m from his base
  // the first is dropped. If both are set, the second waits for the next step.
  if (keeper && _doCheckBaseRotation) {
    if ((Position() - BasePosition()).LengthSquared() < kNearBase) ResetRotation();
    _doCheckBaseRotation = false;
  } else if (keeper && _turnWithBackToGoal) {
    const Vector3 toBase = (BasePosition() - Position()).Flat();
    if (toBase.LengthSquared() > 0) node->SetForward(-toBase.Normalized());
    _turnWithBackToGoal = false;
  }

  if (!lockedMovement) {
    const bool faces =
        _turnBeforeZakrok || (_isFocused && ((!keeper && CanTackle()) || (!IsInVybehFull() && !IsInJumpFull())));
    // Without a target `_turnBeforeZakrok` stays set and the clip's yaw applies meanwhile.
    if (faces && _defenseTarget) {
      LookAt(_defenseTarget->Position(), true);
      _turnBeforeZakrok = false;
    } else {
      // Only the yaw is taken from the clip; pitch and roll stay the body's own, so a leaning clip
      // cannot tip him over.
      const float yaw = (node->Rotation() * animator->DeltaRotation()).EulerAngles().y;
      const Vector3 euler = node->EulerAngles();
      node->SetEulerAngles({euler.x, yaw, euler.z});
    }
  } else if (_hasInput || _hadInput) {
    LookAt(Position() + _timedDir * 5, true);
  }

  float lastSpeed = 0;
  const float dt = Time::Delta();
  // In idle the clip's travel is ignored, so he does not drift, and a speed of 0 is recorded.
  if (!(IsInIdleFull() && _speed < 0.01f)) {
    Vector3 p = Position() + animator->DeltaPosition();
    if (keeper && _isPenaltyMode) {
      p.x = Position().x;
      if (CanChangeSpeed()) p.z = std::clamp(p.z, -kPenaltyStrafe, kPenaltyStrafe);
    }
    if (keeper && _player && _player->BallInHands() && _stadium && _player->parentTeam) {
      Vector3 fixed;
      if (!_stadium->IsInPenaltyArea(p, _player->parentTeam->fieldSide, fixed)) p = fixed;
    }
    // The ground that he covers, not the clip's own travel: the height is his always, and a keeper held at the edge
    // of his area with the ball runs on the spot; either would have the AI lead him for a speed that he has not.
    lastSpeed = dt > 0 ? (p.WithY(defaultY) - Position()).Flat().Length() / dt : 0;
    // Moved only after the speed is taken, which needs the old Position(): 0.1 m in 0.02 s is 5
    // m/s.
    SetPosition(p);
  }
  // A paused frame has no time: its sample would be no speed at all.
  if (dt > 0) UpdateSpeedHistory(lastSpeed);
}

// A ring that overwrites its oldest sample once full. With a length of 3, the samples 1, 2, 3, 4
// leave 4, 2, 3 and an average of 3. Summing from index 0 relies on `_speedHistoryStart` being 0
// until the ring is full.
void NewPlayerController::UpdateSpeedHistory(float lastSpeed) {
  if (_speedHistoryCount == SpeedHistoryLength) {
    _speedHistory[_speedHistoryStart] = lastSpeed;
    _speedHistoryStart = (_speedHistoryStart + 1) % SpeedHistoryLength;
  } else {
    _speedHistory[(_speedHistoryStart + _speedHistoryCount++) % SpeedHistoryLength] = lastSpeed;
  }
  float sum = 0;
  for (int i = 0; i < _speedHistoryCount; ++i) sum += _speedHistory[i];
  _avgSpeed = sum / static_cast<float>(_speedHistoryCount);
}

// Developer aids

void NewPlayerController::SetToggleForcedStrafing(bool on) {
  _forcedStrafingT = on;
  if (animator) animator->SetBool(_forcedStrafingId, true);
}

// The aim's y goes to the Z parameter. A call covers 6.5% of the gap that is left: from 0 towards
// 1 it gives 0.065, then about 0.126.
void NewPlayerController::StrafByDir(fDirection direction) {
  if (!animator || !animator->GetBool(_forcedStrafingId)) return;
  Vector2 aim;
  switch (direction) {
    case fDirection::forward: aim = {1, 0}; break;
    case fDirection::backwards: aim = {-1, 0}; break;
    case fDirection::left: aim = {1, -1}; break;
    case fDirection::right: aim = {1, 1}; break;
    case fDirection::backLeft: aim = {-0.4f, -0.8f}; break;
    case fDirection::backRight: aim = {-0.4f, 0.8f}; break;
    case fDirection::forwardLeft: aim = {1, -0.5f}; break;
    case fDirection::forwardRight: aim = {1, 0.5f}; break;
    case fDirection::noMovement: break;
  }
  animator->SetFloat(_forcedStrafXId, Math::Lerp(animator->GetFloat(_forcedStrafXId), aim.x, kStrafStep));
  animator->SetFloat(_forcedStrafZId, Math::Lerp(animator->GetFloat(_forcedStrafZId), aim.y, kStrafStep));
}

void NewPlayerController::ForcedStrafingStop() {
  if (!animator) return;
  animator->SetFloat(_forcedStrafXId, 0);
  animator->SetFloat(_forcedStrafZId, 0);
}

void NewPlayerController::InputForcedStrafing(std::string_view keyToToggle, std::string_view upAlt,
                                              std::string_view downAlt, std::string_view leftAlt,
                                              std::string_view rightAlt, std::string_view backLeft,
                                              std::string_view backRight, std::string_view forwardLeft,
                                              std::string_view forwardRight) {
  if (!animator || !IsControlled()) return;
  if (Input::KeyDown(keyToToggle)) {
    const bool on = !animator->GetBool(_forcedStrafingId);
    animator->SetBool(_forcedStrafingId, on);
    if (!on) ForcedStrafingStop();
  }
  if (!animator->GetBool(_forcedStrafingId)) return;
  const std::array<std::pair<std::string_view, fDirection>, 8> keys{{{leftAlt, fDirection::left},
                                                                     {rightAlt, fDirection::right},
                                                                     {upAlt, fDirection::forward},
                                                                     {downAlt, fDirection::backwards},
                                                                     {backLeft, fDirection::backLeft},
                                                                     {backRight, fDirection::backRight},
                                                                     {forwardLeft, fDirection::forwardLeft},
                                                                     {forwardRight, fDirection::forwardRight}}};
  // The first held key in the array's order wins, so left beats forward. With no key held the
  // parameters keep their last values.
  for (const auto& [key, direction] : keys) {
    if (Input::KeyHeld(key)) return StrafByDir(direction);
  }
}

void NewPlayerController::HandleForcedLocomotion(std::string_view up, std::string_view down, std::string_view left,
                                                 std::string_view right) {
  if (!animator || !IsControlled()) return;
  // The limit is tested before the step, so the speed can reach 2.5, and -0.5 on the way down.
  // Pressing down at -0.5 then ends forced locomotion.
  if (Input::KeyDown(up) && forcedSpeed <= 2) {
    forcedSpeed += 0.5f;
    animator->SetFloat(_forcedSpeedId, forcedSpeed);
    animator->SetBool(_forceLocomotionId, true);
  }
  if (Input::KeyDown(down)) {
    if (forcedSpeed >= 0) {
      forcedSpeed -= 0.5f;
      animator->SetFloat(_forcedSpeedId, forcedSpeed);
    } else {
      animator->SetBool(_forceLocomotionId, false);
    }
  }
  // RotatePlayer's guards hold here too, so locked movement, a pivot or a penalty prevents the
  // turn.
  if (Input::KeyHeld(left)) RotatePlayer(-80, rotSpeed);
  if (Input::KeyHeld(right)) RotatePlayer(80, rotSpeed);
}

void NewPlayerController::ShootOutOtherBehaviour() {
  if (shootoutOtherMovement) return;
  ShootOutPohybToggle();
  shootoutOtherMovement = true;
}

void NewPlayerController::ShootOutPohybToggle() {
  // Works once per set flag, which is not used up while there is no animator.
  if (!shootoutMovementToggle || !animator) return;
  animator->SetBool(_forcedStrafingId, true);
  shootoutMovementToggle = false;
}

}  // namespace Torvesk::Kestrova::Player::v2
