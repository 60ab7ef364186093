/*
 * Runs the footballer's frame and keeps the animator in step with it. Update samples the animator
 * first, then applies the stick's order, sprint and target, and afterwards writes the resulting
 * speed, strafe and pose back as animator parameters. LateUpdate then clears the input, so an
 * order has to be given again each frame. Control also comes back the other way: clip events and
 * root motion call the handlers subscribed in OnCreate. OnFirstFrame looks up the camera, ball and
 * stadium and builds the animation hashes that later lookups rely on.
 */
#include "players/controllers/player_controller.h"

#include "ball/ball_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/camera.h"
#include "match/stadium/stadium.h"
#include "players/actions/procedural_animation.h"
#include "players/indicators/debug_number.h"
#include "players/indicators/sipka.h"
#include "players/situation.h"
#include "players/team.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

/// Metres between a keeper's base and the ball's owner. The gap keeps him from bobbing between the two stances.
constexpr float kThreatDistance = 25, kSafeDistance = 28;

/// The values of the graph's "standPose".
enum class StandPose { Plain, BallAtFeet, Keeper, BallInHands };

}  // namespace

// The animator must be fetched before the two calls that use it: one subscribes to its events, the
// other tells it whether he is a keeper.
void PlayerController::OnCreate() {
  _animator = node->Get<Animator>();
  _player = node->Get<SoccerPlayer>();
  ListenToAnimator();
  RebindAnimator();
  stamina = maxStamina;
}

// The strings must match the event names in the clips. Pointers to virtual members still dispatch
// dynamically, so a subclass's _Dummy or PenaltyDoneEvent is the one that runs.
void PlayerController::ListenToAnimator() {
  const auto on = [this](std::string_view event, auto handler) {
    _animator->ClipEvent(event).Subscribe(this, handler);
  };
  on("JoggingTickStart", &PlayerController::JoggingTickStart);
  on("JoggingTickEnd", &PlayerController::JoggingTickEnd);
  on("PassingBall", &PlayerController::PassingBall);
  on("ShootingDoneEvent", &PlayerController::ShootingDoneEvent);
  on("PenaltyPratciseNotify", &PlayerController::PenaltyPratciseNotify);
  on("PenaltyDoneEvent", &PlayerController::PenaltyDoneEvent);
  on("Throw", &PlayerController::Throw);
  on("TackleDoneEvent", &PlayerController::TackleDoneEvent);
  on("SlideDoneEvent", &PlayerController::SlideDoneEvent);
  on("Trick", &PlayerController::Trick);
  on("TrickDoneEvent", &PlayerController::TrickDoneEvent);
  on("CryLoopIteration", &PlayerController::CryLoopIteration);
  on("CelebrationLoopIteration", &PlayerController::CelebrationLoopIteration);
  on("Dummy", &PlayerController::_Dummy);
  _animator->rootMotionReady.Subscribe(this, &PlayerController::OnAnimatorMove);
}

void PlayerController::OnFirstFrame() {
  if (const Camera* camera = Camera::Main()) _camTransform = camera->node;
  // Both headings start at his facing, so he begins with no turn to make.
  _desiredDir = _timedDir = Forward();
  _ball = BallController::Instance();
  _stadium = Stadium::Instance();
  RandomizeCycleOffset();
  if (procedurals) procedurals->UpdateHashes();
  if (shotProcedurals) shotProcedurals->UpdateHashes();
  if (passAnimInfo) passAnimInfo->BuildHashes();
  if (locomotionAnimInfo) {
    // Hashes have to be built before the two transitions are looked up by hash.
    locomotionAnimInfo->BuildHashes();
    _jogSprinttTrans = locomotionAnimInfo->GetTransitionByHash(_joggingSprintTransId);
    _sprintJogTrans = locomotionAnimInfo->GetTransitionByHash(_sprintJoggingTransId);
  }
}

void PlayerController::Update() {
  RechargeStamina();
  ReadAnimator();
  if (_isPassing) UpdatePassAnimParams();
  // A stick order is passed on as an ordinary move order, except while he is locked on the ball,
  // when the lock takes precedence.
  if (_hasInput && !_lockedOnBall) {
    MovePlayerTo(_moveInput.dest, _moveInput.allowSprint, _moveInput.isDirection, _moveInput.callback);
  }
  _isPenaltyMode = IsKeeper() && Situation::IsPenalty();
  if (!IsKeeper()) SprintAsOrdered();
  UpdateAnimSpeeds(_player->HasBall());
  _Update();

  // The lock lasts while the ball is loose and rolling. It ends once somebody owns the ball or it
  // has come to rest.
  if (_lockedOnBall && _ball && (_ball->HasOwner() || !_ball->IsMoving())) LockOnBall(false);
  FollowTarget();
  UpdateBraking();
  WriteAnimatorParameters();
  // The peak counts just the speed reached while running under an order; walking, stopping, locked
  // movement and chasing the ball leave it unchanged.
  if (!_wasStopping && !_isWalking && !lockedMovement && (_hasInput || _hasTarget) && !_lockedOnBall) {
    _maxSpeedAchieved = std::max(_maxSpeedAchieved, _speed);
  }
  HandleTrickCooldown();
}

void PlayerController::LateUpdate() {
  // Last frame's flag is kept so that HasStickOrder bridges one frame: with a last push in frame
  // 10, it still holds in frame 11 and fails in frame 12.
  _hadInput = std::exchange(_hasInput, false);
  _moveInput.callback = nullptr;
  _moveInput.isValid = false;
  _wasLockedOnBall = false;
  _sprintWasHeld = std::exchange(_sprintIsHeld, false);
  if (tien) tien->SetEulerAngles({90, _shadowSideSwitched ? 180.0f : 0.0f, 0});
}

void PlayerController::WriteAnimatorParameters() {
  _animator->SetBool(_actionLockedBoolId, _player->IsLocked());
  // At zero stamina the animator gets false even if _isSprinting is still set.
  _animator->SetBool(_animationSprintId, SprintsWithStamina());
  _animator->SetFloat(_animationSpeedId, _speed);
  _animator->SetFloat(_animationStrafeYId, _zDot);
  _animator->SetFloat(_animationStrafeXId, _xDot);
  _animator->SetBool(_animationHasBallId, _player->HasBall());
  if (IsKeeper()) {
    WriteKeeperPose();
  } else {
    const StandPose pose = _player->HasBall() ? StandPose::BallAtFeet : StandPose::Plain;
    _animator->SetInteger(_animationStandPoseId, static_cast<int>(pose));
  }
}

// Having the ball decides the pose first, then the kick-in state. The stance is judged in the
// Keeper pose alone; any other pose resets it to Safe.
void PlayerController::WriteKeeperPose() {
  StandPose pose = StandPose::Keeper;
  if (_player->HasBall()) {
    pose = HasBallAtFeet() ? StandPose::BallAtFeet : StandPose::BallInHands;
  } else if (Situation::State() == GameState::BrankarKickIn) {
    pose = StandPose::Plain;
  }

  if (pose == StandPose::Keeper && HasFocus() && _ball && _ball->HasOwner()) {
    const float distance = FlatDistance(BasePosition(), _ball->Owner()->Position());
    // Between the two limits neither test fires and the former stance stays. An owner closing to
    // 24 m makes it Threatened, at 26 m it remains so, and at 29 m it turns Safe.
    if (distance < kThreatDistance) _gkStance = GoalkeeperStance::Threatened;
    if (distance > kSafeDistance) _gkStance = GoalkeeperStance::Safe;
  } else {
    _gkStance = GoalkeeperStance::Safe;
  }
  _animator->SetInteger(_animationStandPoseId, static_cast<int>(pose));
  _animator->SetBool(_animationJogPoseId, pose == StandPose::BallInHands);
  // Unknown is written as false, just like Safe, so a first reading between the limits shows the
  // safe stance.
  _animator->SetBool(_animationGkStanceId, _gkStance == GoalkeeperStance::Threatened);
}

// Having the ball affects the first four speeds, through SpeedFactor. The action clips scale by
// globalSpeedMod instead: 1.2 with a passSpeedMod of 0.5 plays passes at 0.6.
void PlayerController::UpdateAnimSpeeds(bool hasBall) {
  const float locomotion = SpeedFactor(hasBall);
  _animator->SetFloat(_animationMoveSpeedId, locomotion * moveSpeedMod);
  _animator->SetFloat(_animationTurnSpeedId, locomotion * turnSpeedMod);
  _animator->SetFloat(_animationAccSpeedId, locomotion * accSpeedMod);
  _animator->SetFloat(_animationDecSpeedId, locomotion * decSpeedMod);
  _animator->SetFloat(_animationTrickSpeedId, globalSpeedMod * trickSpeedMod);
  _animator->SetFloat(_animationPassSpeedId, globalSpeedMod * passSpeedMod);
  _animator->SetFloat(_animationShotSpeedId, globalSpeedMod * shotSpeedMod);
  _animator->SetFloat(_animationTackleSpeedId, globalSpeedMod * tackleSpeedMod);
  _animator->SetFloat(_animationFallSpeedId, globalSpeedMod * fallSpeedMod);
}

void PlayerController::RebindAnimator() {
  // IsKeeper asks the virtual Type, so the subclass decides the mode.
  if (_animator) _animator->SetBool(_animationGkModeId, IsKeeper());
}

void PlayerController::ResetCycleOffset() { _animator->SetFloat(_animationCycleOffsetId, 0); }

// A random offset keeps players who share a clip from moving in step.
void PlayerController::RandomizeCycleOffset() { _animator->SetFloat(_animationCycleOffsetId, Random::Value()); }

void PlayerController::Dribble(bool d) { _animator->SetBool(_animationDribbleId, d); }

void PlayerController::ResetStopTriggers() {
  _animator->ResetTrigger(_actionStopTriggerId);
  _animator->ResetTrigger(_actionForceStopTriggerId);
}

void PlayerController::SetAnimSpeed(float /*s*/) {
  if (_animator) UpdateAnimationEventTimes(true);
}

void PlayerController::UpdateAnimationEventTimes(bool force) {
  if (!procedurals) return;
  for (const AnimationClip& clip : _animator->Graph()->Clips()) {
    procedurals->UpdateEventTimes(clip, 1, force);
    if (shotProcedurals) shotProcedurals->UpdateEventTimes(clip, 1, force);
  }
}

const ProceduralAnimation* PlayerController::GetAnimationByHash(int hash, int param) const {
  // The shot table serves just as a substitute when procedurals is unset; a hash missing from
  // procedurals is not sought there. The result can be null, so callers must check it.
  const auto& table = procedurals ? procedurals : shotProcedurals;
  return table ? table->FindByHash(hash, param) : nullptr;
}

void PlayerController::SetArrows(Sipka* s) {
  AbstractController::SetArrows(s);
  ShowStamina();
  // Set at once, so that newly attached arrows match a sprint already under way.
  if (s) s->Sprint(SprintsWithStamina());
}

void PlayerController::UpdateSipky() {
  const bool stickTurnsIt = _hasInput && !_lockedOnBall;
  if (smeroveSipky && IsUserControlled() && !stickTurnsIt) smeroveSipky->UpdateRotation();
}

void PlayerController::SetDebugNumber(DebugNumber* n, int index) {
  // The index must be 0 or 1, as at() throws beyond the array. A null label detaches the slot, and
  // UpdateDebugValue then skips it.
  _debugNumbers.at(index) = n;
  if (n) n->SetTrackedPlayer(node);
}

void PlayerController::UpdateDebugValue(float value, int index) {
  if (DebugNumber* label = _debugNumbers.at(index)) label->UpdateValue(fmt::format("{:.3f}", value));
}

BallOwner* PlayerController::GetPlayerComponent() const { return _player; }

bool PlayerController::IsUserControlled() const { return _player->IsPlayerControlled(); }

bool PlayerController::HasBallAtFeet() const { return _player->HasBall() && !_player->BallInHands(); }

bool PlayerController::IsInOwnPenaltyArea(Vector3 point) const {
  const Team* team = _player->ParentTeam();
  // A missing team also counts as inside. The order matters: both null checks come before the
  // pointers are used.
  return !_stadium || !team || _stadium->IsInPenaltyArea(point, team->fieldSide);
}

Vector3 PlayerController::WatchedPoint() const {
  if (_selectedJump) return _selectedJump->focusPoint;
  // Without a ball, a point straight ahead leaves him facing the way he already does.
  if (!_ball) return Position() + Forward();
  return _ball->HasOwner() ? _ball->Owner()->Position() : _ball->Position();
}

float PlayerController::KickAngle(Vector3 target) const {
  // Subtracting his position turns the target into a direction: one directly to his right gives
  // 90, one to his left -90.
  return SignedAngle(Forward(), target - Position(), Vector3::kUp);
}

}  // namespace Torvesk::Kestrova::Player::v3
