/*
 * Plays a save that has already been chosen, from the wait before the dive until he is up again.
 * TimeJump, TackleAnim and DoJump all end in _DoJump, which sets off the graph. The graph reports
 * back through AnimatorStateEntered, Dive turns the animation's steps into movement, and
 * AnimatorStateExited clears up. `_selectedJump` carries the save through all this and must be set
 * before TimeJump is called. `_hasFocusPoint` lets a waiting dive go ahead: clearing it calls the
 * dive off.
 */
#include "ball/ball_controller.h"
#include "engine/animation/animator.h"
#include "players/controllers/goal_keeper_controller.h"
#include "players/situation.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

constexpr auto Id = PlayerAnimatorIds::Id;

constexpr int _actionCatchLeftLow2 = Id("Catch Left Low 2"), _actionCatchRightLow2 = Id("Catch Right Low 2");
constexpr int _actionPunchCenterHigh = Id("Punch Center High");

constexpr std::array kKickinStates =
    std::to_array({Id("GK Pass Stand Hands"), Id("GK Shoot Stand Hands"), Id("Corner_0_LF"), Id("Corner_0_RF")});
// The two low blocks belong here as well, so IsJumping and IsZakrok both hold for them.
constexpr std::array kCatchStates = std::to_array(
    {Id("Catch Left Low 1"), _actionCatchLeftLow2, Id("Catch Left Medium"), Id("Catch Left High"),
     Id("Catch Right Low 1"), _actionCatchRightLow2, Id("Catch Right Medium"), Id("Catch Right High"),
     Id("Catch Center Low"), Id("Catch Center Medium"), Id("Catch Center High"), Id("Catch Center Medium 2")});
constexpr std::array kPunchStates =
    std::to_array({Id("Punch Left Low"),           Id("Punch Left High 1"),        Id("Punch Left High 2"),
                   Id("Punch Left High 3"),        Id("Punch Right Low"),          Id("Punch Right High 1"),
                   Id("Punch Right High 2"),       Id("Punch Right High 3"),       _actionPunchCenterHigh,
                   Id("Punch Center Low"),         Id("Punch Left Low 2"),         Id("Punch Left Medium 1"),
                   Id("Punch Left Medium 2"),      Id("Punch Left Center Medium"), Id("Punch Right Center Medium"),
                   Id("Punch Right Low 2"),        Id("Punch Right Medium 1"),     Id("Punch Right Medium 2"),
                   Id("Punch Left Center High 1"), Id("Punch Right Center High 1")});
constexpr std::array kKickSaveStates = std::to_array({Id("Kick Save Left Low 1"), Id("Kick Save Left Medium 1"),
                                                      Id("Kick Save Right Low 1"), Id("Kick Save Right Medium 1")});
// A transition has a hash of its own, so IsZakrok does not recognise these; IsZakrokTransition
// does.
constexpr std::array kLowBlockTransitions = std::to_array(
    {Id("Catch Left Low 2 -> Stand"), Id("Stand -> Catch Left Low 2"), Id("gkStrafe -> Catch Left Low 2"),
     Id("Catch Right Low 2 -> Stand"), Id("Stand -> Catch Right Low 2"), Id("gkStrafe -> Catch Right Low 2")});

/// The graph's numbers of the two low blocks.
constexpr int kLowBlockLeft = 3, kLowBlockRight = 4;
/// Seconds. A trigger takes a frame to act.
constexpr float kTriggerLag = 0.016f;
/// The upward part of a punch over his head.
constexpr float kPunchLift = 0.707f;

bool Holds(std::span<const int> family, int hash) {
  return std::find(family.begin(), family.end(), hash) != family.end();
}

}  // namespace

bool GoalKeeperController::IsKickin(int hash) { return Holds(kKickinStates, hash); }
bool GoalKeeperController::IsJumping(int hash) { return Holds(kCatchStates, hash); }
bool GoalKeeperController::IsPunching(int hash) { return Holds(kPunchStates, hash); }
bool GoalKeeperController::IsKicking(int hash) { return Holds(kKickSaveStates, hash); }
bool GoalKeeperController::IsZakrok(int hash) { return IsAnyOf(hash, {_actionCatchLeftLow2, _actionCatchRightLow2}); }
bool GoalKeeperController::IsZakrokTransition(int hash) { return Holds(kLowBlockTransitions, hash); }

// Starting

const ProceduralAnimation* GoalKeeperController::FindSave(int typeParam) const {
  return gkProcedurals ? gkProcedurals->FindByTypeParam(typeParam) : nullptr;
}

const ProceduralAnimation* GoalKeeperController::GetZakrokAnimation(bool left) const {
  return GetAnimationByHash(left ? _actionCatchLeftLow2 : _actionCatchRightLow2, 0);
}

// A `gkMode` of 0 or less is an ordinary tackle and goes to the base class. 1 blocks to the left,
// and whatever is higher blocks to the right.
void GoalKeeperController::TackleAnim(bool slide, int gkMode) {
  if (gkMode <= 0) return PlayerController::TackleAnim(slide, gkMode);
  _isZakrok = true;
  _DoJump(gkMode == 1 ? kLowBlockLeft : kLowBlockRight);
}

// Plays a save by its number without any timing. A number below 1 is raised to 1, and nothing
// happens when no save has that number.
void GoalKeeperController::DoJump(Vector3 /*targetPos*/, int overrideTypeParam) {
  const ProceduralAnimation* save = FindSave(std::max(overrideTypeParam, 1));
  if (!save) return;
  // A stretch of 1 leaves the length of the dive alone, but being nonzero it sends Dive down its
  // stretching branch.
  _selectedJump = JumpAnimationSettings{.proceduralScaleVector = {1, 0, 1}};
  _DoJump(save->TypeParam());
}

void GoalKeeperController::_DoJump(int typeParam) {
  // The number has to be in the graph by the time the trigger acts, or an older number would pick
  // the dive.
  _animator->SetInteger(_actionGkJumpNumId, typeParam);
  _animator->SetTrigger(_actionGkJumpTriggerId);
}

// Delays the dive so that his touch and the ball coincide. With the ball 0.9 s away and a dive of
// 0.6 s, 0.3 s are spare and he waits 0.284 s, the rest being the trigger's lag. When the dive
// takes longer than the ball, he goes at once.
void GoalKeeperController::TimeJump(float timeToBall) {
  const float spare = timeToBall - _selectedJump->baseAnimTime;
  if (spare < 0) return _DoJump(_selectedJump->typeParam);
  StartRoutine(JumpAnimation_Coroutine(std::max(spare - kTriggerLag, 0.0f), _selectedJump->typeParam));
}

Routine GoalKeeperController::JumpAnimation_Coroutine(float time, int typeParam) {
  // Set during the wait too, because HeedsShot turns down new shots while it is true and so cannot
  // swap the save under a pending dive.
  _isJumping = true;
  // Waits in whole frames: 0.05 s at 0.02 s a frame takes three. A wait no longer than the
  // trigger's lag is skipped.
  for (float waited = 0; time > kTriggerLag && _hasFocusPoint && waited < time; waited += Time::Delta()) {
    co_await NextFrame();
  }
  // Asked again after the wait, since DropSave or FinishSave may have cleared the point meanwhile.
  if (_hasFocusPoint) _DoJump(typeParam);
  _isJumping = false;
}

// The step before a dive ends here, and the dive is timed afresh from where the ball is now. A
// save chosen during the wind-up is left alone until the shot itself comes.
void GoalKeeperController::TargetReached() {
  PlayerController::TargetReached();
  if ((!_hasFocus && !_hasFocusPoint) || _player->HasBall() || !_selectedJump || _selectedJump->isPrepare) return;
  const float timeToBall = _hasFocusPoint ? _ball->Movement()->TimeToReach(_selectedJump->intersectPoint, true) : 0;
  // Without a focus point the time is 0, so the save is dropped, as it is when the ball gives no
  // positive time.
  timeToBall > 0 ? TimeJump(timeToBall) : DropSave();
}

void GoalKeeperController::DropSave() {
  _hasFocusPoint = false;
  _selectedJump.reset();
}

// In the air

void GoalKeeperController::AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) {
  PlayerController::AnimatorStateEntered(hash, normalizedTime, dispatcher);
  _canPunch = IsParry(hash);
  // Gives Dive a starting point from which to measure the direction of the punch.
  if (_canPunch && rootBone) _punchVectorPrev = rootBone->Position();
  const ProceduralAnimation* save = IsSave(hash) && gkProcedurals ? gkProcedurals->FindByHash(hash, 0) : nullptr;
  if (save) ToggleColliders(save->ColliderType());
}

void GoalKeeperController::Dive() {
  const Vector3 step = _animator->DeltaPosition();
  if (_selectedJump && _selectedJump->proceduralScaleVector != Vector3::kZero) {
    // The stretch is stored with a height of 0, which would wipe out his rise and fall. With a
    // stretch of 1.5, a local step of (0.1, 0.05, 0.02) becomes (0.15, 0.05, 0.03).
    const Vector3 stretch = _selectedJump->proceduralScaleVector.WithY(1);
    node->Move(node->TransformDirection(node->InverseTransformDirection(step) * stretch));
    return;
  }
  // Only this unstretched branch takes the clip's rotation and tracks the direction of a punch.
  node->SetPositionAndRotation(Position() + step, RotationByClip());
  if (_selectedJump && _selectedJump->isPunch) {
    _punchVector = (Position() - _punchVectorPrev).Normalized();
    _punchVectorPrev = Position();
  }
}

void GoalKeeperController::_Dummy() {
  // While `_isZakrok` is set the stretch stays on and is left for FinishSave to end.
  if (!_isZakrok) EndStretch();
}

void GoalKeeperController::EndStretch() {
  // Zero returns Dive to the plain branch. The save itself is kept, so `isPunch` can still be
  // read.
  if (_selectedJump) _selectedJump->proceduralScaleVector = {};
}

// A direction stored with the save comes first and is turned from his own axes into the world's.
// Next comes the fixed upward one for the high centre punch, and last the direction that Dive
// tracked.
Vector3 GoalKeeperController::PunchVector() const {
  const ProceduralAnimation* save = gkProcedurals ? gkProcedurals->FindByHash(State(), 0) : nullptr;
  if (save && save->HasPunchVector()) return node->TransformDirection(save->PunchVector());
  return State() == _actionPunchCenterHigh ? Forward().WithY(kPunchLift) : _punchVector;
}

void GoalKeeperController::ToggleColliders(JumpColliderType type) {
  // Groups whose flag is missing from `type` are switched off, so one call sets the whole body.
  // Empty slots are passed over.
  const auto toggle = [type](std::span<const Ref<Collider>> colliders, JumpColliderType part) {
    for (Collider* collider : colliders) {
      if (collider) collider->SetEnabled(HasFlags(type, part));
    }
  };
  toggle({&defaultCollider, 1}, JumpColliderType::Default);
  toggle(handColliders, JumpColliderType::Hand);
  toggle(horizontalColliders, JumpColliderType::Horizontal);
  toggle(legColliders, JumpColliderType::Leg);
}

void GoalKeeperController::ToggleColliders() {
  if (defaultCollider) defaultCollider->center = defaultColliderPos;
  ToggleColliders(JumpColliderType::Default);
}

// Back on his feet

void GoalKeeperController::AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) {
  PlayerController::AnimatorStateExited(hash, normalizedTime, dispatcher);
  if (IsSave(hash)) FinishSave();
  if (IsKickin(hash)) _isKickinFromGround = false;
}

void GoalKeeperController::FinishSave() {
  EndStretch();
  // Clearing the penalty flag and the hint together lets HintPenaltyJump take a new side for the
  // next shot.
  _isZakrok = _hasFocusPoint = _canPunch = _penaltyShotFinished = false;
  _penaltyJumpHint = ProceduralEventType::Unknown;
  ToggleColliders();
  // He turns to the ball only when it is loose and he has no focus on it yet.
  if (!_ball || _ball->HasOwner() || !_stadium || _hasFocus) return;
  // After a penalty he just faces front again and does not go for the rebound.
  if (Situation::IsPenalty()) return ResetRotation();
  LookAt(_ball->Position(), true);
  if (IsInOwnPenaltyArea(_ball->Position())) AddTarget();
}

}  // namespace Torvesk::Kestrova::Player::v3
