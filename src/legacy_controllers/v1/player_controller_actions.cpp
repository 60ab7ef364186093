/*
 * Plays a footballer's clips through animator parameters and keeps his movement, collider, root
 * motion and ball anchor in step with the animator's states. A clip starter sets a trigger, flag
 * or number; the clip's events later call back here to finish the pass, shot, tackle or throw on
 * the player. The state callbacks share _hashStack, because a new state can be entered before the
 * old one is left, and _animationEnded, which keeps the ending work from running twice. Contact
 * with a ball leads to ObtainBall when the match or the practice level allows it.
 */
#include "ball/ball_controller.h"
#include "engine/animation/animator.h"
#include "legacy_controllers/v1/player_controller.h"
#include "legacy_controllers/v1/player_movement.h"
#include "match/game.h"
#include "match/game_settings.h"
#include "players/actions/procedural_animation.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v1 {
namespace {

// Tricks are numbered from 1, since StopTrick writes 0 for none. IsTrick lists three hashes, so a
// larger count needs one more there.
constexpr int kTricks = 3;

/// 0 to 360.
float Wrapped(float degrees) {
  // fmod keeps the sign of its argument: -30 stays -30 and is lifted to 330, while 750 gives 30.
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360 : degrees;
}

bool BodyOffInState(int hash) {
  using Ids = PlayerAnimatorIds;
  for (int h : {Ids::_animatorHashThrow, Ids::_animatorHashTackle, Ids::_animatorHashShoot, Ids::_animatorHashPassIn,
                Ids::_animatorHashPassOut})
    if (h == hash) return true;
  return false;
}

}  // namespace

// Starting the clips

void PlayerController::PassAnim(Vector3 target, bool /*kickoff*/) {
  // PlayerMovement scales the animator's speed with his running speed, so a clip that starts
  // mid-run has to put it back to 1.
  SetAnimationSpeed(1);
  Sprint(false);
  if (!animator) return;
  animator->ResetTrigger(_animatorHashForceStop);
  const Vector3 to = (target - Position()).Flat();
  // Only the sign of the ground-plane angle counts. A target dead ahead gives 0, which is not
  // right, and plays the PassIn clip.
  const bool right = SignedAngle(node->Forward().Flat(), to, Vector3::kUp) > 0;
  animator->SetTrigger(right ? _animatorHashPassOut : _animatorHashPassIn);
}

void PlayerController::ShootAnim(Vector3 /*target*/, float /*shotPower*/) {
  SetAnimationSpeed(1);
  if (!animator) return;
  animator->ResetTrigger(_animatorHashForceStop);
  animator->SetTrigger(_animatorHashShoot);
}

void PlayerController::CornerAnim() {
  SetAnimationSpeed(1);
  if (!animator) return;
  animator->ResetTrigger(_animatorHashForceStop);
  animator->SetTrigger(_animatorHashPenalty);
}

void PlayerController::TackleAnim(bool slide, int /*gkMode*/) {
  SetAnimationSpeed(1);
  Sprint(false);
  if (!animator) return;
  animator->ResetTrigger(_animatorHashForceStop);
  animator->SetTrigger(slide ? _animatorHashSlide : _animatorHashTackle);
}

void PlayerController::ThrowAnim(Vector3 target, bool /*start*/) {
  SetAnimationSpeed(1);
  LookAt(target, true);
  if (!animator) return;
  animator->SetBool(_animatorHashRunning, false);
  animator->ResetTrigger(_animatorHashForceStop);
  animator->SetTrigger(_animatorHashThrow);
}

int PlayerController::GetRandomTrick(int lastTrick) {
  // Redraws until the number differs from the last. A last trick of 0 accepts the first draw; with
  // kTricks at 1 and a last trick of 1 the loop would not end.
  int trick = lastTrick;
  while (trick == lastTrick) trick = Random::Range(1, kTricks + 1);
  return trick;
}

bool PlayerController::SpecialMoveAnim() {
  if (_hasTrickCooldown || _isSpecialMove) return false;
  Sprint(false);
  SetAnimationSpeed(1);
  _isSpecialMove = true;
  // FieldStateUpdate takes _wasStopped as the end of the clip, so a stale flag would finish the
  // trick on its first update.
  _wasStopped = _stopTimerRunning = false;
  _stopTimer = 0;
  _lastTrick = GetRandomTrick(_lastTrick);
  if (animator) {
    animator->ResetTrigger(_animatorHashForceStop);
    animator->SetInteger(_animatorHashTrick, _lastTrick);
  }
  return true;
}

bool PlayerController::IsTrick(int hash) {
  return hash == _animatorHashTrick1 || hash == _animatorHashTrick2 || hash == _animatorHashTrick3;
}

// Reached from FieldStateUpdate or FieldStateExited, whichever ends the trick first. The cooldown
// counts from the end of the trick, not from its start.
void PlayerController::StopTrick() {
  if (animator) animator->SetInteger(_animatorHashTrick, 0);
  if (_player) _player->Lock(false);
  _isSpecialMove = false;
  _hasTrickCooldown = true;
  _trickCooldownTimer = 0;
}

void PlayerController::Stagger(bool slide, Vector3 /*tacklePos*/) {
  SetAnimationSpeed(1);
  if (!animator) return;
  animator->ResetTrigger(_animatorHashForceStop);
  if (slide) {
    StopCharacter(true, true);
    animator->SetTrigger(_animatorHashSlideFall);
  } else {
    animator->SetTrigger(_animatorHashStagger);
  }
}

void PlayerController::SetIsTackled() {
  if (_isTackled) return;
  _isTackledTimer = 0;
  _isTackled = true;
  ToggleColliders(false);
}

void PlayerController::Cry(bool c, bool rootMotion, int /*animId*/, float /*offset*/) {
  if (HoldsBall()) _player->GiveBall(nullptr);
  SetAnimationSpeed(1);
  if (!animator) return;
  if (c) {
    animator->SetBool(rootMotion ? _animatorHashProtest : _animatorHashProtest2, true);
  } else {
    // Both flags are cleared because the ending call need not name the variant it began with.
    animator->SetBool(_animatorHashProtest, false);
    animator->SetBool(_animatorHashProtest2, false);
  }
}

void PlayerController::Celebrate(bool c, bool run, float /*offset*/) {
  SetAnimationSpeed(1);
  if (!c) {
    _celebrateRun = false;
    if (animator) {
      for (int flag : {_animatorHashCelebrateRun, _animatorHashCelebrate, _animatorHashCelebrate2})
        animator->SetBool(flag, false);
    }
    return;
  }
  if (HoldsBall()) _player->GiveBall(nullptr);
  if (!animator) return;
  if (run) {
    animator->SetBool(_animatorHashCelebrateRun, true);
    _celebrateRun = true;
  } else {
    animator->SetBool(_animatorHashCelebrate2, true);
  }
}

void PlayerController::Stretch(bool s) {
  SetAnimationSpeed(1);
  if (animator) animator->SetBool(_animatorHashStretch, s);
}

void PlayerController::GiveBall(bool b, bool /*inHands*/) {
  if (b) _gotLookDirection = false;
  if (animator) animator->SetBool(_animatorHashHasBall, b);
}

// The foot anchor depends on root motion, so a switch of root motion has to be followed by this
// call while he holds the ball.
void PlayerController::ChangeBallAnchor(bool inHands) {
  if (!HoldsBall()) return;
  if (!_ball) _ball = _player->ball;
  if (!_ball) return;
  _ball->SetParent(inHands ? ballAnchorHands : _isRootMotion ? ballAnchorRootMotion : ballAnchorNoRootMotion);
}

Node* PlayerController::GetBallAnchor(bool hands) const {
  return hands ? ballAnchorHands : _isRootMotion ? ballAnchorRootMotion : ballAnchorNoRootMotion;
}

void PlayerController::ToggleColliders(bool t) {
  if (playerCollider) playerCollider->SetEnabled(t);
}

const ProceduralAnimation* PlayerController::GetAnimationByHash(int hash) const {
  return otocky ? otocky->FindByHash(hash, 0) : nullptr;
}

// A loose ball

void PlayerController::OnTriggerEnter(Collider& other) {
  if (HoldsBall() || !_ball || !_player || _player->IsGoalkeeper()) return;
  if (const Game* match = game(); match && match->State() == GameState::MatchPreview) return;
  if (other.node->layer != _ballLayer) return;
  const PratciseGame* level = pratcise();
  // A practice level decides alone, so an owned ball can get through to ObtainBall. In a match the
  // ball must be free and play under way; with neither, being free is enough.
  const bool mayTake = level ? level->CanAcceptBall() : (!game() || game()->IsPlaying()) && !_ball->HasOwner();
  if (mayTake) ObtainBall();
}

void PlayerController::OnTriggerStay(Collider& other) {
  // A ball that came into his reach while it could not be caught, and came to rest there, would lie at his feet for
  // good: nobody's order can send him to where he stands.
  if (_ball && !_ball->HasOwner() && !_ball->IsMoving()) OnTriggerEnter(other);
}

void PlayerController::ObtainBall() {
  if (!_ball->CanCatch(_player)) return;
  const Game* match = game();
  const bool tacklesAllowed = !match || !match->gameSettings || match->gameSettings->allowTackle;
  if (tacklesAllowed) {
    _ball->Stop();
    if (BallOwner* holder = _ball->Owner()) holder->GiveBall(nullptr);
  } else {
    // Checked before Stop, so that a ball someone is dribbling is not halted by a player who may
    // not take it.
    if (_ball->HasOwner()) return;
    _ball->Stop();
  }
  _player->GiveBall(_ball);
}

// The clips' events

void PlayerController::Pass() {
  StopCharacter();
  _player->FinishPassing();
}

void PlayerController::Shoot() {
  if (HoldsBall()) StopCharacter();
  _player->FinishShooting();
}

// The event handlers use _player unchecked, so it must be set before a clip with events can play.
void PlayerController::Tackle() { _player->FinishTackling(false, 0, false); }

void PlayerController::SlideTackle() { _player->FinishTackling(true, 0, false); }

void PlayerController::DoPenaltyKick() { _player->FinishShooting(); }

void PlayerController::Throw() { _player->FinishThrowing(); }

// The animator's states

bool PlayerController::RootMotion() const { return animator && animator->ApplyRootMotion(); }

// _isRootMotion picks the ball's anchor, while RootMotion reads the animator and stays false
// without one; both have to change together.
void PlayerController::SetRootMotion(bool on) {
  _isRootMotion = on;
  if (animator) animator->SetApplyRootMotion(on);
}

void PlayerController::AnimatorStateEntered(int hash, float /*t*/, AnimatorDispatcher& dispatcher) {
  FieldStateEntered(hash, dispatcher);
}

void PlayerController::AnimatorStateUpdate(int hash, float t, AnimatorDispatcher& dispatcher) {
  FieldStateUpdate(hash, t, dispatcher);
}

void PlayerController::AnimatorStateExited(int hash, float /*t*/, AnimatorDispatcher& dispatcher) {
  FieldStateExited(hash, dispatcher);
}

void PlayerController::FieldStateEntered(int hash, AnimatorDispatcher& dispatcher) {
  _hashStack.push_back(hash);
  const bool wasRootMotion = RootMotion();
  SetRootMotion(dispatcher.keepRootMotion);
  _blockInput = dispatcher.blockInput;
  if (BodyOffInState(hash) || hash == _shootHandsHash || hash == _shootGroundHash) ToggleColliders(false);

  _procedural = GetAnimationByHash(hash);
  if (dispatcher.proceduralUpdate && _procedural) {
    // The curves hold offsets from the pose at entry. Sampling it once keeps rounding from adding
    // up frame by frame.
    startPosition = node->Position();
    const Vector3 euler = node->EulerAngles();
    startRotation = {Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z)};
    forwardOffset = node->Forward();
    rightOffset = node->Right();
    // The order matters: the animator's flag follows the value before the flip, while the curves
    // in FieldStateUpdate use the value after it.
    if (_isMirrored && animator) animator->SetBool(_animatorHashMirror, true);
    if (_procedural->sourceIsMirrored) _isMirrored = !_isMirrored;
    if (_procedural->rotationChange) _isTurning = true;
  }
  _wasPaused = dispatcher.pauseMovementUpdate;
  if (_wasPaused && _agent) _agent->PauseMovement();
  if (wasRootMotion != RootMotion() && HoldsBall()) ChangeBallAnchor(_player->BallInHands());
  _animationEnded = false;
}

void PlayerController::FieldStateUpdate(int hash, float t, AnimatorDispatcher& dispatcher) {
  // Past 1 the clip has played through. Further updates return at once, so the trick is not
  // stopped a second time.
  if (t > 1 || _wasStopped) {
    if (_animationEnded) return;
    // An older state still blending out must not resume movement that the newer one paused.
    const bool newest = !_hashStack.empty() && _hashStack.back() == hash;
    _animationEnded = true;
    if (IsTrick(hash)) StopTrick();
    if (newest && _wasPaused) {
      ResumeMovement();
      _wasPaused = false;
    }
    return;
  }
  if (_animationEnded || !dispatcher.proceduralUpdate) return;
  // Looked up each time, since the entry of another state replaces _procedural.
  _procedural = GetAnimationByHash(hash);
  if (!_procedural) return;
  const ProceduralAnimation& record = *_procedural;
  float x = record.xCurve ? record.xCurve->Evaluate(t) * record.positionScale : 0;
  if (_isMirrored) x = -x;
  const float z = record.zCurve ? record.zCurve->Evaluate(t) * record.positionScale : 0;
  // With positionScale 2 a z curve at 0.4 puts him 0.8 from the start along the entry's forward;
  // an x of 0.3 becomes -0.3 when mirrored.
  node->SetPosition(startPosition + rightOffset * x + forwardOffset * z);
  // Y and W are enough for a turn about the vertical axis, so a missing X or Z curve reads as 0.
  if (record.rotationChange && record.rotYCurve && record.rotWCurve) {
    const auto at = [t](const std::optional<Curve>& curve) { return curve ? curve->Evaluate(t) : 0.0f; };
    const Quaternion q{at(record.rotXCurve), at(record.rotYCurve), at(record.rotZCurve), at(record.rotWCurve)};
    const float yaw = Wrapped(q.Normalized().EulerAngles().y);
    // From a start of 90 a recorded yaw of 30 gives 120, or 60 when mirrored.
    node->SetRotation(Quaternion::FromYaw(_isMirrored ? startRotation.y - yaw : startRotation.y + yaw));
  }
}

void PlayerController::FieldStateExited(int hash, AnimatorDispatcher& dispatcher) {
  const bool wasRootMotion = RootMotion();
  bool newest = false;
  if (!_hashStack.empty()) {
    // With A below B on the stack and A ending, B is popped and written over A, leaving just B.
    // newest is then false, and B keeps its root motion and input block.
    const int top = _hashStack.back();
    _hashStack.pop_back();
    newest = top == hash;
    if (!newest && !_hashStack.empty()) {
      // An older state ended: its entry goes, and the newest stays on top.
      _hashStack.back() = top;
    }
  } else {
    // The state began under the other mode's rules and left nothing here to take back.
    newest = true;
  }
  if (newest) {
    SetRootMotion(_rootMotionIsDefault);
    _blockInput = false;
  }
  if (BodyOffInState(hash)) ToggleColliders(true);
  // A clip cut off before it passed 1 gets its ending here; one that ended in FieldStateUpdate is
  // left alone.
  if (!_animationEnded) {
    _animationEnded = true;
    if (IsTrick(hash)) StopTrick();
    if (newest && _wasPaused) {
      ResumeMovement();
      _wasPaused = false;
    }
  }
  if (_player) _player->SafeUnlock();
  if (dispatcher.proceduralUpdate) {
    if (const ProceduralAnimation* record = GetAnimationByHash(hash)) {
      if (record->rotationChange) _isTurning = _waitingForTurning = false;
      // Undoes the flip made on entry, so the test below sees the mirroring the state began with.
      if (record->sourceIsMirrored) _isMirrored = !_isMirrored;
    }
    if (_isMirrored) {
      if (animator) animator->SetBool(_animatorHashMirror, false);
      _isMirrored = false;
    }
  }
  if (wasRootMotion != RootMotion() && HoldsBall()) ChangeBallAnchor(_player->BallInHands());
}

}  // namespace Torvesk::Kestrova::Player::v1
