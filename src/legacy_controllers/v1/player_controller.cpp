/*
 * Turns orders to go somewhere into courses for PlayerMovement and values for the animator.
 * MovePlayerTo is the main way in: it settles the look direction, plays a turn first when a man
 * with the ball bends sharply, decides whom he faces and hands the course to the agent. UpdateStep
 * then notices when the agent has halted, blends the sprint and runs the timers. StopCharacter
 * ends a run and resets the shared flags, of which _hasPath says that a run is under way. A
 * direction order points backwards, to where he comes from.
 */
#include "legacy_controllers/v1/player_controller.h"

#include "ball/ball_controller.h"
#include "core/constants/pitch.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "legacy_controllers/v1/player_movement.h"
#include "match/game.h"
#include "players/actions/procedural_animation.h"
#include "players/indicators/sipka.h"
#include "players/soccer_player.h"
#include "players/team.h"

namespace Torvesk::Kestrova::Player::v1 {
namespace {

// A vector no longer than this counts as no direction, which keeps the normalising from dividing
// by almost nothing.
constexpr float kTiny = 0.00001f;
/// Metres: a destination this near is refused.
constexpr float kArrived = 0.1f;
/// Metres: a man on the ball is faced within the first, and still within the second once faced.
constexpr float kFocusRange = 20, kFocusHoldRange = 25;
/// He stops sprinting when his new course is this far off his facing (the dot product), with the ball and without.
constexpr float kSprintDotWithBall = 0.9f, kSprintDot = 0.8f;
/// Turns from this many degrees on play each clip; a reversal plays the widest.
constexpr float kTurn135 = 134, kTurn180 = 179, kTurnBeyond = 224;
/// How fast the sprint's blend comes and goes, per second.
constexpr float kSprintBlendRate = 2;
/// Metres ahead of him that a walk aims at, and the walk's share of a run.
constexpr float kWalkReach = 20, kWalkShare = 0.25f, kWalkBlend = 0.5f;
/// Where a pausing action lets him run on from: the share of the build-up and of the top speed.
constexpr float kResumeShare = 0.8f;

/// Degrees to the right of `facing`, seen from above.
float SignedTurn(Vector3 facing, Vector3 to) { return SignedAngle(facing.Flat(), to.Flat(), Vector3::kUp); }

}  // namespace

void PlayerController::Awake() {
  _agent = node->Get<PlayerMovement>();
  if (_agent) _agent->Init(this);
  if (!animator) animator = node->Get<Animator>();
  _rootMotionIsDefault = _isRootMotion = animator && animator->ApplyRootMotion();
  _blockInput = false;
  if (animator) {
    // The clips say when the ball leaves him. Root motion is left to the animator: nothing subscribes to it here.
    const auto on = [this](std::string_view event, void (PlayerController::*handler)()) {
      animator->ClipEvent(event).Subscribe(this, handler);
    };
    on("Pass", &PlayerController::Pass);
    on("Shoot", &PlayerController::Shoot);
    on("Tackle", &PlayerController::Tackle);
    on("SlideTackle", &PlayerController::SlideTackle);
    on("DoPenaltyKick", &PlayerController::DoPenaltyKick);
    on("Throw", &PlayerController::Throw);
  }
  // Has to follow the search for the animator, since it does nothing without one.
  SetAnimationSpeed(1);
  _player = node->Get<SoccerPlayer>();
  _hasPath = false;
  _ballLayer = Layers::kBall;
  _hashStack.reserve(2);
}

void PlayerController::FirstFrame() {
  _ball = BallController::Instance();
  // Without a main camera the stick's vector is used unturned.
  if (const Camera* camera = Camera::Main()) _camTransform = camera->node;
  if (otocky) otocky->UpdateHashes();
}

BallOwner* PlayerController::GetPlayerComponent() const { return _player; }

bool PlayerController::HoldsBall() const { return _player && _player->HasBall(); }

float PlayerController::Radius() const { return _agent ? _agent->radius : 0; }

bool PlayerController::IsMoving() const { return _agent && _agent->IsMoving(); }

float PlayerController::DefaultY() const { return _agent ? _agent->defaultY : 0; }

float PlayerController::Speed() const { return _agent ? _agent->Speed() : 0; }

// These checks read _player untested, so they need Awake to have found a SoccerPlayer on the node.
bool PlayerController::CanPass() const { return !_blockInput && !_isTurning && _player->CanPass(); }

bool PlayerController::CanShoot() const { return !_blockInput && !_isTurning && _player->CanShoot(); }

bool PlayerController::CanTackle() const { return !_blockInput && _player->CanTackle(); }

// While a turn is under way he can't be tackled, whatever the player itself would answer.
bool PlayerController::CanBeTackled() const { return !_isTurning && _player->CanBeTackled(); }

bool PlayerController::CanSpecialMove() const { return !_blockInput && !_isSpecialMove && _player->CanSpecialMove(); }

float PlayerController::SpeedMod() const { return _player && _player->HasBall() ? movementPenaltyWithBall : 1; }

Vector3 PlayerController::LookDirection() const {
  // The stored direction counts only while the turn timer is in use and an order has set it since
  // the last stop; otherwise he looks where his body faces.
  return turnTimeout > 0 && _gotLookDirection ? _lookDirection : node->Forward();
}

void PlayerController::SetLookDirection(Vector3 direction) {
  _lookDirection = direction;
  _gotLookDirection = true;
}

void PlayerController::LockMovement(bool m) {
  lockedMovement = m;
  if (_agent) _agent->SetTurnSpeed(m ? 1 : 7);
}

void PlayerController::SetMovementSpeed(float min, float max, bool isMoving) {
  if (_agent) _agent->PresetMovement(min, max, isMoving);
}

void PlayerController::SetAnimationSpeed(float s) {
  if (!animator) return;
  const Game* match = game();
  // Callers give a speed relative to the match's base: 1 plays the clips at baseAnimSpeed.
  animator->SetFloat(_animatorHashSpeed, s * (match ? match->baseAnimSpeed : 1));
}

void PlayerController::SetMovementAxis(float dirNorm, float angleNorm, bool mirrored) {
  if (!animator) return;
  animator->SetFloat(_animatorHashXAxis, dirNorm);
  animator->SetFloat(_animatorHashZAxis, angleNorm);
  animator->SetBool(_animatorHashMirror, mirrored);
}

void PlayerController::Sprint(bool s) {
  if (smeroveSipky) smeroveSipky->Sprint(s);
}

void PlayerController::ForceStop() {
  if (animator) animator->SetTrigger(_animatorHashForceStop);
}

// Orders

bool PlayerController::InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback) {
  // The stick is on the screen: turned through the camera and laid on the grass it is a way across the pitch, and
  // an order names the way that he comes from.
  Vector3 order = -dest;
  if (_camTransform) order = _camTransform->Rotation() * order;
  order = order.Flat();
  // Normalised after flattening, because a tilted camera shortens the part that lies on the grass.
  // How far the stick is pushed is lost here. With an unturned camera, a stick of (1, 0, 0) gives
  // the order (-1, 0, 0), which MovePlayerTo reverses into travel along +x.
  order = order.Length() > kTiny ? order.Normalized() : Vector3::kZero;
  return MovePlayerTo(order, allowSprint, isDirection, std::move(callback));
}

// False means the order was refused and nothing changed. True means it was accepted, which
// includes the cases where a turn goes first or the present course is kept and the agent is told
// nothing yet.
bool PlayerController::MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback) {
  if (_blockInput || !_player || _player->isDummy || !_agent) return false;
  Vector3 travel, order;
  if (isDirection) {
    _wasStopped = _stopTimerRunning = false;
    travel = -dest;
    order = dest;
  } else {
    if (Distance(Position(), dest) < kArrived) return false;
    // A new order calls off a delayed stop. A destination that is too near returns before this, so
    // the stop then still comes.
    _wasStopped = _stopTimerRunning = false;
    const Vector3 d = dest - node->Position();
    travel = d.Length() > kTiny ? (d / d.Length()).Flat() : Vector3::kZero;
    order = -travel;
  }
  SetLookDirection(travel);
  _isFocused = false;
  // During a turn a further order changes only where he looks; the course set by the turn stands.
  if (_waitingForTurning) return true;

  const auto run = [&] {
    if (!animator) return;
    // A stop left over from before would otherwise end the run that starts now.
    animator->ResetTrigger(_animatorHashStop);
    if (!lockedMovement) animator->SetBool(_animatorHashRunning, true);
  };
  run();

  if (HoldsBall()) {
    const float s = SignedTurn(node->Forward(), travel);
    const auto startTurn = [&] {
      maxTurnAngle = std::abs(s);
      maxDest = order;
      _originalDirection = order;
      // Also kept for ResumeMovement, which gives it to MoveByDirection in the same backward form.
      _waitingForTurning = true;
      UpdateSprint(false, false);
      Turn(s < 0, std::abs(s));
      maxTurnAngle = 0;
    };
    // A zero travel has no angle worth turning by, so it never counts as sharp.
    const bool sharp = std::abs(s) > FullAngleThreshold && animationTurning && travel != Vector3::kZero;
    if (_hasPath) {
      // With the ball, a new course is not taken while the turn timer runs. With turnTimeout at
      // 0.5, an order coming 0.2 s after the last accepted one is dropped; _wasLockedOnBall lets
      // one through.
      if (_waitForTurnTimer && !_wasLockedOnBall) return true;
      _turnTimer = 0;
      // The wait must not begin with a turnTimeout of 0: UpdateStep counts only while the timer is
      // below it, so the flag would stay until he lost the ball.
      if (!lockedMovement && animationTurning && turnTimeout > 0) _waitForTurnTimer = true;
      _wasLockedOnBall = false;
      if (!lockedMovement && sharp) {
        startTurn();
        return true;
      }
      lastDest = order;
    } else if (lockedMovement) {
      lastDest = order;
    } else if (sharp) {
      startTurn();
      return true;
    } else {
      lastDest = order;
      if (animationTurning && turnTimeout > 0 && !_waitForTurnTimer) {
        _turnTimer = 0;
        _waitForTurnTimer = true;
      }
    }
  }
  run();

  // Whom he keeps facing on the way
  Node* focus = nullptr;
  if (_player->IsGoalkeeper()) {
    if (InGkMode() && HasFocus() && _ball) {
      focus = _ball->node;
      _isFocused = true;
    }
  } else if (!HoldsBall() && _ball) {
    const BallOwner* owner = _ball->Owner();
    if (owner && !owner->IsGoalkeeper() && !owner->PlaysFor(_player->ParentTeam())) {
      const float d = Distance(Position(), owner->Position());
      bool near = false;
      if (d < kFocusRange) {
        // The wider second range keeps him from flickering between facing and not facing: at 22 m
        // he goes on facing a man he already faced, but doesn't begin to.
        near = _wasFocusing = true;
      } else if (d < kFocusHoldRange && _wasFocusing) {
        near = true;
      } else {
        _wasFocusing = false;
      }
      // Only while he comes at him.
      const Vector3 towardsMe = (Position() - owner->Position()).Flat();
      // The owner's forward must point to this player's half of the pitch around him; _wasFocusing
      // is kept even when this fails.
      if (near && Dot(owner->node->Forward(), towardsMe) > 0) {
        _isFocused = true;
        focus = owner->node;
      }
    }
  }
  if (_isFocused) {
    UpdateSprint(false, false);
  } else {
    const float dot = Dot(node->Forward(), travel);
    // A dot of 0.9 is about 26 degrees and 0.8 about 37, so the ball allows a smaller bend before
    // the sprint ends. A zero travel gives 0 and ends it too.
    if ((HoldsBall() && dot < kSprintDotWithBall) || dot < kSprintDot) UpdateSprint(false, false);
    focus = nullptr;
  }

  if (isDirection) {
    // The agent's direction call takes the backward order, while MoveTowards takes the place
    // itself; passing travel here would send him the opposite way.
    _agent->MoveByDirection(order, false, allowSprint, focus, std::move(callback));
  } else {
    _agent->MoveTowards(dest, allowSprint, focus, std::move(callback));
  }
  // Without this flag UpdateStep would neither blend the run nor notice its end, and an unforced
  // stop would be refused.
  _hasPath = true;
  return true;
}

// Picks the clip by angle: 120 degrees plays the 90 turn, 150 the 135 and 180 the 180. The clips
// cover one side, and the mirror flag serves the other.
void PlayerController::Turn(bool mirror, float angle) {
  if (_blockInput || !animator) return;
  _isMirrored = mirror;
  animator->ResetTrigger(_animatorHashStop);
  if (angle >= kTurn180 && angle < kTurnBeyond) {
    animator->SetTrigger(_animatorHashTurn180);
  } else if (angle >= kTurn135 && angle < kTurn180) {
    animator->SetTrigger(_animatorHashTurn135);
  } else if (angle >= FullAngleThreshold && angle < kTurn135) {
    animator->SetTrigger(_animatorHashTurn90);
  }
}

bool PlayerController::MovePlayerOnPath(std::span<const Vector3> path, bool /*allowSprint*/, bool force,
                                        MovementCallback callback) {
  // The block is lifted first, because MovePlayerTo refuses any order while it is set.
  if (force) _blockInput = false;
  // No points, no walk.
  if (path.empty()) return false;
  if (path.size() < 2) return MovePlayerTo(path[0], false, false, std::move(callback));
  // The path keeps the caller's callback, and each leg gets MovementPathReached instead, which
  // orders the next leg on arrival.
  const Vector3 first = _movementPath.Begin(path, std::move(callback));
  return MovePlayerTo(first, false, false, [this] { MovementPathReached(); });
}

void PlayerController::MovementPathReached() {
  Vector3 next;
  MovementCallback onArrival;
  if (_movementPath.Next(next, onArrival, [this] { MovementPathReached(); })) {
    MovePlayerTo(next, false, false, std::move(onArrival));
  }
}

void PlayerController::Vybeh(Vector3 entry, Vector3 startPos, MovementCallback callback) {
  // The array ends with this call, so nothing that outlives the call may hold on to the span.
  const Vector3 path[] = {entry, startPos};
  MovePlayerOnPath(path, false, false, std::move(callback));
}

void PlayerController::CelebrateRun(Vector3 target) {
  const Vector3 path[] = {target};
  MovePlayerOnPath(path, true, false);
}

bool PlayerController::Walk() {
  if (!_player || _player->isDummy || _player->IsLocked() || _blockInput || !_agent) return false;
  if (animator) animator->SetBool(_animatorHashRunning, true);
  SetMovementAxis(kWalkBlend, 0, false);
  // This goes past MovePlayerTo, so the running flag, the axis and _hasPath all have to be set in
  // this method.
  _agent->ForceMoveTarget(node->Position() + node->Forward().Flat() * kWalkReach);
  _agent->PresetMovement(kWalkShare, kWalkShare, true);
  _hasPath = true;
  return true;
}

void PlayerController::ResumeMovement() {
  // A stop made during the pause wins: _wasStopped stays set until the next accepted order, and he
  // doesn't run on.
  if (_wasStopped || !_agent || !_agent->ResumeMovement()) return;
  _hasPath = true;
  SetMovementAxis(1, 0, false);
  _agent->PresetMovement(kResumeShare, 1, true);
  _agent->MoveByDirection(_originalDirection, false);
}

// Expects to be called once a frame while a sprint is asked for, as each call adds one frame's
// time. At 0.02 s a frame, the 0.5 s take about 25 calls. A false ends a running sprint at once.
void PlayerController::UpdateSprint(bool on, bool /*button*/) {
  if (!_agent) return;
  if (_isSprinting) {
    if (on && CanSprint()) return;
    _isSprinting = false;
    _sprintTimer = 0;
    if (_agent->IsSprinting()) _agent->Sprint(false, false);
    return;
  }
  if (!on || !_agent->IsMoving() || !CanSprint()) return;
  if (_sprintTimer < SprintTimeout) _sprintTimer += Time::Delta();
  if (_sprintTimer >= SprintTimeout) {
    _isSprinting = true;
    if (!_agent->IsSprinting()) _agent->Sprint(true, false);
  }
}

bool PlayerController::StopCharacter(bool stopNav, bool force) {
  // Without force, a man who has no path is left as he is; the timed stops pass force and so act
  // on him as well.
  if ((!force && !_hasPath) || !_player || _player->isDummy) return false;
  // Dropped first, so that no later leg of an old path takes him off again.
  _movementPath.Clear();
  maxTurnAngle = 0;
  // The facing starts afresh: a man 22 m away has to come within 20 m before he is faced again.
  _wasFocusing = _gotLookDirection = false;
  _lastSpeedMod = 1;
  _wasStopped = true;
  UpdateSprint(false, false);
  SetAnimationSpeed(1);
  if (animator) {
    animator->SetFloat(_animatorHashZAxis, 0);
    animator->SetFloat(_animatorHashXAxis, IsKeeper() ? 0 : 1);
    animator->SetTrigger(_animatorHashStop);
    // Triggers wait until they are used, so a turn or a fall still pending would play after he had
    // stopped.
    for (int trigger : {_animatorHashStagger, _animatorHashSlideFall, _animatorHashTurn225, _animatorHashTurn90,
                        _animatorHashTurn135, _animatorHashTurn180})
      animator->ResetTrigger(trigger);
    animator->SetInteger(_animatorHashTrick, 0);
    animator->ResetTrigger(_animatorHashSlide);
    animator->SetBool(_animatorHashRunning, false);
  }
  _player->FinishMoving();
  // A trick cut short never reaches the end that frees him.
  if (_isSpecialMove) _player->Lock(false);
  // Cleared only after the test of _isSpecialMove above, which would otherwise never unlock him.
  _isTurning = _isSpecialMove = _waitingForTurning = _hasPath = _stopTimerRunning = false;
  _stopTimer = 0;
  // UpdateStep passes false for stopNav, since it stops him only when the agent has already
  // halted.
  if (stopNav && _agent) _agent->Stop();
  return true;
}

void PlayerController::StopCharacterAfter(bool force) {
  if (stopCharacterAfterRelease > 0) {
    StopCharacterAfter(stopCharacterAfterRelease, force);
  } else {
    StopCharacter(true, true);
  }
}

void PlayerController::StopCharacterAfter(float time, bool force) {
  // The stop timer stands still during a lock on the ball, so force has to end the lock for the
  // stop to come.
  if (force) LockOnBall(false);
  if (time <= 0) {
    StopCharacter(true, true);
    return;
  }
  _stopTimer = 0;
  _stopTimeout = time;
  _stopTimerRunning = true;
}

void PlayerController::HandleStopTimer() {
  // The lock freezes the time already counted and doesn't call the stop off.
  if (!_stopTimerRunning || _lockedOnBall) return;
  if (_stopTimer < _stopTimeout) _stopTimer += Time::Delta();
  if (_stopTimer >= _stopTimeout) {
    _stopTimerRunning = false;
    StopCharacter(true, true);
  }
}

void PlayerController::HandleIsTackled() {
  if (!_isTackled) return;
  if (_isTackledTimer < IsTackledTimout) _isTackledTimer += Time::Delta();
  if (_isTackledTimer >= IsTackledTimout) {
    _isTackled = false;
    ToggleColliders(true);
  }
}

void PlayerController::LockOnBall(bool b) {
  const bool was = _lockedOnBall;
  _lockedOnBall = b;
  // Letting go in mid-run drops the path and the turn timer, so the next order is taken as a fresh
  // start and not held back.
  if (was && !b && _agent && _agent->IsMoving()) {
    _waitForTurnTimer = false;
    _wasLockedOnBall = true;
    _hasPath = false;
  }
}

void PlayerController::UpdateStep() {
  const float dt = Time::Delta();
  // After such a release _hasPath is false and the halt check below doesn't run, so the running
  // flag is cleared here.
  if (_wasLockedOnBall && _agent && !_agent->IsMoving() && !_hasPath && animator)
    animator->SetBool(_animatorHashRunning, false);
  // Done before the stop timer, which can then count in the same frame.
  if (_lockedOnBall && (HoldsBall() || !_agent || !_agent->IsMoving())) LockOnBall(false);

  if (_hasTrickCooldown) {
    if (_trickCooldownTimer < Core::TrickCooldown) _trickCooldownTimer += dt;
    if (_trickCooldownTimer >= Core::TrickCooldown) _hasTrickCooldown = false;
  }

  if (_agent && _hasPath && !_isTurning && !_isSpecialMove && !_lockedOnBall) {
    const Game* match = game();
    if (!_agent->IsMoving()) {
      StopCharacter(false, false);
    } else if (!_isFocused && (!match || match->GameIsRunning())) {
      float v = _lastSpeedMod;
      if (_isSprinting) {
        // The blend moves by 2 a second: at 0.02 s a frame it gains 0.04, so 1 to 1.2 takes about
        // five frames. The min and max stop it from overshooting.
        if (v < SprintAnimationSpeed) v = std::min(SprintAnimationSpeed, v + kSprintBlendRate * dt);
      } else if (v > 1) {
        v = std::max(1.0f, v - kSprintBlendRate * dt);
      }
      SetMovementAxis(v, 0, false);
      _lastSpeedMod = v;
    }
  }

  HandleStopTimer();
  HandleIsTackled();

  if (_waitForTurnTimer) {
    // Losing the ball ends the wait at once, even while the timer is suspended; suspension only
    // stops the counting.
    bool over = !HoldsBall();
    if (!over && !_timerSuspended && _turnTimer < turnTimeout) {
      _turnTimer += dt;
      over = _turnTimer >= turnTimeout;
    }
    if (over) {
      _waitForTurnTimer = false;
      _turnTimer = 0;
    }
  }

  // Set anew on each step, so that whatever turned it since the last one doesn't last.
  if (tien) tien->SetEulerAngles({90, 0, 0});
}

}  // namespace Torvesk::Kestrova::Player::v1
