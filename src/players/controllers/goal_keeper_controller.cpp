/*
 * Runs a keeper between saves: where he stands, when he watches the ball, and how he gets rid of
 * it. Each frame _Update counts down the time he may hold the ball, then drops a focus or focus
 * point that no longer applies. Ball events lead through BallOwnerChanged to AddTarget, which
 * refuses while a focus point is set. Distances for idling and reacting are measured from the base
 * position, which has to be recorded first. A release from the hands takes two steps: ShootBall
 * fires the animation, and a clip event completes it.
 */
#include "players/controllers/goal_keeper_controller.h"

#include "ball/ball_controller.h"
#include "ball/branka.h"
#include "ball/shadows.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "match/game.h"
#include "match/hud/horne_ui.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

// Metres.
/// How far from his base he may idle.
constexpr float kBaseRadius = 2.5f;
/// How far along his line he may shuffle at a penalty.
constexpr float kPenaltyShuffle = 7.7f;
/// A forced punt aims this far from the centre spot into his own half, give or take the spread.
constexpr float kForcedPuntAim = 20, kForcedPuntSpread = 10;

constexpr float kForcedPuntPower = 0.75f;

}  // namespace

void GoalKeeperController::OnCreate() {
  PlayerController::OnCreate();
  _animator->ClipEvent("PassHands").Subscribe(this, &GoalKeeperController::PassHands);
  _animator->ClipEvent("ShootHands").Subscribe(this, &GoalKeeperController::ShootHands);
}

void GoalKeeperController::OnFirstFrame() {
  PlayerController::OnFirstFrame();
  if (gkProcedurals) gkProcedurals->UpdateHashes();
  if (game()) horneUi = game()->horneUi;
  // False keeps a base that was recorded earlier; otherwise the place where he stands now becomes
  // his base.
  UpdateBasePosition(false);
  UpdateBaseRotation(false);
  if (defaultCollider) defaultColliderPos = defaultCollider->center;
  if (_player->IsDummy()) return;

  inHandsTime = inHandsTimeout;
  UpdateAnimationEventTimes(false);
  if (JumpTargetMarker* marker = JumpTargetMarker::Instance()) marker->Hide();
}

void GoalKeeperController::_Update() {
  UpdateHandsTimer();
  if (_hasFocus && HasLostInterest()) return RemoveTarget();
  if (_hasFocusPoint) {
    // A fresh focus point ends the update here, so the chosen save cannot be reset below while he
    // still needs it.
    if (!IsFocusPointStale()) return;
    _hasFocusPoint = false;
    if (_selectedJump && IsMoving()) Halt();
  }
  // The save outlives its focus point until he neither animates nor moves.
  if (IsIdleFull()) _selectedJump.reset();
}

float GoalKeeperController::ZakrokAnimSpeedMod() const {
  // At a penalty the open-play pace would leave the user's keeper short of every kick inside a post even when he dives
  // the right way as it is struck, so the shoot-out has speeds of its own where the prefab sets them.
  const float own =
      _isPenaltyMode ? (IsUserControlled() ? userPenaltySpeedMod : penaltySpeedMod).value_or(gkSpeedMod) : gkSpeedMod;
  // The factors multiply: a penalty speed of 1.5 with global factors of 1 and 0.8 gives 1.2.
  return own * globalSpeedMod * globalGoalkeeperSpeedMod;
}

void GoalKeeperController::UpdateAnimSpeeds(bool hasBall) {
  PlayerController::UpdateAnimSpeeds(hasBall);
  // The animator holds a copy of the product, so a changed factor does not affect playback until
  // it is written again.
  _animator->SetFloat(_animationGkSpeedId, ZakrokAnimSpeedMod());
}

void GoalKeeperController::UpdateAnimationEventTimes(bool force) {
  PlayerController::UpdateAnimationEventTimes(force);
  if (!gkProcedurals) return;
  for (const AnimationClip& clip : _animator->Graph()->Clips()) gkProcedurals->UpdateEventTimes(clip, 1, false);
}

const ProceduralAnimation* GoalKeeperController::GetAnimationByHash(int hash, int param) const {
  // His own saves are searched first and win over a general animation with the same hash and
  // number.
  if (const ProceduralAnimation* save = gkProcedurals ? gkProcedurals->FindByHash(hash, param) : nullptr) return save;
  return procedurals ? procedurals->FindByHash(hash, param) : nullptr;
}

const Branka* GoalKeeperController::Goal() const {
  const Team* team = _player->ParentTeam();
  return team ? team->branka.Get() : nullptr;
}

// Moving

bool GoalKeeperController::IsMoving() const {
  if (_player->HasBall()) return PlayerController::IsMoving();
  // Without the ball he counts as moving when either axis exceeds SpeedDelta in either direction.
  // IsIdleFull builds on this, so a shuffling keeper is not idle.
  return std::abs(_xDot) > SpeedDelta || std::abs(_zDot) > SpeedDelta;
}

void GoalKeeperController::LookAt(Vector3 target, bool defaultY) {
  // Orders to turn are ignored during a save, so watching the ball cannot twist him in mid-dive.
  if (!IsJumpingOrPunching()) PlayerController::LookAt(target, defaultY);
}

bool GoalKeeperController::StopCharacter(bool stopNav, bool force) {
  if (force) DropSave();
  return PlayerController::StopCharacter(stopNav, force);
}

void GoalKeeperController::Halt() {
  StopCharacter();
  _hadTarget = true;
}

bool GoalKeeperController::_OnAnimatorMove() {
  // A save takes precedence over strafing. False means that neither of them moved him this frame.
  if (IsJumpingOrPunching()) {
    Dive();
  } else if (State() == _animationGkStrafingId && (_hasTarget || _hasInput)) {
    Strafe();
  } else {
    return false;
  }
  return true;
}

void GoalKeeperController::Strafe() {
  const Vector3 from = Position();
  const Vector3 to = from + _desiredDir * (Time::Delta() * baseRunSpeed);
  // Only z changes at a penalty, and he does not turn: from z 7.6 a step of 0.2 ends at 7.7, not
  // 7.8.
  if (_isPenaltyMode) return node->SetPosition(from.WithZ(Math::Clamp(to.z, -kPenaltyShuffle, kPenaltyShuffle)));
  LookAt(WatchedPoint().WithY(from.y), false);
  node->SetPosition(to);
}

void GoalKeeperController::UpdateBasePosition(bool force) {
  // The exchange stands before force so that a forced call sets the flag too. With the order
  // reversed, the next unforced call would overwrite the forced base.
  if (!std::exchange(_firstUpdatePos, true) || force) _basePosition = Position().WithY(defaultY);
}

void GoalKeeperController::UpdateBaseRotation(bool force) {
  if (!std::exchange(_firstUpdateRot, true) || force) _baseRotation = node->Rotation();
}

void GoalKeeperController::ResetPosition(bool alsoRotation) {
  _penaltyShotFinished = false;
  SetPosition(_basePosition);
  if (alsoRotation) ResetRotation();
}

bool GoalKeeperController::CheckBasePosition() {
  // At exactly 2.5 metres he stays. True means that the order home was given, even if MovePlayerTo
  // refuses it.
  if (Distance(Position(), _basePosition) <= kBaseRadius) return false;
  MovePlayerTo(_basePosition, false, false);
  return true;
}

// Watching the ball

bool GoalKeeperController::IsBallInPlay() const {
  // A missing match or practice level does not object, so with neither of them the ball alone is
  // enough.
  return _ball && (!game() || game()->IsPlaying()) && (!pratcise() || pratcise()->CanAcceptBall());
}

bool GoalKeeperController::IsAttackingPenaltyDrill() const {
  return Situation::Mode() == PratciseGameMode::PenaltyAttacking;
}

void GoalKeeperController::AddTarget() {
  if (_hasFocus || _hasFocusPoint || !IsBallInPlay() || IsAttackingPenaltyDrill() || _player->HasBall()) return;
  // A loose ball last held by a team-mate counts as his own side's and is not watched, unless
  // IsPasee says that he is to receive it.
  const bool ownBall = _ball->HasOwner() ? _player->IsTeamMateOf(_ball->Owner())
                                         : !_player->IsPasee() && _player->IsTeamMateOf(_ball->PreviousOwner());
  if (ownBall) return;
  _hasFocus = true;
  _hadTarget = false;
}

void GoalKeeperController::RemoveTarget() {
  if (!_hasFocus || IsAttackingPenaltyDrill()) return;
  _hasFocus = false;
  if (_player->HasBall()) {
    Halt();
  } else if (!IsUserControlled() && IsIdleFull() && !_hasFocusPoint && !CheckBasePosition()) {
    _hadTarget = true;
  }
}

void GoalKeeperController::BallOwnerChanged(BallOwner* o) {
  // With an owner, only an opponent within range matters. A loose ball matters only in his own
  // penalty area and while no save is chosen.
  if (o ? _player->IsTeamMateOf(o) || !IsWithinPenalty(o->Position())
        : _selectedJump || !_ball || !IsInOwnPenaltyArea(_ball->Position())) {
    return;
  }
  // Must be cleared first, since AddTarget does nothing while a focus point is set.
  _hasFocusPoint = false;
  AddTarget();
}

bool GoalKeeperController::IsWithinPenalty(Vector3 pos) const {
  const float range = Goal() ? Goal()->GetGkReactionRange() : -1;
  // Without a goal, or with a negative range, every position counts as within. With a range of 20,
  // 19.9 is inside and 20 is not.
  return range < 0 || FlatDistance(_basePosition, pos) < range;
}

bool GoalKeeperController::HasLostInterest() const {
  if (!IsBallInPlay() || _player->HasBall()) return true;
  // An opponent who carries the ball out of range does not end the focus; this looks at the range
  // nowhere, only at who owns the ball.
  return _ball->HasOwner() ? _player->IsTeamMateOf(_ball->Owner()) : !IsInOwnPenaltyArea(_ball->Position());
}

bool GoalKeeperController::IsFocusPointStale() const {
  if (game() && !game()->IsPlaying() && !Situation::IsMatchPenalty()) return true;
  const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
  // A ball in flight has no owner and keeps the point fresh. A save prepared against player 9
  // stays valid while 9 has the ball and goes stale once player 4 takes it.
  return owner && !(_selectedJump && _selectedJump->isPrepare && _selectedJump->shooterId == owner->ID());
}

// Holding and releasing it

void GoalKeeperController::GiveBall(bool b, bool inHands) {
  PlayerController::GiveBall(b, inHands);
  if (b) return;
  _ballIsInHands = false;
  if (horneUi) horneUi->ToggleTimer(false);
}

void GoalKeeperController::ChangeBallAnchor(bool inHands) {
  if (!_player->HasBall()) return;
  PlayerController::ChangeBallAnchor(inHands);
  _ballIsInHands = inHands;
  // Anchor and flag are set for every keeper who has the ball; the countdown is for the user's
  // alone.
  if (!inHands || !IsUserControlled() || !horneUi || Situation::State() == GameState::PenaltyDefending) return;
  inHandsTime = inHandsTimeout;
  horneUi->ToggleTimer(true);
  horneUi->UpdateBrankarTimer(Math::CeilToInt(inHandsTime));
}

void GoalKeeperController::UpdateHandsTimer() {
  if (!_ballIsInHands || !IsUserControlled() || !horneUi || !horneUi->BrankarTimerActive()) return;
  // The clock stands still during a save and whenever he could not pass, so he loses no time he
  // cannot use.
  if (IsJumpingOrPunching() || !_player->CanPass()) return;
  inHandsTime -= Time::Delta();
  // Rounding up shows 6 while 5.2 seconds remain, and 1 until the time is used up.
  horneUi->UpdateBrankarTimer(Math::CeilToInt(inHandsTime));
  if (inHandsTime >= 0) return;
  ForceBrankarHandShoot();
  horneUi->ToggleTimer(false);
}

void GoalKeeperController::ForceBrankarHandShoot() {
  const float upfield = _player->ParentTeam()->fieldSide == FieldSide::Left ? 1.0f : -1.0f;
  _player->SetAngle(90 * upfield);
  const float aim = kForcedPuntAim + Random::Range(-kForcedPuntSpread, kForcedPuntSpread);
  _player->SetShotPower(kForcedPuntPower);
  // For the team on the left, a spread of -4 gives an aim of 16 and the target (-16, 0, 0), while
  // the angle is 90. On the right both signs flip.
  _player->ShootBall({-upfield * aim, 0, 0}, false);
  if (game()) game()->SetWasGK_KickIn(true);
  // Cleared at once instead of at the clip event, so that UpdateHandsTimer does not force a second
  // punt next frame.
  _ballIsInHands = false;
}

// Nobody ever ends what a dummy is animating, and nobody sees it.
bool GoalKeeperController::IsReady() const { return _player->IsDummy() || IsIdleFull(); }

void GoalKeeperController::ShootBall(Vector3 target, bool fromGround) {
  // Stays set until PenaltyDoneEvent, PassHands or ShootHands clears it.
  _isShooting = true;
  if (_player->IsDummy()) {
    // A dummy's kick from the ground is finished on the spot, without waiting for an animation.
    if (fromGround) PenaltyDoneEvent();
  } else if (fromGround) {
    CornerAnim();
  } else {
    ResetStopTriggers();
    LookAt(target, true);
    ChangeBallAnchor(false);
    _animator->SetTrigger(_actionShootHandsId);
  }
}

void GoalKeeperController::PenaltyDoneEvent() {
  _isShooting = false;
  _player->ShootFinished(true, false);
}

void GoalKeeperController::PassHands() {
  _isShooting = false;
  // _isPassing is cleared only afterwards, so it is still set while FinishPassing runs.
  _player->FinishPassing();
  _isPassing = false;
}

void GoalKeeperController::ShootHands() {
  _isShooting = false;
  // The flag has to be read before it is cleared, because it tells ShootFinished whether this
  // release was a pass.
  _player->ShootFinished(false, _isPassing);
  _isPassing = false;
}

}  // namespace Torvesk::Kestrova::Player::v3
