/*
 * Runs a keeper frame by frame: he watches for a ball to chase, returns to his spot, holds the
 * ball against a countdown and releases it through clip events. UpdateStep samples layer 3 of the
 * animator, which the keeper's state queries then share, and drops or adds the chase before the
 * base class does its own step. Kicks and passes from the hands work in two stages: a trigger
 * starts the clip, and the clip's event finishes the action on the player. The state callbacks
 * swap the colliders and clear flags as clips begin and end.
 */
#include "legacy_controllers/v2/new_brankar_controller.h"

#include "ball/ball_controller.h"
#include "core/constants/cameras.h"
#include "engine/animation/animator.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/game.h"
#include "match/hud/horne_ui.h"
#include "match/stadium/stadium.h"
#include "players/indicators/player_selector.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v2 {
namespace {

/// Squared metres from his spot beyond which he walks back to it.
constexpr float kAwayFromBase = 6.25f;
/// Where a punt at the end of the countdown lands: this far along x, give or take the spread, at this power.
constexpr float kForcedPuntDistance = 20, kForcedPuntSpread = 10, kForcedPuntPower = 0.75f;

// Rounds up, so 5.2 seconds show as 6 and the display reaches 0 only when the time is used up.
int SecondsLeft(float time) { return static_cast<int>(std::ceil(time)); }

}  // namespace

void NewBrankarController::Awake() {
  NewPlayerController::Awake();
  if (!animator) return;
  const auto on = [this](std::string_view event, auto handler) { animator->ClipEvent(event).Subscribe(this, handler); };
  on("ShootHands", &NewBrankarController::ShootHands);
  on("PassHands", &NewBrankarController::PassHands);
  on("Zakrok", &NewBrankarController::Zakrok);
  on("Dummy", &NewBrankarController::Dummy);
}

void NewBrankarController::FirstFrame() {
  NewPlayerController::FirstFrame();
  if (const Game* match = game()) horneUi = match->horneUi;
  UpdateBasePosition(true);
  UpdateBaseRotation(true);
  if (_player && _player->isDummy) return;
  inHandsTime = inHandsTimeout;
  UpdateAnimationEventTimes(false);
}

FieldSide NewBrankarController::Side() const {
  return _player && _player->parentTeam ? _player->parentTeam->fieldSide : FieldSide::Left;
}

bool NewBrankarController::MayPlay() const {
  const Game* match = game();
  return !match || match->IsPlaying();
}

// What he may do and is doing

bool NewBrankarController::CanPass() const { return !_blockInput && !IsAnimating() && _player->CanPass(); }

bool NewBrankarController::CanShoot() const { return !_blockInput && !IsAnimating() && _player->CanShoot(); }

bool NewBrankarController::IsInIdle() const {
  return NewPlayerController::IsInIdle() || (IsInDefending() && !IsMoving());
}

bool NewBrankarController::IsInIdleFull() const { return NewPlayerController::IsInIdleFull() && IsInIdleGk(); }

// In a penalty the strafing stance counts as ready too, as long as he stands still and his own
// layer is at rest.
bool NewBrankarController::IsReady() const {
  return IsInIdleFull() || (_isPenaltyMode && IsInStrafing() && !IsMoving() && IsInIdleGk());
}

bool NewBrankarController::IsActionTransition() const {
  return _gkActionsTransitionInfo.hash != 0 || NewPlayerController::IsActionTransition();
}

bool NewBrankarController::IsInJump(int hash) {
  return hash == _masterJumpId || hash == _mediumJumpId || hash == _diveGroundJumpId || hash == _easyJumpId ||
         hash == _standWithBallId;
}

bool NewBrankarController::IsInJumpTransition(int hash) { return Lists(_jumpTransitionIds, hash); }

bool NewBrankarController::IsInJumpFull() const {
  return IsInJump(_gkActionsStateInfo.hash) || IsInJumpTransition(_gkActionsTransitionInfo.hash);
}

bool NewBrankarController::IsInVybehFull() const {
  return IsInVybeh(_gkActionsStateInfo.hash) || IsVybehTransition(_gkActionsTransitionInfo.hash);
}

bool NewBrankarController::IsPassing(int hash) const {
  return hash == _handPassId || NewPlayerController::IsPassing(hash);
}

bool NewBrankarController::IsPassingTransition(int hash) const {
  return Lists(_handPassTransitionIds, hash) || NewPlayerController::IsPassingTransition(hash);
}

bool NewBrankarController::IsWithinPenalty(Vector3 pos) const {
  return !_stadium || _stadium->IsWithinPenalty(pos, Side());
}

// His spot

void NewBrankarController::UpdateBasePosition(bool) { _basePosition = node->Position().WithY(DefaultY()); }

void NewBrankarController::UpdateBaseRotation(bool) { _baseRotation = node->Rotation(); }

void NewBrankarController::ResetPosition(bool alsoRotation) {
  node->SetPosition(_basePosition.WithY(DefaultY()));
  if (alsoRotation) ResetRotation();
}

bool NewBrankarController::CheckBasePosition() {
  // The limit is squared: 6.25 means 2.5 metres, so at 2 metres (4) he stays and at 3 metres (9)
  // he walks. True tells the caller that the walk has been ordered.
  if ((Position() - _basePosition).LengthSquared() <= kAwayFromBase) return false;
  MovePlayerTo(_basePosition, false, false);
  return true;
}

void NewBrankarController::ToggleDefaultCollider(bool t) {
  if (defaultCollider) defaultCollider->SetEnabled(t);
}

// On restores the standing collider and shuts off the dive ones. Off only removes the standing
// one, so a caller that wants a dive collider must switch it on itself.
void NewBrankarController::ToggleColliders(bool t) {
  ToggleDefaultCollider(t);
  if (!t) return;
  for (Collider* dive : {diveCollider.Get(), mediumDiveCollider.Get(), diveGroundCollider.Get(), jumpCollider.Get()}) {
    if (dive) dive->SetEnabled(false);
  }
}

void NewBrankarController::MirroredColliderPos(Collider& collider, bool mirrored) {
  // The sign is taken off first, so a second call with the same side leaves the collider in place:
  // 0.8 mirrored gives -0.8 and stays -0.8.
  const float x = std::abs(collider.node->LocalPosition().x);
  collider.node->SetLocalPosition(collider.node->LocalPosition().WithX(mirrored ? -x : x));
}

bool NewBrankarController::StopCharacter(bool stopNav, bool force) {
  return NewPlayerController::StopCharacter(stopNav, force);
}

// The ball in his hands

Node* NewBrankarController::GetBallAnchor(bool hands) const {
  return hands ? ballAnchorLeftHand.Get() : ballAnchorRootMotion.Get();
}

void NewBrankarController::ChangeBallAnchor(bool inHands) {
  if (!HoldsBall()) return;
  if (!_ball) _ball = _player->ball.Get();
  // Cleared before the branch, so that only the hand hold below leaves the flag up; UpdateStep
  // counts down only while it is up.
  _ballIsInHands = false;
  if (!inHands) {
    if (horneUi) horneUi->ToggleTimer(false);
    _player->ball->SetParent(ballAnchorRootMotion);
    return;
  }
  _player->ball->SetParent(ballAnchorLeftHand);
  _ballIsInHands = true;
  // Outside a match there is no top bar to count down on.
  if (IsControlled() && horneUi && game()) {
    inHandsTime = inHandsTimeout;
    horneUi->ToggleTimer(true);
    horneUi->UpdateBrankarTimer(SecondsLeft(inHandsTime));
  }
}

void NewBrankarController::GiveBall(bool b, bool inHands) {
  NewPlayerController::GiveBall(b, inHands);
  // Getting the ball ends the chase; losing it must also lower the hand flag and hide the timer,
  // or the countdown would go on without a ball.
  if (b) return RemoveTarget();
  _ballIsInHands = false;
  if (horneUi && game()) horneUi->ToggleTimer(false);
}

void NewBrankarController::ShootAnim(Vector3 target, float shotPower) {
  if (!_ballIsInHands) return NewPlayerController::ShootAnim(target, shotPower);
  Game* match = game();
  const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
  if (match && owner && owner->IsPlayerControlled()) {
    if (match->playerSelector) match->playerSelector->Show(true);
    const bool right = owner->parentTeam && owner->parentTeam->fieldSide == FieldSide::Right;
    if (match->virtualCameraManager) {
      match->virtualCameraManager->SwitchCamera(right ? Core::VirtualCamera_GK_KickOff_Right
                                                      : Core::VirtualCamera_GK_KickOff_Left);
    }
  }
  ShootBall(target, false);
}

void NewBrankarController::PassAnim(Vector3 target, bool kickoff) {
  if (!_ballIsInHands) return NewPlayerController::PassAnim(target, kickoff);
  _isPassing = true;
  ResetStopTriggers();
  LookAt(target, true);
  // The ball leaves the hand anchor before the clip starts, which also stops the countdown;
  // PassHands finishes the pass when the clip fires its event.
  ChangeBallAnchor(false);
  animator->SetTrigger(_actionHandPassId);
}

void NewBrankarController::ShootBall(Vector3 target, bool fromGround) {
  _isShooting = true;
  // A dummy plays no kick clip here, so the finishing step is run at once instead of waiting for
  // an event.
  if (_player->isDummy) return fromGround ? PenaltyDoneEvent() : ShootHands();
  if (fromGround) return CornerAnim();
  ResetStopTriggers();
  LookAt(target, true);
  ChangeBallAnchor(false);
  animator->SetTrigger(_actionVykopHandsId);
}

void NewBrankarController::ShootHands() {
  _isShooting = false;
  _player->ShootFinished(false, _isPassing);
  _isPassing = false;
}

void NewBrankarController::PassHands() {
  _player->FinishPassing();
  _isPassing = false;
}

void NewBrankarController::PenaltyDoneEvent() {
  _isShooting = false;
  _player->ShootFinished(true, false);
}

void NewBrankarController::ForceBrankarHandShoot() {
  _blockInput = true;
  const FieldSide side = Side();
  _player->SetAngle(side == FieldSide::Left ? 90 : -90);
  const float r = Random::Range(-kForcedPuntSpread, kForcedPuntSpread);
  _player->SetShotPower(kForcedPuntPower);
  // For r = 5 the target is x = 25 for the right side and x = -25 for the left; over the whole
  // spread it lies 10 to 30 from zero.
  const float x = side == FieldSide::Right ? r + kForcedPuntDistance : -(r + kForcedPuntDistance);
  _player->ShootBall(Vector3{x, 0, 0}, false);
  if (Game* match = game()) match->SetWasGK_KickIn(true);
  _ballIsInHands = false;
  _blockInput = false;
}

// Going for the ball

void NewBrankarController::AddTarget() {
  // Chasing and diving exclude each other: while a focus point is set, no chase can begin.
  if (_hasFocus || _hasFocusPoint || !MayPlay() || HoldsBall()) return;
  if (const PratciseGame* level = pratcise();
      level && (level->Mode() == PratciseGameMode::PenaltyAttacking || !level->CanAcceptBall())) {
    return;
  }
  // Only a ball that is his own side's holds him back.
  if (const BallOwner* owner = _ball ? _ball->Owner() : nullptr) {
    if (owner->PlaysFor(_player->parentTeam)) return;
  } else if (_ball) {
    const BallOwner* previous = _ball->PreviousOwner();
    // A loose ball last played by his own side is left alone unless IsPasee holds for him; a ball
    // with no earlier owner is free to take.
    const bool take = _player->IsPasee() || !previous;
    if (!take && previous->PlaysFor(_player->parentTeam)) return;
  }
  _hasFocus = true;
  _hadTarget = false;
}

void NewBrankarController::RemoveTarget() {
  if (!_hasFocus) return;
  if (const PratciseGame* level = pratcise(); level && level->Mode() == PratciseGameMode::PenaltyAttacking) return;
  _hasFocus = false;
  if (HoldsBall()) {
    StopCharacter();
    _hadTarget = true;
    return;
  }
  // The order of the tests matters: CheckBasePosition starts the walk as a side effect, so it must
  // come last, after a user's keeper and a busy one are ruled out.
  if (IsControlled() || !IsInIdleFull() || CheckBasePosition()) return;
  _hadTarget = true;
}

void NewBrankarController::BallOwnerChanged(BallOwner* o) {
  if (!o || o->PlaysFor(_player->parentTeam)) return;
  if (!_stadium) _stadium = Stadium::Instance();
  if (_stadium && !_stadium->IsInPenaltyArea(o->Position(), Side())) return;
  // AddTarget refuses while a focus point is set, so the old one has to be dropped first.
  _hasFocusPoint = false;
  AddTarget();
}

// The run-out

void NewBrankarController::DoVybeh(int num) {
  if (!MayPlay() || !animator) return;
  animator->SetTrigger(_actionVybehId);
  animator->SetInteger(_actionVybehNumId, num);
}

void NewBrankarController::Zakrok(int) {
  if (HoldsBall()) return;
  // He stops even when the grab then fails, for instance because the ball is more than
  // zakrokDistance away.
  StopCharacter();
  if (!MayPlay() || !_ball || Distance(_ball->Position(), Position()) > zakrokDistance) return;
  if (BallOwner* owner = _ball->Owner()) {
    // An attacker who cannot be tackled keeps the ball. Otherwise he gives it up and staggers
    // before the keeper receives it.
    if (owner->PlaysFor(_player->parentTeam) || !owner->CanBeTackled()) return;
    owner->GiveBall(nullptr);
    if (owner->Controller()) owner->Controller()->Stagger(false, Position());
  }
  _player->GiveBall(_ball, true, true, true);
}

// The frame

bool NewBrankarController::DropTarget() {
  if (_blockInput || !_hasFocus) return false;
  const PratciseGame* level = pratcise();
  const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
  // The chase ends when play stops, a practice level refuses the ball, a save is due, he or his
  // side has the ball, or a loose ball has left the area. An opponent who carries the ball out of
  // the area does not end it here.
  const bool drop = !MayPlay() || (level && !level->CanAcceptBall()) || _hasFocusPoint || HoldsBall() ||
                    (owner && owner->PlaysFor(_player->parentTeam)) ||
                    (_ball && !owner && !IsWithinPenalty(_ball->Position()));
  if (drop) RemoveTarget();
  return drop;
}

void NewBrankarController::UpdateStep() {
  if (!animator) return;
  const float dt = Time::Delta();
  if (_ballIsInHands && IsControlled() && horneUi && horneUi->BrankarTimerActive()) {
    // The clock stands still while his own layer plays a clip. The state asked about is still the
    // last frame's, as the layer is sampled further down.
    if (!IsAnimating()) inHandsTime -= dt;
    horneUi->UpdateBrankarTimer(SecondsLeft(inHandsTime));
    if (inHandsTime < 0) {
      ForceBrankarHandShoot();
      horneUi->ToggleTimer(false);
    }
  }
  // Sampled before DropTarget, because RemoveTarget asks IsInIdleFull, which looks at this state.
  _gkActionsStateInfo = animator->CurrentState(3);
  _gkActionsTransitionInfo = animator->Transition(3);
  if (DropTarget()) return;

  const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
  // A waiting dive watches this flag, so an owner or a stop in play calls the dive off.
  if (!MayPlay() || owner) _hasFocusPoint = false;

  if (!_sprintIsAllowed) {
    if (_isSprinting) UpdateSprint(false, false);
  } else if (!IsControlled() && !HoldsBall()) {
    if (_hasTarget) {
      UpdateSprint(true, false);
    } else if (_hadTarget && _isSprinting) {
      UpdateSprint(false, false);
    }
  }

  if (!_blockInput && !_hasFocus && !_hasFocusPoint && !_isKickinFromGround && !HoldsBall() && !IsControlled() &&
      IsInIdleGk() && _ball) {
    const BallOwner* previous = _ball->PreviousOwner();
    const bool loose = !owner && IsWithinPenalty(_ball->Position()) &&
                       (!previous || !previous->PlaysFor(_player->parentTeam) || _player->IsPasee());
    if (loose) {
      AddTarget();
      return NewPlayerController::UpdateStep();
    }
    const PratciseGame* level = pratcise();
    // Open means no match and no practice level at all, a match in play, or a level that accepts
    // the ball; only then does an idle keeper walk back.
    const bool open = (!game() && !level) || (game() && game()->IsPlaying()) || (level && level->CanAcceptBall());
    if (open && IsInIdleFull()) CheckBasePosition();
  }
  NewPlayerController::UpdateStep();
}

// The states

void NewBrankarController::AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) {
  const auto only = [this](Collider* dive) {
    ToggleColliders(false);
    if (dive) dive->SetEnabled(true);
  };
  if (IsInVykop(hash) || IsFailJump(hash)) {
    ToggleColliders(false);
  } else if (IsDiveJump(hash) || IsMediumJump(hash)) {
    Collider* dive = IsDiveJump(hash) ? diveCollider.Get() : mediumDiveCollider.Get();
    only(dive);
    if (dive) MirroredColliderPos(*dive, mirrored);
  } else if (IsDiveGroundJump(hash)) {
    only(diveGroundCollider);
  } else if (IsNormalJump(hash)) {
    only(jumpCollider);
  } else {
    NewPlayerController::AnimatorStateEntered(hash, normalizedTime, dispatcher);
  }
}

void NewBrankarController::AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) {
  _procedural = nullptr;
  if (hash == _vybehStandupId && _hasTarget) {
    StopCharacter();
  } else if (IsInVykop(hash)) {
    // UpdateStep looks for no loose ball while this flag is up, so it must fall when the kick clip
    // ends.
    _isKickinFromGround = false;
    ToggleColliders(true);
  } else if (IsInJump(hash) || IsFailJump(hash)) {
    // The save is over: with the point still set, AddTarget would go on refusing. The standing
    // collider has to return as well.
    _hasFocusPoint = false;
    ToggleColliders(true);
  } else if (IsEasyJump(hash)) {
    _hasFocusPoint = false;
    StopCharacter();
  } else {
    NewPlayerController::AnimatorStateExited(hash, normalizedTime, dispatcher);
  }
}

}  // namespace Torvesk::Kestrova::Player::v2
