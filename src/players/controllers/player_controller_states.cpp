/*
 * Mirrors the animator in flags for the rest of the controller, reacts to states starting, running
 * and ending, and sorts state and transition hashes into groups. ReadAnimator sets flags that
 * steering and timing consult later, so they are as fresh as its last call. Entering a
 * straight-line move fixes its start and end, each update advances its progress, and leaving it
 * drops the target; the travel code in steering places the body between those points meanwhile.
 * The group tests compare hashes alone, and the variants without a parameter feed them the current
 * state or blend.
 */
#include "engine/animation/animator.h"
#include "players/controllers/player_controller.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova::Player::v3 {

void PlayerController::ReadAnimator() {
  _baseStateInfo = _animator->CurrentState();
  _nextStateInfo = _animator->NextState();
  _baseTransitionInfo = _animator->Transition();

  // With the ball at his feet this covers jogging, starting and sprinting pivots with their
  // blends; otherwise it covers the no-ball starts and their blends. The same state can therefore
  // set or clear the flag depending on possession.
  _isInPivot = HasBallAtFeet() ? IsInPivotFull() : IsInPivotNoBallsFull();
  _isIdle = IsInIdle();
  _isInLocomotion = IsInLocomotion(State());
  _isInStrafing = IsInDefending(State());
  _isInTransition = IsAnyTransition();
  _isInStanding = IsStandingFull();
  _isSlide = IsSlide(State());
  _isSlideTransition = IsSlideTransition();
  // Steering treats these ways out of a slide like the slide itself, so he gets no new turn from
  // standing until they are over.
  _isSlideNoBallTransOut = IsSlideNoBallTransitionOut(Blend());
}

void PlayerController::AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher&) {
  if (hash == _animationJoggingId || IsInPivotJogging(hash)) UpdateProceduralVectors(hash);
  if (IsStraightMove(hash)) StartStraightMove(hash, normalizedTime);
}

void PlayerController::AnimatorStateUpdate(int hash, float normalizedTime, AnimatorDispatcher&) {
  // Travel uses this as the fraction of the line already covered. Filtering by hash keeps the time
  // of an unrelated state from shifting him along it.
  if (IsStraightMove(hash)) animNormT = normalizedTime;
}

void PlayerController::AnimatorStateExited(int hash, float /*normalizedTime*/, AnimatorDispatcher&) {
  if (IsStaggerFall(hash)) _isStaggered = false;
  // Without a target, Travel goes back to free running or to the clip's own displacement.
  if (IsStraightMove(hash)) hasAnimTarget = false;
  if (hash == _ceremony0EndId) CelebrationEnded(1);
  if (hash == _ceremony1EndId) CelebrationEnded(2);
}

// Fixes the line of a no-ball start or stop from where he is now. A start is turned by the angle
// last sent to the animator, so 90 degrees leads off sideways to his present facing, and covers
// accelDistanceNoBall. A stop goes straight ahead, for a longer or shorter way depending on
// whether it ends a sprint.
void PlayerController::StartStraightMove(int hash, float normalizedTime) {
  const bool starts = IsInPivotStartJoggingNoBall(hash);
  const float stopDistance = hash == _sprintStopId ? deccelDistanceNoBallSprint : deccelDistanceNoBall;
  const Vector3 direction = Quaternion::FromYaw(starts ? _animator->GetFloat(_animationAngleId) : 0) * Forward().Flat();
  // _animPosition has to begin at his own spot: Travel compares it with his position, and a
  // leftover value from an earlier move would look as if somebody had moved him.
  animStart = _animPosition = Position().WithY(defaultY);
  animTarget = animStart + direction * (starts ? accelDistanceNoBall : stopDistance);
  animNormT = normalizedTime;
  hasAnimTarget = true;
}

// Invalidates the recorded start for this state without recording a new one; the old vectors stay
// in place, so readers have to check valid first.
void PlayerController::UpdateProceduralVectors(int hash) {
  if (skipAnimator) _proceduralStates[hash].valid = false;
}

// Fills the caller's record with his pose at this moment and marks it valid. Unlike the overload
// that takes a hash, it leaves _proceduralStates alone.
void PlayerController::UpdateProceduralVectors(ProceduralStartState& state) const {
  state = {Position(), node->EulerAngles(), node->Right(), Forward(), node->Up(), true};
}

// Linear search behind the hash groups below. Order and duplicates in the list make no difference,
// and an empty list matches nothing.
bool PlayerController::IsAnyOf(int hash, std::initializer_list<int> hashes) {
  for (const int candidate : hashes) {
    if (candidate == hash) return true;
  }
  return false;
}

// Asks the animator directly, whereas _isInTransition holds the answer from the last ReadAnimator.
bool PlayerController::IsAnyTransition() const { return _animator->IsInTransition(); }

bool PlayerController::IsStopping() const { return IsAnyOf(State(), {_stoppingId, _stoppingNoBallId}); }

// The same test guards entry, progress and exit of a straight move. A state added here also needs
// a direction and a distance in StartStraightMove, which treats whatever is not a no-ball start as
// a stop.
bool PlayerController::IsStraightMove(int hash) {
  return IsInPivotStartJoggingNoBall(hash) || IsAnyOf(hash, {_stoppingNoBallId, _sprintStopId});
}

bool PlayerController::IsInPivotJoggingTransition() const {
  return IsInPivotJoggingTransitionIn(Blend()) || IsInPivotJoggingTransitionOut(Blend());
}

bool PlayerController::IsInPivotSprintTransition() const {
  return IsInPivotSprintTransitionIn(Blend()) || IsInPivotSprintTransitionOut(Blend());
}

// Blends count as well as states, so the flag holds while a pivot is still fading in or out.
bool PlayerController::IsInPivotFull() const {
  return IsInPivotJogging(State()) || IsInPivotStartJogging(State()) || IsInPivotSprint(State()) ||
         IsInPivotJoggingTransition() || IsInPivotSprintTransition();
}

bool PlayerController::IsInPivotJoggingNoBallTransition() const {
  return IsInPivotJoggingNoBallTransitionIn(Blend()) || IsInPivotJoggingNoBallTransitionOut(Blend());
}

bool PlayerController::IsInPivotNoBallsFull() const {
  return IsInPivotStartJoggingNoBall(State()) || IsInPivotJoggingNoBallTransition();
}

bool PlayerController::IsSlideTransitionOut(int hash) {
  return IsAnyOf(hash, {_actionSlideOutTransId, _actionSlideOutTrans2Id}) || IsSlideNoBallTransitionOut(hash);
}

// The groups overlap: _idlePivotLTrans2Id is a stopping blend and also a way out of a jogging
// pivot. Callers must not treat a match here as ruling out the others.
bool PlayerController::IsInStoppingTransition(int hash) {
  return IsAnyOf(hash, {_idlePivotLTrans2Id, _idlePivotRTrans2Id, _stoppingTransIn3Id, _startPivotLTrans2Id,
                        _startPivotRTrans2Id, _startPivotTrans2Id, _stoppingTransOut1Id, _stoppingNoBallTransId,
                        _stoppingNoBallTrans2Id, _startPivotNoBallTrans8Id, _startPivotNoBallTrans9Id});
}

bool PlayerController::IsInLocomotion(int hash) { return IsAnyOf(hash, {_animationJoggingId, _animationSprintingId}); }

bool PlayerController::IsLocomotionTransition(int hash) {
  return IsAnyOf(hash, {_joggingSprintTransId, _sprintJoggingTransId});
}

bool PlayerController::IsInDefending(int hash) { return IsAnyOf(hash, {_animationStrafingId, _animationGkStrafingId}); }

bool PlayerController::IsInDefendingTransition(int hash) {
  return IsAnyOf(hash, {_actionStrafeTransIn, _actionStrafeTrans2In});
}

bool PlayerController::IsInPivotJogging(int hash) { return IsAnyOf(hash, {_idlePivotLId, _idlePivotRId}); }

bool PlayerController::IsInPivotStartJogging(int hash) {
  return IsAnyOf(hash, {_startPivotLId, _startPivotRId, _startPivotId});
}

bool PlayerController::IsInPivotSprint(int hash) { return IsAnyOf(hash, {_sprintPivotLId, _sprintPivotRId}); }

bool PlayerController::IsInPivotJoggingTransitionIn(int hash) {
  return IsAnyOf(hash, {_idlePivotLTrans3Id, _idlePivotRTrans3Id, _startPivotLTrans3Id, _startPivotRTrans3Id,
                        _startPivotTrans3Id, _startPivotTrans4Id, _startPivotTrans5Id});
}

bool PlayerController::IsInPivotJoggingTransitionOut(int hash) {
  return IsAnyOf(
      hash, {_idlePivotLTransId, _idlePivotLTrans2Id, _idlePivotRTransId, _idlePivotRTrans2Id, _startPivotLTransId,
             _startPivotLTrans2Id, _startPivotRTransId, _startPivotRTrans2Id, _startPivotTransId, _startPivotTrans2Id});
}

bool PlayerController::IsInPivotSprintTransitionIn(int hash) {
  return IsAnyOf(hash, {_sprintPivotTransLId, _sprintPivotTransRId});
}

bool PlayerController::IsInPivotSprintTransitionOut(int hash) {
  return IsAnyOf(hash, {_sprintPivotTransL2Id, _sprintPivotTransR2Id});
}

bool PlayerController::IsInPivotStartJoggingNoBall(int hash) {
  return IsAnyOf(hash, {_startPivotNoBallLId, _startPivotNoBallRId});
}

// Travel eases the straight move in during these two blends, so adding an id here also changes how
// he moves.
bool PlayerController::IsInPivotJoggingNoBallTransitionIn(int hash) {
  return IsAnyOf(hash, {_startPivotNoBallTransId, _startPivotNoBallTrans2Id});
}

// The two stopping blends at the end belong to the group too, so a no-ball stop that is blending
// can set _isInPivot.
bool PlayerController::IsInPivotJoggingNoBallTransitionOut(int hash) {
  return IsAnyOf(hash, {_startPivotNoBallTrans3Id, _startPivotNoBallTrans4Id, _startPivotNoBallTrans5Id,
                        _startPivotNoBallTrans6Id, _startPivotNoBallTrans7Id, _startPivotNoBallTrans8Id,
                        _startPivotNoBallTrans9Id, _stoppingNoBallTransId, _stoppingNoBallTrans2Id});
}

bool PlayerController::IsSlideTransitionIn(int hash) {
  return IsAnyOf(hash, {_actionSlideInTransId, _actionSlideInTrans2Id, _actionSlideInTrans3Id});
}

bool PlayerController::IsSlideNoBallTransitionOut(int hash) {
  return IsAnyOf(hash, {_actionSlideOutTrans3Id, _actionSlideOutTrans4Id});
}

// Leaving any one of these states clears _isStaggered in AnimatorStateExited.
bool PlayerController::IsStaggerFall(int hash) {
  return IsAnyOf(hash, {_actionSlideFallId, _actionTackleStaggerLId, _actionTackleStaggerRId});
}

bool PlayerController::IsStaggerFallTransition(int hash) {
  return IsAnyOf(hash, {_actionSlideFallTransOut, _actionStaggerLTransOut, _actionStaggerRTransOut,
                        _actionSlideFallTransIn, _actionSlideFallTransIn2});
}

// The ids are listed one by one and jump from 6 to 11, so a further shot state counts as shooting
// only once it is entered here.
bool PlayerController::IsShooting(int hash) {
  return IsAnyOf(hash, {_actionShoot1Id, _actionShoot2Id, _actionShoot3Id, _actionShoot4Id, _actionShoot5Id,
                        _actionShoot6Id, _actionShoot11Id, _actionShoot12Id, _actionShoot13Id});
}

}  // namespace Torvesk::Kestrova::Player::v3
