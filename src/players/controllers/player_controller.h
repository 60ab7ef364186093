#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/animation/state_info.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "players/actions/animator_dispatcher.h"
#include "players/controllers/abstract_controller.h"
#include "players/controllers/jump_animation_settings.h"
#include "players/controllers/movement_path.h"
#include "players/controllers/player_animator_ids.h"
#include "players/controllers/start_up_estimate.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {
struct AnimationClipMap;
class BallController;
class CelebrationAnimation;
class CelebrationAnimations;
class DebugNumber;
class ProceduralAnimations;
class SoccerPlayer;
class Stadium;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player::v3 {

/// The stick's order of this frame.
struct PlayerControllerInput {
  /// In the world.
  Vector3 dest;
  bool allowSprint = false;
  bool isDirection = false;
  MovementCallback callback;
  bool isValid = false;
};

enum class GoalkeeperStance { Unknown, Safe, Threatened };

/// The body of a footballer: his `SoccerPlayer` decides, and this makes him do it. Each frame it turns orders into
/// animator parameters; once the animator has run, it places the body. The ball leaves at the clips' events.
class PlayerController : public AbstractController,
                         public IAnimatorDispatcherClient,
                         public ContactListener,
                         protected PlayerAnimatorIds {
 public:
  /// Stamina per second.
  static constexpr float BaseStaminaRechargeSpeed = 0.4f;
  static constexpr int SpeedHistoryLength = 30;
  /// Seconds for which the user, and the computer, must ask for a sprint.
  static constexpr float SprintTimeout = 0.5f, AiSprintTimeout = 0.25f;
  /// At or below this `Speed` he stands.
  static constexpr float SpeedDelta = 0.01f;
  static constexpr int MaxCryLoopIterations = 1, MaxCelebrateLoopIterations = 1;
  /// The height of his root on the pitch.
  static constexpr float kStandingHeight = 0.01f;

  /// The body as it was when a state began.
  struct ProceduralStartState {
    Vector3 posStart, rotStart, tRight, tForward, tUp;
    bool valid = false;
  };

  // Life and the frame (player_controller.cpp)

  void OnCreate() override;
  void OnFirstFrame() override;
  void Update() override;
  void LateUpdate() override;

  FieldObjectType Type() const override { return FieldObjectType::FieldPlayer; }
  BallOwner* GetPlayerComponent() const override;
  float DefaultY() const override { return defaultY; }
  /// Puts him on the ground there.
  void SetPosition(Vector3 position) { node->SetPosition(position.WithY(defaultY)); }
  Node* Tien() const { return tien; }
  Node* RootBone() const { return rootBone; }
  Node* GoalCameraLookAt() const override { return goalCameraLookAt; }
  Node* GoalCameraFollow() const override { return goalCameraFollow; }
  Node* TackleFoot(bool left) const override { return left ? tackleFootLeft : tackleFootRight; }
  Node* GkHand(bool left) const override { return left ? ballAnchorLeftHand : ballAnchorRightHand; }
  bool ShadowSideSwitched() const { return _shadowSideSwitched; }
  void SetShadowSideSwitched(bool switched) { _shadowSideSwitched = switched; }
  void SetArrows(Sipka* s) override;
  void UpdateSipky();
  void SetDebugNumber(DebugNumber* n, int index);
  void UpdateDebugValue(float value, int index);

  void RebindAnimator() override;
  void ResetCycleOffset() override;
  void SetAnimSpeed(float s) override;
  virtual void UpdateAnimationEventTimes(bool force);
  virtual void UpdateAnimSpeeds(bool hasBall);
  virtual const ProceduralAnimation* GetAnimationByHash(int hash, int param) const;

  // Speed and stamina (player_controller_sprint.cpp)

  float Speed() const override { return _speed; }
  bool IsMoving() const override { return _speed > SpeedDelta; }
  bool IsWalking() const override { return _isWalking; }
  float MaxSpeed(bool sprint, bool hasBall) const override;
  float movementSpeedMult() const;
  float RealAvgSpeed() const override { return _avgSpeed; }
  void SetGlobalLocomotionSpeedMod(float m) override;
  bool IsSprinting() const override { return _isSprinting; }
  bool CanSprint() const override { return CanSprintAI() && IsMoving(); }
  bool CanSprintAI() const override;
  bool CanStartSprint() const override;
  float GetSprintRemaining() const override { return staminaEndurance > 0 ? stamina * staminaEndurance : 0; }
  void ResetSprintStamina() override { stamina = maxStamina; }
  void Sprint(bool s) override;
  void UpdateSprint(bool on, bool button) override;

  // Orders (player_controller_orders.cpp)

  bool InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  bool MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  bool MovePlayerOnPath(std::span<const Vector3> path, bool allowSprint, bool force,
                        MovementCallback callback = {}) override;
  void Vybeh(Vector3 entry, Vector3 startPos, MovementCallback callback) override;
  bool Walk() override;
  using AbstractController::StopCharacter;
  bool StopCharacter(bool stopNav, bool force) override;
  void StopCharacterAfter(bool force) override { StopCharacter(true, force); }
  void StopCharacterAfter(float /*time*/, bool force) override { StopCharacter(true, force); }
  void ForceStop() override;
  void SetIsPlayerControlled(bool c) override;
  bool LockedMovement() const override { return lockedMovement; }
  void LockMovement(bool m) override { lockedMovement = m; }
  void SetLockedTurnSpeed(float f) override;
  const PlayerControllerInput& ControllerInput() const { return _moveInput; }
  Vector3 DesiredDir() const { return _desiredDir; }
  Vector3 TimedDir() const { return _timedDir; }
  Vector3 LookDirection() const override;
  void SetLookDirection(Vector3 direction) override { _lookDirection = direction; }
  void LookAt(Vector3 target, bool defaultY) override;
  void SetRotation(float angleY) override;

  // The ball (player_controller_ball.cpp)

  void LockOnBall(bool b) override;
  bool IsLockedOnBall() const override { return _lockedOnBall; }
  bool WasLockedOnBall() const override { return _wasLockedOnBall; }
  void FocusDone(Vector3 formerDir) override;
  /// Where whatever he pursues will be when a tackle lands.
  Vector3 focusPosition() const;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  Node* GetBallAnchor(bool /*hands*/) const override { return ballAnchorFeet; }
  void OnTriggerEnter(Collider& other) override { TriggerCheck(other, false); }
  void OnTriggerStay(Collider& other) override { TriggerCheck(other, true); }
  void OnTriggerExit(Collider& other) override { TriggerCheck(other, true); }

  bool CanPass() const override;
  bool CanShoot() const override;
  bool CanUpdateShotDirection() const override;
  bool CanStartPass() const override { return CanPass() && IsLinedUp(); }
  bool CanStartShot() const override { return CanShoot() && IsLinedUp(); }
  bool CanReceivePass() const override;
  bool wantsToTurn() const;
  void PassAnim(Vector3 target, bool kickoff) override;
  void ShootAnim(Vector3 target, float shotPower) override;

  // Duels, set pieces and ceremonies (player_controller_actions.cpp)

  bool CanTackle() const override;
  bool CanBeTackled() const override;
  bool CanBeSwitchedTo() const override { return !IsStaggerFallFull(); }
  void TackleAnim(bool slide, int gkMode) override;
  float TackleAnimSpeedMod() const override { return tackleSpeedMod * globalSpeedMod; }
  const ProceduralAnimation* GetTackleAnimation() const override { return GetAnimationByHash(_actionTackleId, 0); }
  const ProceduralAnimation* GetSlideAnimation() const override { return GetAnimationByHash(_actionSlideId, 0); }
  void Stagger(bool slide, Vector3 tacklePos) override;
  bool CanSpecialMove() const override;
  bool IsSpecialMove() const override { return _isSpecialMove; }
  bool SpecialMoveAnim() override;

  void FreekickAnim() override;
  void CornerAnim() override;
  void PenaltyAnim() override;
  void ThrowAnim(Vector3 target, bool start) override;
  void Stretch(bool s) override;
  void Cry(bool c, bool rootMotion, int animId, float offset) override;
  void Celebrate(bool c, bool run, float offset) override;
  void CelebrateRun(Vector3 target) override;

  // Estimates (player_controller_timing.cpp)

  float TimeToPass(Vector3 target) override;
  void UpdateTimeToReachParams() override;
  float TimeToReach(Vector3 target, bool throughPass, bool forceSprint, bool& canUseSprint) override;
  float GetPaseeTimeOffset(float& distance, Vector3 target, bool canSprint) override;

  // The animator as it stood at the start of the frame (player_controller_states.cpp). A "Full" query counts the
  // blends as well.

  bool IsInIdle() const { return State() == 0 || IsStanding(); }
  bool IsIdleFull() const override { return _isIdle && !_isInTransition; }
  bool IsAnyTransition() const;
  static bool IsStanding(int hash) { return hash == _animationStandId; }
  bool IsStanding() const { return IsStanding(State()); }
  bool IsStandingFull() const { return IsStanding() && !IsAnyTransition(); }
  bool IsStopping() const;
  static bool IsInStoppingTransition(int hash);
  bool IsStoppingFull() const { return IsStopping() || IsInStoppingTransition(Blend()); }
  static bool IsInLocomotion(int hash);
  static bool IsLocomotionTransition(int hash);
  bool IsSprintTransition() const { return Blend() == _sprintJoggingTransId; }
  static bool IsInDefending(int hash);
  static bool IsInDefendingTransition(int hash);

  static bool IsInPivotJogging(int hash);
  static bool IsInPivotStartJogging(int hash);
  static bool IsInPivotSprint(int hash);
  static bool IsInPivotJoggingTransitionIn(int hash);
  static bool IsInPivotJoggingTransitionOut(int hash);
  bool IsInPivotJoggingTransition() const;
  static bool IsInPivotSprintTransitionIn(int hash);
  static bool IsInPivotSprintTransitionOut(int hash);
  bool IsInPivotSprintTransition() const;
  bool IsInPivotFull() const;
  static bool IsInPivotStartJoggingNoBall(int hash);
  static bool IsInPivotJoggingNoBallTransitionIn(int hash);
  static bool IsInPivotJoggingNoBallTransitionOut(int hash);
  bool IsInPivotJoggingNoBallTransition() const;
  bool IsInPivotNoBallsFull() const;

  static bool IsTackling(int hash) { return hash == _actionTackleId || IsSlide(hash); }
  virtual bool IsTackling() const { return IsTackling(State()); }
  static bool IsSlide(int hash) { return hash == _actionSlideId; }
  static bool IsSlideTransitionIn(int hash);
  static bool IsSlideNoBallTransitionOut(int hash);
  static bool IsSlideTransitionOut(int hash);
  bool IsSlideTransition() const { return IsSlideTransitionIn(Blend()) || IsSlideTransitionOut(Blend()); }
  bool IsSlideFull() const override { return _isSlide || _isSlideTransition; }
  bool IsSlideOrAfter() const { return _isSlide || IsSlideTransitionOut(Blend()); }
  static bool IsStaggerFall(int hash);
  static bool IsStaggerFallTransition(int hash);
  bool IsStaggerFallFull() const { return IsStaggerFall(State()) || IsStaggerFallTransition(Blend()); }
  static bool IsShooting(int hash);

  void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateUpdate(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void UpdateProceduralVectors(ProceduralStartState& state) const;

  // Wired by the prefab

  Ref<Node> rootBone;
  Ref<Node> ballAnchorFeet, ballAnchorLeftHand, ballAnchorRightHand;
  Ref<Node> tackleFootLeft, tackleFootRight;
  Ref<Node> goalCameraLookAt, goalCameraFollow;
  /// His blob shadow.
  Ref<Node> tien;
  std::shared_ptr<CelebrationAnimations> celebrations;
  std::shared_ptr<ProceduralAnimations> procedurals, shotProcedurals;
  std::shared_ptr<AnimatorControllerInfo> locomotionAnimInfo, passAnimInfo;
  /// For the tools that tune clips; the game reads none.
  std::shared_ptr<AnimationClipMap> animationClipMap;
  /// Keeps a `ProceduralStartState` for the running states.
  bool skipAnimator = false;

  // Tuning

  /// The body follows the animator.
  bool animatorMove = true;
  float defaultY = kStandingHeight;
  /// Metres per second, before the factors below.
  float baseRunSpeed = 9.2f, baseSprintSpeed = 12.784f;
  float animMultWithoutBall = 1.2f;
  float globalSpeedMod = 1, globalLocomotionSpeedMod = 1, globalGoalkeeperSpeedMod = 1, gkSpeedMod = 1;
  float moveSpeedMod = 1, turnSpeedMod = 1, accSpeedMod = 1, decSpeedMod = 1;
  float trickSpeedMod = 1, passSpeedMod = 1, shotSpeedMod = 1, tackleSpeedMod = 1, fallSpeedMod = 1;
  float maxStamina = 7, staminaRechargeSpeedMod = 1.75f;
  /// Seconds of sprint for each point of stamina.
  float staminaEndurance = 1;
  /// Caps on `Speed`.
  float maxSpeed = 1, walkingMaxSpeed = 0.5f;
  /// Smoothing times of `Speed`, in seconds.
  float acceleration = 0.15f, accelerationWBall = 0.25f, accelerationPenaltyMode = 0.15f;
  float decceleration = 0.25f, strafeDecceleration = 0.15f;
  /// Rates per second at which his heading follows an order: freely, with movement locked, and in a pursuit.
  float turnDelay = 16, lockedTurnSpeed = 1, strafeAcceleration = 8;
  /// Degrees per frame.
  float minTurnSpeed = 1, maxTurnSpeed = 25, minTurnSpeedWBall = 1, maxTurnSpeedWBall = 6;
  /// Metres that a start and the stops cover without the ball.
  float accelDistanceNoBall = 4, deccelDistanceNoBall = 1, deccelDistanceNoBallSprint = 1.5f;

 protected:
  /// A subclass's share of the frame.
  virtual void _Update() {}
  /// True when a subclass has placed the body itself.
  virtual bool _OnAnimatorMove() { return false; }
  /// The moment at which a save meets the ball.
  virtual void _Dummy() {}
  virtual void TargetReached();
  virtual void PenaltyDoneEvent();

  static bool IsAnyOf(int hash, std::initializer_list<int> hashes);
  /// The hashes of the current state and transition.
  int State() const { return _baseStateInfo.hash; }
  int Blend() const { return _baseTransitionInfo.hash; }
  bool IsKeeper() const { return Type() == FieldObjectType::Goalkeeper; }
  bool IsUserControlled() const;
  /// True also where there is no stadium.
  bool IsInOwnPenaltyArea(Vector3 point) const;
  /// What a keeper faces: where his save was chosen for, or else the ball's owner, or else the ball.
  Vector3 WatchedPoint() const;
  /// His rotation after the clips' own turn of this frame.
  Quaternion RotationByClip() const;
  /// Degrees from his facing to the target, positive to the right.
  float KickAngle(Vector3 target) const;
  /// Keeps a pending stop from cutting the next action short.
  void ResetStopTriggers();

  Ref<Animator> _animator;
  Ref<SoccerPlayer> _player;
  Ref<BallController> _ball;
  Ref<Stadium> _stadium;

  bool _hasInput = false, _hadInput = false;
  /// `_hadTarget`: one has been reached or dropped.
  bool _hasTarget = false, _hadTarget = false;
  Vector3 _moveTarget;
  /// The way he is told to go.
  Vector3 _desiredDir;
  float _speed = 0;
  /// His movement to the right and ahead of his facing, while he strafes.
  float _xDot = 0, _zDot = 0;
  bool _isPenaltyMode = false;
  bool _isPassing = false, _isShooting = false;
  std::optional<JumpAnimationSettings> _selectedJump;

 private:
  /// Degrees. A smaller turn is steered in the stride; a larger one takes a pivot.
  static constexpr float kSmallTurn = 44;
  /// A heading this close to the order (as a dot product) has settled.
  static constexpr float kSettledDot = 0.95f;
  /// Below this `Speed` a push of the stick only turns him.
  static constexpr float kRunSpeed = 0.5f;

  // player_controller.cpp
  void ListenToAnimator();
  void WriteAnimatorParameters();
  void WriteKeeperPose();
  void RandomizeCycleOffset();
  void Dribble(bool d);
  bool HasBallAtFeet() const;
  bool IsRunning() const { return _isInLocomotion && !_isInTransition; }
  bool HasStickOrder() const { return _hasInput || _hadInput; }

  // player_controller_sprint.cpp
  float SpeedFactor(bool hasBall) const;
  bool SprintsWithStamina() const { return _isSprinting && stamina > 0; }
  void KeepSprinting(bool on, bool button);
  void RechargeStamina();
  void ShowStamina();
  void SprintAsOrdered();
  void UpdateSpeedHistory(float lastSpeed);

  // player_controller_orders.cpp
  void MovementPathReached();
  void FollowTarget();
  void CheckArrival(float distanceSquared);
  void CheckArrivalAtBall();
  void RenewOrder();
  void UpdateBraking();
  void Brake();
  void TurnAfterShortRun();
  void AbortAction(bool stopNav);
  void RunOn();
  void LookAlong(Vector3 direction);

  // player_controller_steering.cpp
  void Steer(Vector3 dest);
  void UpdateTimedDir();
  void UpdateKeeperStrafe();
  void DampStrafe(Vector2 target, float slowness);
  void Accelerate(float wantedSpeed);
  /// True when he has made up his mind to turn out of standing.
  bool PlanTurn();
  void PlanTurnWithBall(bool committed);
  void StartFromStanding();
  void UpdateStrafeFlag();
  void UpdateTurnSpeed(float angle, bool hasBall);
  void SendAngle();
  void JoggingTickStart();
  void JoggingTickEnd();
  void OnAnimatorMove();
  Vector3 NextPosition();
  Vector3 Travel();
  float RunningSpeed() const;
  Quaternion NextRotation();
  Quaternion ContinueTurn();

  // player_controller_ball.cpp
  void TriggerCheck(Collider& other, bool checkMovement);
  bool MayTakeLooseBall() const;
  void ObtainBall(bool checkMovement);
  bool IsLinedUp() const;
  bool KeeperHoldsBall() const;
  void GetPassAnimParams(Vector3 target, float& angle, float& angleY) const;
  float UpdatePassAnimParams();
  int AngleToAnimId(float angle) const;
  void PassingBall();
  void ShootingDoneEvent();
  void EndKick(bool& isKicking);

  // player_controller_actions.cpp
  void TackleDoneEvent(int index);
  void SlideDoneEvent(int index);
  void ResetStaggerTriggers();
  static int GetNextTrick(int last);
  void Trick();
  void TrickDoneEvent();
  void StopTrick();
  void HandleTrickCooldown();
  void StartDeadBallKick(int shot, int trigger);
  void PenaltyPratciseNotify();
  void Throw();
  void DropBall();
  void CryLoopIteration(int index);
  void DoCelebration(bool run, float offset);
  void DoCelebration(int id);
  Routine WaitToCelebrate(bool run, float offset);
  void CelebrationLoopIteration(int index);
  void CelebrationEnded(int index);
  Routine DelayedCelebrateRun(Vector3 target);
  void CelebrateRunReachedTarget();

  // player_controller_timing.cpp
  int GetPassAnimByAngle(Vector3 target, int currentStateHash) const;
  PaseeTimeOffsetData PlaceInGraph() const;
  StartUp GetPaseeTimeOffset(Vector3 target, const PaseeTimeOffsetData& data, bool canSprint);
  float FixedStartUpTime(const PaseeTimeOffsetData& data) const;

  // player_controller_states.cpp
  void ReadAnimator();
  static bool IsStraightMove(int hash);
  void StartStraightMove(int hash, float normalizedTime);
  void UpdateProceduralVectors(int hash);

  Ref<Node> _camTransform;
  std::array<Ref<DebugNumber>, 2> _debugNumbers;
  bool _shadowSideSwitched = false;

  AnimatorStateInfo _baseStateInfo, _nextStateInfo;
  AnimatorTransitionInfo _baseTransitionInfo;
  bool _isIdle = false, _isInPivot = false, _isInLocomotion = false, _isInStrafing = false;
  bool _isInTransition = false, _isInStanding = false;
  bool _isSlide = false, _isSlideTransition = false, _isSlideNoBallTransOut = false;
  std::unordered_map<int, ProceduralStartState> _proceduralStates;

  PlayerControllerInput _moveInput;
  /// Squared, at the last order.
  float _lastDistance = 0;
  MovementCallback _movementCallback;
  MovementPath _movementPath;
  bool _sprintIsAllowed = false, _vybehOrdered = false, _isWalking = false, lockedMovement = false;

  /// Follows `_desiredDir` over time, so that a flick of the stick does not turn him.
  Vector3 _timedDir;
  Vector3 _lookDirection;
  /// Facing against `_desiredDir`; `_timedDir` against `_desiredDir`.
  float _desiredDirDot = 0, _turnDot = 0, _turnDotLastFrame = 0;
  /// Degrees to turn; `_angleCheck` is the same but goes on through a pivot.
  float _angle = 0, _angleCheck = 0;
  float _tempVelocity = 0, _maxSpeedAchieved = 0;
  float xDotDelta = 0, yDotDelta = 0;
  Quaternion _targetRot;
  /// A turn to `_targetRot` is running; it began from standing; it waits for the next stride.
  bool _turn = false, _overrideTurn = false, _queuedTurn = false;
  float _turnSpeed = 0;
  bool _wasStopping = false;
  GoalkeeperStance _gkStance = GoalkeeperStance::Unknown;

  /// A start or a stop that slides him along a straight line.
  bool hasAnimTarget = false;
  Vector3 animStart, animTarget;
  /// Where it last put him.
  Vector3 _animPosition;
  float animNormT = 0;

  bool _isSprinting = false, canRecharge = false, _sprintIsHeld = false, _sprintWasHeld = false;
  float _sprintTimer = 0, stamina = 0;
  /// A ring; `_speedCount` samples have gone into it.
  std::array<float, SpeedHistoryLength> _speedHistory{};
  std::size_t _speedCount = 0;
  float _avgSpeed = 0;

  bool _lockedOnBall = false, _wasLockedOnBall = false;
  /// He is where the ball will come, and waits for it.
  bool _forcedFocusOnBall = false;
  Vector3 _passTarget;

  bool _isSpecialMove = false, _hasTrickCooldown = false, _isStaggered = false;
  int _lastTrick = 0;
  float _trickCooldownTimer = 0;
  int _currentGoalLoopIndex = 0;
  bool _waitToCelebrate = false;
  const CelebrationAnimation* _selectedCelebration = nullptr;

  float _maxJogSpeed = 0, _maxSprintSpeed = 0, _sprintRemaining = 0;
  float _jogSprintTransDist = 0, _sprintJogTransDist = 0;
  const AnimatorControllerTransitionInfo *_jogSprinttTrans = nullptr, *_sprintJogTrans = nullptr;
  /// Scratch for the estimates.
  PooledVector<AnimatorStatePath> _statePath;
};

}  // namespace Torvesk::Kestrova::Player::v3
