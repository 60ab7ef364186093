#pragma once

#include <memory>
#include <span>
#include <vector>

#include "ball/base_movement.h"
#include "engine/animation/name_id.h"
#include "engine/physics/collider.h"
#include "players/actions/animator_dispatcher.h"
#include "players/controllers/abstract_controller.h"
#include "players/controllers/movement_path.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {
class BallController;
class ProceduralAnimation;
class ProceduralAnimations;
class SoccerPlayer;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player::v1 {

class PlayerMovement;

/// The names of the first generation's graph (assets/footballer/first_graph.json), hashed once.
struct PlayerAnimatorIds {
  static constexpr auto Id = Engine::NameHash;

  static constexpr int _animatorHashPassIn = Id("pass_in"), _animatorHashPassOut = Id("pass_out");
  static constexpr int _animatorHashShoot = Id("shoot"), _animatorHashTackle = Id("tackle");
  static constexpr int _animatorHashSlide = Id("slide_tackle"), _animatorHashRunning = Id("running");
  static constexpr int _animatorHashSpeed = Id("speed");
  static constexpr int _animatorHashCelebrateRun = Id("celebrate_run"), _animatorHashCelebrate = Id("celebrate"),
                       _animatorHashCelebrate2 = Id("celebrate2");
  static constexpr int _animatorHashProtest = Id("protest"), _animatorHashProtest2 = Id("protest2");
  static constexpr int _animatorHashThrow = Id("throwin"), _animatorHashHasBall = Id("hasBall");
  static constexpr int _animatorHashTrick = Id("trick");
  static constexpr int _animatorHashTrick1 = Id("trick_jump"), _animatorHashTrick2 = Id("trick_zidanovka"),
                       _animatorHashTrick3 = Id("trick_saganovka");
  static constexpr int _animatorHashTurn90 = Id("otocka 90"), _animatorHashTurn135 = Id("otocka 135"),
                       _animatorHashTurn180 = Id("otocka 180"), _animatorHashTurn225 = Id("otocka 22_5");
  static constexpr int _animatorHashMirror = Id("mirror");
  static constexpr int _animatorHashZAxis = Id("zAxis"), _animatorHashXAxis = Id("xAxis");
  static constexpr int _animatorHashStagger = Id("stagger"), _animatorHashSlideFall = Id("slide_fall");
  static constexpr int _animatorHashStretch = Id("rozcvicka"), _animatorHashPenalty = Id("penalta");
  static constexpr int _animatorHashStop = Id("stop"), _animatorHashForceStop = Id("forcestop");
  static constexpr int _shootHandsHash = Id("shoot_hands"), _shootGroundHash = Id("shoot_ground");
};

/// The first generation of the footballer's controller. Its `PlayerMovement` moves and turns the body by code and it
/// only feeds the animator; action clips may carry the body by root motion or by the records' curves. The ball
/// leaves the foot only at a clip's event.
class PlayerController : public AbstractController,
                         public IMovementParent,
                         public IAnimatorDispatcherClient,
                         public ContactListener,
                         protected PlayerAnimatorIds {
 public:
  /// Seconds for which the body's collider stays off after a tackle.
  static constexpr float IsTackledTimout = 1;
  /// The top of the sprint's blend.
  static constexpr float SprintAnimationSpeed = 1.2f;
  /// Degrees: the window of `CheckAngle`, and the turn beyond which a man with the ball plays a turn.
  static constexpr float HalfAngleThreshold = 44, FullAngleThreshold = 89;
  /// Seconds of asking before a sprint starts.
  static constexpr float SprintTimeout = 0.5f;

  // Life and the frame (player_controller.cpp)

  void OnCreate() override { Awake(); }
  void OnFirstFrame() override { FirstFrame(); }
  void Update() override { UpdateStep(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  FieldObjectType Type() const override { return FieldObjectType::FieldPlayer; }
  BallOwner* GetPlayerComponent() const override;
  /// What the goal's cameras frame.
  Node* GoalCameraLookAt() const override { return goalCameraLookAt; }
  Node* GoalCameraFollow() const override { return goalCameraFollow; }
  SoccerPlayer* Player() const { return _player; }
  PlayerMovement* Movement() const { return _agent; }
  virtual Vector3 Position() const { return node->Position(); }
  virtual void SetPosition(Vector3 p) { node->SetPosition(p); }
  float Radius() const;
  bool InputBlocked() const { return _blockInput; }
  virtual Node* Tien() const { return tien; }

  // What he may do and is doing

  bool CanPass() const override;
  bool CanShoot() const override;
  bool CanSpecialMove() const override;
  bool CanTackle() const override;
  bool CanBeTackled() const override;
  bool CanSprint() const override { return !_blockInput && !_isTurning; }
  bool IsSprinting() const override { return _isSprinting; }
  bool IsSpecialMove() const override { return _isSpecialMove; }
  bool IsMoving() const override;
  bool IsLockedOnBall() const override { return _lockedOnBall; }
  bool LockedMovement() const override { return lockedMovement; }
  void LockMovement(bool m) override;
  float DefaultY() const override;
  /// Metres per second.
  float Speed() const override;
  Vector3 LookDirection() const override;
  void SetLookDirection(Vector3 direction) override;
  /// Whether `angle` lies in the window of `HalfAngleThreshold` from `a`.
  static bool CheckAngle(float angle, float a) { return a - 1 <= angle && angle < a + HalfAngleThreshold; }
  static bool CheckAngle(float angle, float a, float low, float high) { return a - low <= angle && angle < a + high; }

  // Orders (player_controller.cpp)

  bool MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  /// The stick's vector is on the screen; he runs the way it points there.
  bool InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  bool MovePlayerOnPath(std::span<const Vector3> path, bool allowSprint, bool force,
                        MovementCallback callback = {}) override;
  virtual void MovementPathReached();
  void Vybeh(Vector3 entry, Vector3 startPos, MovementCallback callback) override;
  void CelebrateRun(Vector3 target) override;
  bool Walk() override;
  void Sprint(bool s) override;
  void UpdateSprint(bool on, bool button) override;
  using AbstractController::StopCharacter;
  bool StopCharacter(bool stopNav, bool force) override;
  void StopCharacterAfter(bool force) override;
  void StopCharacterAfter(float time, bool force) override;
  void ForceStop() override;
  void LockOnBall(bool b) override;
  void SuspendTurnTimer(bool s) override { _timerSuspended = s; }
  void SetMovementSpeed(float min, float max, bool isMoving) override;
  void SetMovementAxis(float dirNorm, float angleNorm, bool mirrored);
  virtual void SetAnimationSpeed(float s);
  /// When a pausing action ends he runs on the way he was going.
  virtual void ResumeMovement();

  float SpeedMod() const override;
  void CollisionEnter(Node& /*other*/, Vector3 /*point*/, Vector3 /*impulse*/) override {}
  void TargetReached() override {}

  // The ball and the actions (player_controller_actions.cpp)

  void PassAnim(Vector3 target, bool kickoff) override;
  void ShootAnim(Vector3 target, float shotPower) override;
  void CornerAnim() override;
  void FreekickAnim() override { CornerAnim(); }
  void PenaltyAnim() override { CornerAnim(); }
  void TackleAnim(bool slide, int gkMode) override;
  void ThrowAnim(Vector3 target, bool start) override;
  bool SpecialMoveAnim() override;
  void Stagger(bool slide, Vector3 tacklePos) override;
  void SetIsTackled() override;
  void Cry(bool c, bool rootMotion, int animId, float offset) override;
  void Celebrate(bool c, bool run, float offset) override;
  void Stretch(bool s) override;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  Node* GetBallAnchor(bool hands) const override;
  virtual void ToggleColliders(bool t);
  virtual const ProceduralAnimation* GetAnimationByHash(int hash) const;
  static bool IsTrick(int hash);
  void StopTrick();
  static int GetRandomTrick(int lastTrick);
  void ObtainBall();

  void Pass();
  void Shoot();
  void Tackle();
  void SlideTackle();
  void DoPenaltyKick();
  void Throw();

  void AnimatorStateUpdate(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;

  // Set on the template

  Ref<Engine::Animator> animator;
  Ref<Node> ballAnchorNoRootMotion, ballAnchorRootMotion, ballAnchorHands;
  Ref<Node> goalCameraLookAt, goalCameraFollow;
  Ref<Collider> playerCollider;
  float movementPenaltyWithBall = 0.8f;
  float stopCharacterAfterRelease = 0.5f;
  /// Seconds; 0 switches off the timer and the stored look direction.
  float turnTimeout = 0.5f;
  bool lockedMovement = false;
  bool animationTurning = true;
  /// The records of the turns and the actions.
  std::shared_ptr<ProceduralAnimations> otocky;
  Ref<Node> tien;

 protected:
  virtual void Awake();
  virtual void FirstFrame();
  virtual void UpdateStep();
  virtual void HandleIsTackled();
  virtual void HandleStopTimer();
  void Turn(bool mirror, float angle);
  bool HoldsBall() const;
  bool IsKeeper() const { return Type() == FieldObjectType::Goalkeeper; }
  void SetRootMotion(bool on);
  bool RootMotion() const;
  void FieldStateEntered(int hash, AnimatorDispatcher& dispatcher);
  void FieldStateUpdate(int hash, float t, AnimatorDispatcher& dispatcher);
  void FieldStateExited(int hash, AnimatorDispatcher& dispatcher);

  Ref<PlayerMovement> _agent;
  Ref<SoccerPlayer> _player;
  bool _hasPath = false;
  int _ballLayer = 0;
  bool _isTurning = false, _isSpecialMove = false, _waitingForTurning = false;
  Ref<BallController> _ball;
  bool _hasTrickCooldown = false;
  float _trickCooldownTimer = 0;
  int _lastTrick = 0;
  float _stopTimer = 0, _stopTimeout = 0;
  bool _stopTimerRunning = false;
  bool _celebrateRun = false;
  bool _isTackled = false;
  float _isTackledTimer = 0;
  MovementPath _movementPath;
  float maxTurnAngle = 0;
  Vector3 maxDest, lastDest;
  /// The order to take up again after a turn; it names the way he comes from.
  Vector3 _originalDirection;
  bool _wasFocusing = false;
  bool _waitForTurnTimer = false;
  float _turnTimer = 0;
  bool _gotLookDirection = false;
  Vector3 _lookDirection;
  bool _isFocused = false, _timerSuspended = false;
  float _lastSpeedMod = 1;
  bool _isSprinting = false;
  float _sprintTimer = 0;
  bool _isMirrored = false;
  bool _wasLockedOnBall = false, _lockedOnBall = false;
  bool _rootMotionIsDefault = false, _blockInput = false, _isRootMotion = false, _wasPaused = false;
  Vector3 startRotation, startPosition, forwardOffset, rightOffset;
  /// The states entered and not yet left, the newest on top.
  std::vector<int> _hashStack;
  const ProceduralAnimation* _procedural = nullptr;
  bool _animationEnded = false, _wasStopped = false;
  Ref<Node> _camTransform;
};

}  // namespace Torvesk::Kestrova::Player::v1
