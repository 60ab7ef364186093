/*
 * Turns a movement order into animator parameters, then turns the animator's motion into the
 * body's position and rotation. Steer does the first half: it settles the wanted and the smoothed
 * direction, the speed and the plan for the turn. OnAnimatorMove does the second, taking the
 * position from a fixed line, free running or the clip, and the rotation from the turn plan or the
 * clip. The halves share _timedDir, _targetRot, _turn and the flags read from the animator. A
 * small turn while running with the ball is merely queued by Steer and begins at the next
 * JoggingTickStart.
 */
#include "ball/ball_controller.h"
#include "engine/animation/animator.h"
#include "match/stadium/stadium.h"
#include "players/controllers/player_controller.h"
#include "players/team.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

/// Degrees at which a turn reaches its top rate.
constexpr float kFullRateAngleWithBall = 45, kFullRateAngle = 179;
/// Turns a strafing rate or time into the smoothing time of the strafe components.
constexpr float kStrafeSmoothing = 0.1f;
/// Metres from where he left himself at which somebody else has moved him.
constexpr float kPlacedElsewhere = 0.5f;

}  // namespace

// From an order to the animator's parameters

void PlayerController::Steer(Vector3 dest) {
  _angle = 0;
  // A turn that no jogging tick has released yet is dropped; PlanTurnWithBall has to queue it
  // again for the new order.
  _queuedTurn = false;
  // While focusing he faces the focus point, and the order affects only the smoothed direction.
  // The dots are fixed at 1, so PlanTurn sees a turn that is already complete.
  if (_player->IsFocusing()) {
    _desiredDir = (focusPosition() - Position()).Flat().Normalized();
    _timedDir = Slerp(_timedDir, dest, Time::Delta() * strafeAcceleration);
    _xDot = 0;
    _zDot = _desiredDirDot = _turnDot = 1;
  } else {
    _desiredDir = dest.Normalized();
    _desiredDirDot = Dot(Forward(), _desiredDir);
    UpdateTimedDir();
  }
  // Must follow the block above, because it reads _desiredDir and _timedDir and replaces some of
  // the dots set there.
  if (IsKeeper() && !_player->HasBall()) UpdateKeeperStrafe();

  float direction = 0, wantedSpeed = 0;
  // Fills wantedSpeed, _angle and _angleCheck, which is why accelerating and planning the turn
  // come after it.
  DestinationToWorldSpace(Forward(), dest, direction, wantedSpeed, _angle, _angleCheck, _isInPivot);
  Accelerate(wantedSpeed);
  const bool turnsFromStanding = PlanTurn();
  // A target sets him off at any speed. Without one he needs running speed, and also the ball at
  // his feet or a committed turn from standing.
  const bool setsOff = _hasTarget || (_speed >= kRunSpeed && (HasBallAtFeet() || turnsFromStanding));
  if (_isInStanding && !_player->IsFocusing() && setsOff) StartFromStanding();
  UpdateStrafeFlag();
  _animator->SetFloat(_animationAngleCheckId, _angleCheck);
}

void PlayerController::UpdateTimedDir() {
  const bool user = IsUserControlled(), hasBall = _player->HasBall();
  // A user's player in penalty mode, or a player without a user who has the ball, takes the new
  // direction at once; the others approach it over several frames.
  if (user ? _isPenaltyMode : hasBall) {
    _timedDir = _desiredDir;
    _turnDot = 1;
    return;
  }
  const bool onHisFeet = IsRunning() || _isInStanding;
  const bool sliding = _isSlide || _isSlideNoBallTransOut;
  if (user && lockedMovement && !(hasBall && onHisFeet)) {
    _timedDir = Slerp(_timedDir, _desiredDir, Time::Delta() * lockedTurnSpeed);
  } else if (user && !onHisFeet && (hasBall || !sliding)) {
    // Between running and standing a user's order does not build up; the direction stays where he
    // faces. A slide without the ball is the exception and keeps turning at the normal rate.
    _timedDir = Forward().Flat().Normalized();
  } else {
    _timedDir = Slerp(_timedDir, _desiredDir, Time::Delta() * turnDelay);
  }
  // 1 means that the smoothed direction has caught up with the order, 0 that it is still a right
  // angle away.
  _turnDot = Dot(_timedDir, _desiredDir);
}

void PlayerController::UpdateKeeperStrafe() {
  if (_isPenaltyMode) {
    _xDot = Dot(_desiredDir, node->Right()) >= 0 ? _speed : -_speed;
    return;
  }
  _desiredDirDot = 1;
  const Vector3 facing = (WatchedPoint() - Position()).Flat().Normalized();
  // Splits the movement into a sideways and a forward share relative to the watched point. Facing
  // along +z, the cross product is +x, so moving along +x gives (1, 0) and moving towards the
  // point gives (0, 1).
  const Vector2 strafe = Vector2(Dot(_timedDir, Cross(facing, Vector3::kDown)), Dot(_timedDir, facing)).Normalized();
  if (HasFocus()) return DampStrafe(strafe, strafeAcceleration);
  _xDot = strafe.x;
  _zDot = strafe.y;
}

// xDotDelta and yDotDelta carry the smoothing velocity from frame to frame, one for each axis, and
// must not be shared. A slowness of 3 means a smoothing time of 0.3 seconds.
void PlayerController::DampStrafe(Vector2 target, float slowness) {
  _xDot = Math::SmoothDamp(_xDot, target.x, xDotDelta, slowness * kStrafeSmoothing, Time::Delta());
  _zDot = Math::SmoothDamp(_zDot, target.y, yDotDelta, slowness * kStrafeSmoothing, Time::Delta());
}

void PlayerController::Accelerate(float wantedSpeed) {
  if (_speed >= maxSpeed) return;
  const float smoothTime = _isPenaltyMode       ? accelerationPenaltyMode
                           : _player->HasBall() ? accelerationWBall
                                                : acceleration;
  const float target = wantedSpeed * (_isWalking ? walkingMaxSpeed : maxSpeed);
  _speed = Math::SmoothDamp(_speed, target, _tempVelocity, smoothTime, Time::Delta());
  // Smoothing only creeps up on its target. Snapping the last SpeedDelta makes the speed really
  // equal maxSpeed, which the early return above relies on.
  if (_speed > maxSpeed - SpeedDelta) _speed = maxSpeed;
}

// Picks how the turn will be carried out and returns true only when a player standing without the
// ball at his feet may turn and go.
bool PlayerController::PlanTurn() {
  // Holding steady counts too: with keys, the order can be exactly the way that he already faces.
  const bool committed = !IsUserControlled() || (_turnDot > kSettledDot && _turnDot >= _turnDotLastFrame);
  // Stored after committed has been worked out from the previous value; stored earlier, the dot
  // would be compared with itself and never seem to fall.
  _turnDotLastFrame = _turnDot;
  if (HasBallAtFeet()) {
    PlanTurnWithBall(committed);
  } else if (_isInPivot) {
    // The pivot clip does the rotating here, so turns made in code are cancelled.
    _queuedTurn = _overrideTurn = _turn = false;
    _turnDotLastFrame = 1;
  } else if (!_isInStanding && !_isSlide && !_isSlideNoBallTransOut) {
    _targetRot = Quaternion::LookRotation(_timedDir);
    SendAngle();
  } else if (committed || _player->IsFocusing()) {
    SendAngle();
    return true;
  }
  return false;
}

// Waits until the direction has settled, then splits by size: a small turn is queued and made in
// code, a larger one is handed to the animator by a trigger.
void PlayerController::PlanTurnWithBall(bool committed) {
  if (!IsRunning()) {
    // Before he runs, only a turn begun by StartFromStanding survives, since that is the one that
    // sets _overrideTurn.
    _turn = _turn && _overrideTurn;
    if (!_isInStanding) _turnDotLastFrame = 1;
  } else if (_turnDot <= kSettledDot) {
    return;
  } else if (std::abs(_angle) < kSmallTurn) {
    _targetRot = Quaternion::LookRotation(_timedDir);
    _queuedTurn = true;
    UpdateTurnSpeed(_angle, true);
    SendAngle();
  } else if (committed) {
    SendAngle();
    _animator->SetTrigger(_animationValidTurnId);
  }
}

void PlayerController::StartFromStanding() {
  if (std::abs(_angle) < kSmallTurn && _turnDot > kSettledDot) {
    _targetRot = Quaternion::LookRotation(_timedDir);
    UpdateTurnSpeed(_angle, !_player->BallInHands());
    _overrideTurn = _turn = true;
  }
  SendAngle();
  Dribble(!lockedMovement);
}

// The keeper's rule comes first: without the ball in his own area he strafes even with a focus
// target. Otherwise chasing the ball means no strafing, and any other target means strafing unless
// movement is locked. With neither, the strafe flag is cleared and dribbling is left as it was.
void PlayerController::UpdateStrafeFlag() {
  bool strafe = false;
  if (IsKeeper() && !_player->HasBall() && IsInOwnPenaltyArea(Position())) {
    Dribble(false);
    strafe = true;
  } else if (const FieldObject* pursued = _player->FocusTarget()) {
    const bool chasesBall = pursued->Type() == FieldObjectType::Ball;
    Dribble(chasesBall);
    strafe = !chasesBall && !lockedMovement;
  }
  _animator->SetBool(_animationStrafeBoolId, strafe);
}

void PlayerController::UpdateTurnSpeed(float angle, bool hasBall) {
  if (hasBall) {
    // 22.5 degrees still to turn gives the rate halfway between minimum and maximum.
    _turnSpeed = Math::Lerp(minTurnSpeedWBall, maxTurnSpeedWBall, std::abs(angle) / kFullRateAngleWithBall);
  } else {
    // Up to three times as nimble when he is slow.
    const float nimbleness = 3 - 2 * Math::Clamp(_speed, SpeedDelta, 1.0f);
    // At a speed of 1 or more the factor is 1, so maxTurnSpeed applies unchanged.
    _turnSpeed = Math::Lerp(minTurnSpeed, maxTurnSpeed * nimbleness, std::abs(angle) / kFullRateAngle);
  }
}

void PlayerController::SendAngle() { _animator->SetFloat(_animationAngleId, _angle); }

void PlayerController::JoggingTickStart() {
  // Reading the flag also clears it, so one queued turn starts once and a second tick without a
  // new order starts nothing.
  if (std::exchange(_queuedTurn, false)) _turn = true;
}

void PlayerController::JoggingTickEnd() { _turn = false; }

// From the animator to the body

void PlayerController::OnAnimatorMove() {
  // When _OnAnimatorMove returns true, it has dealt with this frame and the body is not moved
  // again here.
  if (!IsActiveAndEnabled() || _OnAnimatorMove()) return;
  // NextPosition also turns the ball and records speed, so it is called once a frame, and not at
  // all when animatorMove is off.
  const Vector3 position = animatorMove ? NextPosition() : Position();
  // Locked and idle, he stays on the spot: the computed position is discarded and at most his
  // facing changes.
  if (lockedMovement && _isIdle && !_isInTransition) {
    if (HasStickOrder()) LookAlong(_timedDir);
  } else if (_player->IsFocusing()) {
    LookAt(focusPosition().WithY(Position().y), false);
    node->SetPosition(position);
  } else {
    node->SetPositionAndRotation(position, NextRotation());
  }
}

Vector3 PlayerController::NextPosition() {
  const Vector3 position = Travel().WithY(defaultY);
  if (!_player->HasBall() || !IsMoving()) return position;
  if (HasBallAtFeet()) {
    _player->ball->UpdateMovementRotation(_animator->DeltaPosition().Length(), node->Right());
    return position;
  }
  // A keeper may not carry the ball out of his area. A thrower has it in his hands too, and stays on the touch line.
  Vector3 nearest;
  const Team* team = _player->ParentTeam();
  const bool mayGo = !IsKeeper() || !_stadium || !team || _stadium->IsInPenaltyArea(position, team->fieldSide, nearest);
  // nearest is filled only by the area check, which is also the one condition that can make mayGo
  // false, so it is never used unset.
  return mayGo ? position : nearest;
}

// Chooses where this frame's movement comes from: a straight move's line first, then free running
// without the ball, otherwise the clip. Blends count as free running only between jogging and
// sprinting.
Vector3 PlayerController::Travel() {
  const float deltaTime = Time::Delta();
  const bool runsFreely =
      !_player->HasBall() && _isInLocomotion && (!_isInTransition || IsLocomotionTransition(Blend()));
  if (runsFreely && !hasAnimTarget) {
    const float speed = RunningSpeed();
    UpdateSpeedHistory(speed);
    return Position() + _desiredDir * (speed * deltaTime);
  }

  // A frame without elapsed time would divide by zero, so it adds nothing to the history.
  if (deltaTime > 0) UpdateSpeedHistory(_animator->DeltaPosition().Length() / deltaTime);
  if (!hasAnimTarget) return Position() + _animator->DeltaPosition();
  // Placed for a restart in the middle of the move, he must not be pulled back to its line.
  if (FlatDistance(Position(), _animPosition) > kPlacedElsewhere) animStart = animTarget = Position();
  // While blending into a start, progress is scaled by the blend: 0.4 of the clip at half the
  // blend puts him 0.2 along the line.
  const float easeIn = IsInPivotJoggingNoBallTransitionIn(Blend()) ? _baseTransitionInfo.normalizedTime : 1;
  _animPosition = Lerp(animStart, animTarget, animNormT * easeIn);
  return _animPosition;
}

// In a blend between the gaits the speed follows its progress: halfway from 5 to 8 gives 6.5.
// Outside one, sprint speed needs both the flag and the sprinting state, so he does not run ahead
// of his animation.
float PlayerController::RunningSpeed() const {
  const float jog = MaxSpeed(false, false), sprint = MaxSpeed(true, false);
  if (Blend() == _joggingSprintTransId) return Math::Lerp(jog, sprint, _baseTransitionInfo.normalizedTime);
  if (Blend() == _sprintJoggingTransId) return Math::Lerp(sprint, jog, _baseTransitionInfo.normalizedTime);
  return _isSprinting && State() == _animationSprintingId ? sprint : jog;
}

Quaternion PlayerController::NextRotation() {
  const bool atFeet = HasBallAtFeet(), locked = _player->IsLocked();
  if (_turn && atFeet && !locked) return ContinueTurn();
  // Checked after the turn in code, which would otherwise never run for a player with the ball at
  // his feet.
  if (locked || atFeet || !IsRunning() || _isInPivot) return RotationByClip();
  if (_hasInput && !_lockedOnBall) return _targetRot;
  // Without a target he keeps his present heading instead of finishing an old order.
  if (!_hasTarget) _timedDir = Forward().Flat().Normalized();
  _targetRot = Quaternion::LookRotation(_timedDir);
  return _targetRot;
}

Quaternion PlayerController::RotationByClip() const {
  return (node->Rotation() * _animator->DeltaRotation()).Normalized();
}

// Makes one step towards _targetRot and clears both turn flags once the yaw matches; until then it
// sets the rate for the next step.
Quaternion PlayerController::ContinueTurn() {
  const Quaternion rotation = RotateTowards(node->Rotation(), _targetRot, _turnSpeed);
  const float yaw = rotation.EulerAngles().y, targetYaw = _targetRot.EulerAngles().y;
  if (Math::Approximately(yaw, targetYaw)) {
    _turn = _overrideTurn = false;
  } else {
    UpdateTurnSpeed(yaw - targetYaw, true);
  }
  return rotation;
}

}  // namespace Torvesk::Kestrova::Player::v3
