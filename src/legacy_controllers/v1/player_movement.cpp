/*
 * Moves a first-generation player over the pitch. An order fixes a target, a top speed and perhaps
 * a callback; Update then steers towards the target each frame, builds up speed, feeds the
 * animator through the controller, keeps him within the lines and moves the node. Once the target
 * is reached or passed, Arrive hands over to the callback or stops him. Init must come first: it
 * finds the controller, ball and stadium, and marks players of other generations, for whom Update
 * does nothing.
 */
#include "legacy_controllers/v1/player_movement.h"

#include "ball/ball_controller.h"
#include "legacy_controllers/v1/player_controller.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v1 {
namespace {

constexpr float kTiny = 0.00001f;
/// Squared metres: arrival is only looked for inside the first, and he has arrived inside the second.
constexpr float kArrivalRange = 25, kArrived = 0.4f;

// Yields zero for a vector too short to have a direction, so code that sets his facing tests for
// zero first.
Vector3 Direction(Vector3 v) {
  v.y = 0;
  return v.Length() > kTiny ? v.Normalized() : Vector3::kZero;
}

}  // namespace

void PlayerMovement::Init(IMovementParent* parent) {
  BaseMovement::Init(parent);
  _realParent = node->Get<SoccerPlayer>();
  // An object without a SoccerPlayer counts as next-gen too. Update returns on this flag before it
  // needs the fields below, which are then not filled.
  _isNextGen = !_realParent || _realParent->Generation() != PlayerGeneration::First;
  if (_isNextGen) return;
  _speed = _speedCurveValue = 0;
  _controller = node->Get<PlayerController>();
  _ball = BallController::Instance();
  _stadium = Stadium::Instance();
}

float PlayerMovement::DefaultMovementSpeed() const {
  const Game* match = Game::Instance();
  return match ? movementSpeed * match->baseSpeed : movementSpeed;
}

// Works out the top speed afresh, without any sprint factor; MoveByDirection puts that back
// itself.
void PlayerMovement::SetupMaxSpeed(float mod) {
  _maxSpeed = DefaultMovementSpeed() * (_parent ? _parent->SpeedMod() : 1) * mod;
}

void PlayerMovement::PresetMovement(float percSpeed, float maxSpeedMod, bool isMoving) {
  _speedCurveValue = percSpeed;
  SetupMaxSpeed(maxSpeedMod);
  _isMoving = isMoving;
  _speed = Evaluate(percSpeed) * _maxSpeed;
}

bool PlayerMovement::KeeperInPenalty() const {
  if (!_controller || _controller->Type() != FieldObjectType::Goalkeeper) return false;
  if (const Game* match = Game::Instance())
    return match->State() == GameState::PenaltyAttacking || match->State() == GameState::PenaltyDefending;
  if (const PratciseGame* level = PratciseGame::Instance())
    return level->Mode() == PratciseGameMode::PenaltyAttacking || level->Mode() == PratciseGameMode::PenaltyDefending;
  return false;
}

void PlayerMovement::MoveByDirection(Vector3 dir, bool allowSprint) {
  MoveByDirection(dir, false, allowSprint, nullptr, {});
}

void PlayerMovement::MoveByDirection(Vector3 dir, bool hasTargetAlready, bool allowSprint, Node* moveFocus,
                                     std::function<void()> callback) {
  // With no movement speed the order is refused before anything changes, and its callback is
  // dropped uncalled.
  if (movementSpeed == 0) return;
  _hasMovementCallback = static_cast<bool>(callback);
  _movementCallback = std::move(callback);
  _moveFocus = moveFocus;
  _targetDirection = dir;
  _allowSprint = allowSprint;
  _isPenaltyMode = KeeperInPenalty();

  const Vector3 at = node->Position();
  if (!hasTargetAlready) {
    // An order names the way he comes from.
    _targetDirection = -dir;
    const float reach = _isPenaltyMode ? kPenaltyReach : kDirectionReach;
    // With dir {1, 0, 0} the target lies one reach away towards negative x. In a penalty it is
    // also held between the penalty lines.
    _moveTarget = {at.x - dir.x * reach, defaultY, at.z - dir.z * reach};
    if (_isPenaltyMode) _moveTarget.z = std::clamp(_moveTarget.z, -kPenaltyLine, kPenaltyLine);
  }

  SetupMaxSpeed(1);
  _turnSpeedLocal = turnSpeed;
  // Sprint applies its factor only when the state changes, so an order given mid-sprint has to
  // apply it here. At a factor of 1.5 a top speed of 6 becomes 9 and a turn speed of 9 becomes 6.
  if (allowSprint && _isSprinting && sprintSpeedMod > 0) {
    _turnSpeedLocal /= sprintSpeedMod;
    _maxSpeed *= sprintSpeedMod;
  }
  // Gives the test in Update for a growing distance a first value to compare with.
  _lastDistance = DistanceSquared(at.WithY(defaultY), _moveTarget);
  if (!_isMoving) {
    _speed = _speedCurveValue = 0;
    Sprint(false, true);
  }
  _isMoving = true;
}

void PlayerMovement::MoveTo(Vector3 target, bool allowSprint, FieldObject* moveFocus, std::function<void()> callback,
                            float /*angleMult*/) {
  MoveTowards(target, allowSprint, moveFocus ? moveFocus->node : nullptr, std::move(callback));
}

void PlayerMovement::MoveTowards(Vector3 target, bool allowSprint, Node* moveFocus, std::function<void()> callback) {
  _moveTarget = {target.x, defaultY, target.z};
  const Vector3 d = _moveTarget - node->Position();
  const float length = d.Length();
  const Vector3 dir = length > kTiny ? Vector3{d.x / length, 0, d.z / length} : Vector3::kZero;
  // The true makes MoveByDirection keep the exact target set above rather than derive one from
  // dir.
  MoveByDirection(dir, true, allowSprint, moveFocus, std::move(callback));
}

// Multiplies on the way in and divides by the same factor on the way out, and only on a change, so
// repeated calls do not pile up. sprintSpeedMod must not be 0.
void PlayerMovement::Sprint(bool s, bool notifyController) {
  if (s && !_isSprinting) {
    _isSprinting = true;
    _maxSpeed *= sprintSpeedMod;
    _turnSpeedLocal /= sprintSpeedMod;
    if (_controller) _controller->Sprint(true);
  } else if (!s && _isSprinting) {
    _isSprinting = false;
    _maxSpeed /= sprintSpeedMod;
    _turnSpeedLocal *= sprintSpeedMod;
    if (_controller) _controller->Sprint(false);
  }
  if (notifyController && _controller) _controller->UpdateSprint(s, false);
}

void PlayerMovement::PauseMovement() {
  _wasMoving = _isMoving;
  _isMoving = false;
}

bool PlayerMovement::ResumeMovement() {
  _isMoving = _wasMoving;
  _wasMoving = false;
  return _isMoving;
}

void PlayerMovement::LookAt(Vector3 position) {
  const Vector3 d = Direction(position - node->Position());
  if (d != Vector3::kZero) node->SetForward(d);
}

void PlayerMovement::AfterMoveTo() { LookAt(_moveTarget.WithY(defaultY)); }

bool PlayerMovement::IsWithinPenalty(Vector3 position) const {
  const Team* team = _realParent ? _realParent->ParentTeam().Get() : nullptr;
  return _stadium && team && _stadium->IsWithinPenalty(position, team->fieldSide);
}

void PlayerMovement::Stop() {
  BaseMovement::Stop();
  _moveFocus = nullptr;
  _speedCurveValue = 0;
  // Left set, this would let a later ResumeMovement revive the order just stopped.
  _wasMoving = false;
  _hasMovementCallback = false;
  _movementCallback = {};
  if (_controller) _controller->StopCharacter(false, false);
}

// With a callback he is not stopped here and MovementEnded is not sent; what follows is up to the
// callback.
void PlayerMovement::Arrive() {
  if (_hasMovementCallback) {
    _hasMovementCallback = false;
    // The callback may give the next order, which brings its own.
    auto callback = std::move(_movementCallback);
    _movementCallback = {};
    callback();
  } else {
    Stop();
    if (_controller) _controller->MovementEnded();
  }
}

void PlayerMovement::Update() {
  if (_isNextGen || !_isMoving || _maxSpeed <= 0 || !_controller) return;
  const float dt = Time::Delta();
  SoccerPlayer* player = _realParent;
  const bool strafe = _moveFocus && !(player && player->IsFocusing());
  const bool ballLock = _controller->IsLockedOnBall();
  const bool locked = _controller->LockedMovement();
  const bool keeper = _controller->Type() == FieldObjectType::Goalkeeper && _controller->InGkMode();
  const bool penalty = _isPenaltyMode;
  const Vector3 at = node->Position();

  // Where to
  Vector3 d;
  float sp = _maxSpeed;
  if (ballLock && _ball) {
    // The target is rewritten each frame, so arrival is measured against the ball, or against its
    // own target while it cannot be focused.
    const Vector3 ballAt = _ball->CanBeFocused() ? _ball->Position() : _ball->Target();
    _moveTarget = ballAt.WithY(node->Position().y);
    d = Direction(_moveTarget - node->Position());
  } else if (player && player->IsFocusing()) {
    const FieldObject* target = player->FocusTarget();
    d = Direction(target->Position() - player->Position());
    const float r = focusSlowdownRange;
    const float q = DistanceSquared(target->Position(), player->Position());
    const auto* man = dynamic_cast<const BallOwner*>(target);
    if (r > 0 && q < r * r && man && man->type == FieldObjectType::FieldPlayer && man->Controller()) {
      const float v = man->Controller()->Speed();
      // Matches the man's speed up close and returns to full speed at the edge of the range. With
      // r 4, 2 metres between them, own top speed 8 and his 4: 4 + 4/16 * 4 = 5. The code below
      // replaces this where it takes _speed from the curve.
      sp = v + std::min(1.0f, q / (r * r)) * (sp - v);
    }
  } else {
    d = Direction(_moveTarget - at);
  }
  _speed = sp;

  // Build-up
  float e = 1;
  if (!locked && acceleration > 0) {
    // In a penalty the keeper gathers speed only while he has a sideways way to go. With
    // acceleration 2 the value climbs from 0 to 1 in half a second.
    if (!(penalty && d.z == 0) && _speedCurveValue < 1)
      _speedCurveValue = std::min(1.0f, _speedCurveValue + dt * acceleration);
    if (!strafe && !keeper && !penalty) {
      _speed = Evaluate(_speedCurveValue) * _maxSpeed;
      e = _speed / _maxSpeed;
    }
  }

  // Turning: faster at low speed, slower with the ball
  const Vector3 facing = node->Forward().Flat().Normalized();
  float f = 1;
  if (!strafe && !keeper && !penalty && _turnSpeedLocal > 0 && speedTurnRatio >= 1) {
    float w = _turnSpeedLocal;
    if (player && player->HasBall()) w *= turnSpeedWBallMult;
    // With w 4 and speedTurnRatio 2 the rate is 8 at a standstill, 6 at half speed and 4 at full
    // speed.
    const float rate = w * speedTurnRatio + std::clamp(e, 0.0f, 1.0f) * (w - w * speedTurnRatio);
    if (d != Vector3::kZero) d = Direction(Slerp(facing, d, std::min(1.0f, dt * rate)));
    f = std::clamp(Dot(facing, d), 0.0f, 1.0f);
  }

  const Vector3 p0 = at;
  const Vector3 target = _moveTarget;
  if (!strafe && !keeper && !penalty && lerpTurning) {
    const float m = turningSpeedLerpMax;
    // With turningSpeedLerpMax 0.4 he keeps all his speed at f 1, 0.7 of it at f 0.5 and 0.4 at f
    // 0.
    _speed *= m + f * (1 - m);
    e = _speed / _maxSpeed;
  }

  // The animator's blend
  const Vector3 right = node->Right().Flat().Normalized();
  if (strafe && !keeper) {
    const float x = Dot(d, facing), z = Dot(d, right);
    const float s = strafingSpeedMod;
    // Full speed straight ahead, strafingSpeedMod sideways or backwards. With 0.6 and z at 0.5
    // going forward the factor is 0.6 + 0.5 * 0.4 = 0.8.
    _speed *= x >= 0 ? s + std::clamp(1 - std::abs(z), 0.0f, 1.0f) * (1 - s) : s;
    _controller->SetMovementAxis(x, z, z < 0);
    _controller->SetAnimationSpeed(1);
  } else if (strafe && keeper) {
    _speed = Evaluate(_speedCurveValue) * _maxSpeed;
    const float a = std::clamp(SignedAngle(facing, d, Vector3::kUp), -90.0f, 90.0f) / 90;
    _controller->SetMovementAxis(1 - std::abs(a), a, a > 0);
    _controller->SetAnimationSpeed(1);
  } else if (penalty) {
    if (!_controller->IsLocked()) {
      _speed = Evaluate(_speedCurveValue) * _maxSpeed;
      const float z = d.z * _speedCurveValue;
      _controller->SetMovementAxis(0, z, z < 0);
      _controller->SetAnimationSpeed(1);
    }
  } else if (!keeper) {
    _controller->SetAnimationSpeed(e);
  } else {
    _speed = Evaluate(_speedCurveValue) * _maxSpeed;
    const float x = Dot(d, facing), z = Dot(d, right);
    _controller->SetMovementAxis(x, z, z < 0);
    _controller->SetAnimationSpeed(1);
  }

  // The next position, and which way he faces there
  if (penalty) {
    nextPos = {at.x, defaultY, std::clamp(at.z + d.z * dt * _speed, -kPenaltyLine, kPenaltyLine)};
  } else {
    nextPos = (at + d * (dt * _speed)).WithY(defaultY);
    // A strafing outfielder watches his focus, a keeper without one keeps his facing, and the
    // others turn the way they go.
    if (strafe && !keeper) {
      LookAt(_moveFocus->Position().WithY(defaultY));
    } else if (!keeper || strafe) {
      const Vector3 ahead = Direction(nextPos - at);
      if (ahead != Vector3::kZero) node->SetForward(ahead);
    }
  }

  // The lines he keeps within
  const Game* match = Game::Instance();
  if (match && match->State() != GameState::MatchPreview && _stadium && player) {
    Vector3 fixed;
    const Team* team = player->ParentTeam().Get();
    // A keeper may not carry the ball out of his area. An outfielder on the ball is not held back,
    // so he can run over the line with it.
    if (player->IsGoalkeeper() && player->BallInHands() && team) {
      if (!_stadium->IsInPenaltyArea(nextPos, team->fieldSide, fixed)) nextPos = fixed.WithY(defaultY);
    } else if (!player->IsGoalkeeper() && !player->HasBall()) {
      if (!_stadium->IsInsideField(nextPos, fixed)) nextPos = fixed.WithY(defaultY);
    }
  }

  // Moving, and arriving
  const float q = DistanceSquared(p0.WithY(defaultY), target);
  if (!locked) {
    node->SetPosition(nextPos);
    // Squared distances from where he stood before this step: inside 5 metres he has arrived at
    // about 0.63 metres, or once the distance grows, which catches a step that jumped over the
    // target. Farther out a growing distance is ignored, as a wide turn can cause it. The position
    // is set first, so the callback finds him there.
    if (q < kArrivalRange && (q <= kArrived || q > _lastDistance)) Arrive();
    if (player && player->HasBall() && !player->BallInHands() && _ball)
      _ball->UpdateMovementRotation(dt * _speed, node->Right());
  }
  _lastDistance = q;
}

}  // namespace Torvesk::Kestrova::Player::v1
