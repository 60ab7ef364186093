/*
 * Declares a footballer's controller that is steered through an animator graph, and the hashed
 * names by which it speaks to that graph. Orders such as MovePlayerTo or ShootAnim come in through
 * the public methods, the frame methods set the graph's parameters, and clip events call back
 * handlers such as Pass and Shoot. The many Is questions compare a per-frame copy of three layers'
 * state and transition hashes with the names. Subclasses adapt it through Type and the virtual
 * hooks, some of which do nothing here. State is kept in protected members that the frame, the
 * steering and the actions share.
 */
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/name_id.h"
#include "engine/animation/state_info.h"
#include "engine/physics/collider.h"
#include "engine/scene/routine.h"
#include "players/actions/animator_dispatcher.h"
#include "players/controllers/abstract_controller.h"
#include "players/controllers/movement_path.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {
// Named here only through pointers and references, so a source file that calls into one of these
// types has to include its header itself.
class BallController;
class ProceduralAnimation;
class ProceduralAnimations;
class SoccerPlayer;
class Stadium;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player::v2 {

/// The names of the second generation's graph (assets/footballer/second_graph.json), hashed once.
struct NewPlayerAnimatorIds {
  // The hash is taken while compiling. A misspelt name still compiles and simply matches nothing
  // in the graph, so any renaming there has to be repeated here to the letter.
  static constexpr auto Id = Engine::NameHash;
  // Searches from front to back, so the order of a list does not matter. It can run at compile
  // time because std::find is constexpr from C++20 on.
  template <std::size_t N>
  static constexpr bool Lists(const std::array<int, N>& ids, int hash) {
    return std::find(ids.begin(), ids.end(), hash) != ids.end();
  }

  // Parameters
  static constexpr int _animationSpeedId = Id("animationSpeed");
  static constexpr int _animationOffsetId = Id("animationOffset");
  // Written every frame from _speed, or as 0 while he is not marked as running.
  static constexpr int _movementSpeedId = Id("speed");
  static constexpr int _movementDirectionId = Id("direction");
  static constexpr int _movementAngleId = Id("angle");
  static constexpr int _movementStopId = Id("stop");
  // Signed speed along his forward, negative when he moves backwards, and 0 when he faces nobody
  // in particular.
  static constexpr int _movementXDotId = Id("xDot");
  // Positive to his right. Outside penalties it is written with damping; in a penalty it takes the
  // full speed at once.
  static constexpr int _movementZDotId = Id("zDot");
  static constexpr int _blockGoalAnims = Id("blockGoalAnimations");
  static constexpr int _actionPassId = Id("pass");
  static constexpr int _actionPassAngleId = Id("passangle");
  static constexpr int _actionKickId = Id("kick");
  static constexpr int _actionKickNumId = Id("kicknum");
  static constexpr int _actionTrickId = Id("trick");
  static constexpr int _actionTrickNumId = Id("tricknum");
  static constexpr int _actionTackleId = Id("tackle");
  static constexpr int _actionSlideId = Id("slide");
  static constexpr int _specialThrowInId = Id("throwin");
  static constexpr int _specialRohLeftId = Id("rohl");
  static constexpr int _specialRohRightId = Id("rohr");
  static constexpr int _specialRohSpeedId = Id("rohspeed");
  // The defending and strafing flags are written together each frame. In a penalty strafing is on
  // and defending off; otherwise strafing is off.
  static constexpr int _specialDefendingId = Id("defending");
  static constexpr int _specialStrafingId = Id("strafing");
  static constexpr int _specialOtherId = Id("other");
  static constexpr int _externalStaggerId = Id("stagger");
  static constexpr int _externalFallId = Id("fall");
  static constexpr int _externalForceStopId = Id("forcestop");
  // The same string as the constant above and so the same hash: setting one sets the other.
  static constexpr int _animatorHashForceStop = Id("forcestop");
  static constexpr int _waitForTurnId = Id("waitForTurn");
  static constexpr int _celebrationId = Id("celebration");
  static constexpr int _celebrationNumId = Id("celebrationnum");
  static constexpr int _forcedStrafingId = Id("forcedStrafing");
  static constexpr int _forcedStrafXId = Id("forcedStrafX");
  static constexpr int _forcedStrafZId = Id("forcedStrafZ");
  static constexpr int _forcedSpeedId = Id("forcedSpeed");
  static constexpr int _forceLocomotionId = Id("forceLocomotion");
  static constexpr int _swingArmsId = Id("canSwingArms");
  static constexpr int _m_specialTrigId = Id("m_special");
  // Set to 0 in Awake, with its trigger reset, for everyone but a keeper.
  static constexpr int _m_special_Id = Id("m_specialID");

  // States and transitions of the base layer
  static constexpr int _locomotionId = Id("locomotion");
  static constexpr int _locomotionPivotLId = Id("TurnLeft"), _locomotionPivotRId = Id("TurnRight");
  // For the turns out of running, Trans is the way back to locomotion, Trans2 the way in from
  // locomotion and Trans3 the way out to Idle.
  static constexpr int _locomotionPivotLTransId = Id("TurnLeft -> locomotion");
  static constexpr int _locomotionPivotRTransId = Id("TurnRight -> locomotion");
  static constexpr int _locomotionPivotLTrans2Id = Id("locomotion -> TurnLeft");
  static constexpr int _locomotionPivotRTrans2Id = Id("locomotion -> TurnRight");
  static constexpr int _locomotionPivotLTrans3Id = Id("TurnLeft -> Idle");
  static constexpr int _locomotionPivotRTrans3Id = Id("TurnRight -> Idle");
  static constexpr int _idleId = Id("Idle"), _noneId = Id("None");
  static constexpr int _idlePivotLId = Id("IdleTurnLeft"), _idlePivotRId = Id("IdleTurnRight");
  // The numbers mean something else for turns on the spot: Trans leads to locomotion, Trans2 back
  // to Idle, and Trans3 is the way in from Idle. Mixing them up with those above would swap
  // entering and leaving.
  static constexpr int _idlePivotLTransId = Id("IdleTurnLeft -> locomotion");
  static constexpr int _idlePivotRTransId = Id("IdleTurnRight -> locomotion");
  static constexpr int _idlePivotLTrans2Id = Id("IdleTurnLeft -> Idle");
  static constexpr int _idlePivotRTrans2Id = Id("IdleTurnRight -> Idle");
  static constexpr int _idlePivotLTrans3Id = Id("Idle -> IdleTurnLeft");
  static constexpr int _idlePivotRTrans3Id = Id("Idle -> IdleTurnRight");
  // One blend leads into the stop and one out of it, and IsFullStopping takes in both.
  static constexpr int _stoppingId = Id("Stopping"), _stoppingTransId = Id("locomotion -> Stopping"),
                       _stoppingTransId2 = Id("Stopping -> Idle");
  // The strings equal those of the two parameters above, so the hashes are equal too. These are
  // for comparing with the base layer's state.
  static constexpr int _defendingStateId = Id("defending"), _strafingStateId = Id("strafing");
  static constexpr int _rohLeftId = Id("roh_L"), _rohRightId = Id("roh_R");
  static constexpr int _throwInId = Id("out_vhod"), _throwInStartId = Id("out_wait");
  // The three blends in the order of a throw: into the wait, from the wait to the throw, and out.
  static constexpr std::array<int, 3> _throwInTransitionIds{Id("None -> out_wait"), Id("out_wait -> out_vhod"),
                                                            Id("out_vhod -> None")};

  // The ball actions' layer
  static constexpr std::array<int, 6> _passingIds{Id("prihravka_180_left"), Id("prihravka_90_left"),
                                                  Id("prihravka"),          Id("prihravka_RF_R"),
                                                  Id("prihravka_90_right"), Id("prihravka_180_right")};
  // Each of the six passes appears twice, first on its way in from None and then on its way out. A
  // pass added above needs both its blends here, or IsPassingFull has gaps at its start and end.
  static constexpr std::array<int, 12> _passingTransitionIds{
      Id("None -> prihravka_180_left"), Id("None -> prihravka_90_left"),  Id("None -> prihravka"),
      Id("None -> prihravka_RF_R"),     Id("None -> prihravka_90_right"), Id("None -> prihravka_180_right"),
      Id("prihravka_180_left -> None"), Id("prihravka_90_left -> None"),  Id("prihravka -> None"),
      Id("prihravka_RF_R -> None"),     Id("prihravka_90_right -> None"), Id("prihravka_180_right -> None")};
  // These are compared one by one in IsShooting, so a new kick has to be added there as well as to
  // the blends below.
  static constexpr int _kickLeftId = Id("KickLeftFoot"), _kickRightId = Id("KickRightFoot"),
                       _kickLeft90Id = Id("kop_90"), _kickRight90Id = Id("kop_90_R"), _kick180Id = Id("kop_180_R");
  static constexpr std::array<int, 10> _shootingTransitionIds{
      Id("None -> KickLeftFoot"), Id("None -> KickRightFoot"), Id("None -> kop_90"),        Id("None -> kop_90_R"),
      Id("None -> kop_180_R"),    Id("KickLeftFoot -> None"),  Id("KickRightFoot -> None"), Id("kop_90 -> None"),
      Id("kop_90_R -> None"),     Id("kop_180_R -> None")};
  static constexpr std::array<int, 6> _trickIds{Id("skok"),       Id("finta_R"),       Id("finta_L"),
                                                Id("prekop_180"), Id("prehadzovacka"), Id("zidanovka")};
  // Both blends for each of the six tricks. IsTrickFull relies on them, and with it SlowDown,
  // which would start braking in a blend that is not listed.
  static constexpr std::array<int, 12> _trickTransitionIds{
      Id("None -> skok"),          Id("None -> finta_R"),       Id("None -> finta_L"),   Id("None -> prekop_180"),
      Id("None -> prehadzovacka"), Id("None -> zidanovka"),     Id("finta_R -> None"),   Id("finta_L -> None"),
      Id("prekop_180 -> None"),    Id("prehadzovacka -> None"), Id("zidanovka -> None"), Id("skok -> None")};

  // The layer of actions without the ball
  static constexpr int _tackleLMoveRId = Id("tackle_L_move_R"), _tackleRMoveLId = Id("tackle_R_move_L");
  // Only the way in is asked by IsSlideTransition, so IsSlideFull does not count the blend out by
  // itself.
  static constexpr int _tackleSlideId = Id("slide"), _tackleSlideInId = Id("None -> slide"),
                       _tackleSlideOutId = Id("slide -> None");
  static constexpr int _staggerFallId = Id("fall"), _staggerStandupId = Id("standup");
  // The fall can start from any state, hence the AnyState name. Standing up follows from the fall
  // alone.
  static constexpr int _staggerFallInId = Id("AnyState -> fall"), _staggerStandupInId = Id("fall -> standup"),
                       _staggerStandupOutId = Id("standup -> None");
  static constexpr int _staggerTackleId = Id("stagger"), _staggerTackleInId = Id("AnyState -> stagger"),
                       _staggerTackleOutId = Id("stagger -> None");
  // Used to look up movement records, not to recognise a state. The standing tackle is looked up
  // by the right-to-left one, whichever of the two is playing.
  static constexpr int _tackleAnimId = Id("tackle_R_move_L"), _slideAnimId = Id("slide");
};

/// What the animator debug panel asks about.
enum class DebugAnimatorParam {
  None,
  Direction,
  Speed,
  Angle,
  Passing,
  Shooting,
  Trick,
  IdlePivot,
  LocomotionPivot,
  TurnDot,
  XDot,
  ZDot,
  Tackling,
  Vybeh
};
/// `None` leaves a row's text as it is.
enum class DebugAnimatorParamType { None, Float, Bool };

/// The second generation of the footballer's controller. It steers by animator parameters and lets the graph's root
/// motion carry the body; every frame it reads back where each of the graph's layers is. The ball leaves the foot
/// only at a clip's event.
class NewPlayerController : public AbstractController,
                            public IAnimatorDispatcherClient,
                            public ContactListener,
                            protected NewPlayerAnimatorIds {
 public:
  enum class fDirection { forward, backwards, left, right, backLeft, backRight, forwardLeft, forwardRight, noMovement };

  /// Degrees.
  static constexpr float MinAngleToPivot = 135;
  /// Seconds for which the colliders stay off after a standing tackle, and after a slide.
  static constexpr float IsTackledTimout = 1, IsFallenTimeout = 4;
  // Counted in samples and not in seconds: at 60 samples a second it covers half a second.
  static constexpr int SpeedHistoryLength = 30;
  // The texts that UpdateDebugParam writes for a flag.
  static constexpr const char* Yes = "YES";
  static constexpr const char* No = "no";
  /// Seconds of asking for a sprint before it starts, for the user and for the computer.
  static constexpr float SprintTimeout = 0.5f, AiSprintTimeout = 0.25f;
  /// Seconds of sprint; regained per second; spent per second.
  static constexpr float maxStamina = 4, StaminaRechargeSpeed = 0.4f, StaminaEndurance = 1;

  // Life and the frame (new_player_controller.cpp)

  void OnCreate() override;
  void OnFirstFrame() override;
  // Only passes on to UpdateStep, which is the one to override. An override that skips the base
  // version must call ReadLayers itself, or every state question answers from an old copy.
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  // IsKeeper rests on this. A subclass that returns Goalkeeper switches on the keeper's branches
  // throughout this class, from Awake's set-up to positioning and penalty mode.
  FieldObjectType Type() const override { return FieldObjectType::FieldPlayer; }
  Node* GoalCameraLookAt() const override { return goalCameraLookAt; }
  Node* GoalCameraFollow() const override { return goalCameraFollow; }
  BallOwner* GetPlayerComponent() const override;
  SoccerPlayer* Player() const { return _player; }
  virtual Node* Tien() const { return tien; }
  virtual Vector3 GetPosition() const { return node->Position(); }
  // The height given is thrown away: with the default height, (3, 1.5, 7) puts him at (3, 0.2, 7).
  virtual void SetPosition(Vector3 p) { node->SetPosition(p.WithY(defaultY)); }

  // What he may do and is doing (new_player_controller.cpp)

  bool CanPass() const override;
  bool CanShoot() const override;
  bool CanSpecialMove() const override;
  bool CanTackle() const override;
  bool CanBeTackled() const override;
  bool CanSprint() const override;
  bool IsSprinting() const override { return _isSprinting; }
  bool IsWalking() const override { return _isWalking; }
  bool IsSpecialMove() const override { return _isSpecialMove; }
  // SmoothDamp eases towards 0 instead of landing on it at once, so a small threshold stands for
  // standing still. UpdateStep uses the same one to end a stop.
  bool IsMoving() const override { return _speed > 0.01f; }
  bool LockedMovement() const override { return lockedMovement; }
  void LockMovement(bool m) override { lockedMovement = m; }
  void SetLockedTurnSpeed(float f) override;
  // More than two seconds without moving. UpdateStep adds to the timer but does not reset it, so
  // time from separate pauses adds up until something else clears it.
  bool IsInactive() const override { return _inactivityTimer > 2; }
  bool IsSlideFull() const override { return IsSlide() || IsSlideTransition(); }
  bool CanUpdateMovement() const override;
  bool IsIdleFull() const override { return IsInIdleFull(); }
  bool IsLockedOnBall() const override { return _lockedOnBall; }
  float DefaultY() const override { return defaultY; }
  /// 0 to 2: 1 a run, 2 a sprint.
  float Speed() const override { return _speed; }
  // What the animator was last given, which is 0 without an animator or while he is not marked as
  // running. Speed gives the controller's own value.
  float CurrentSpeed() const;
  float RealAvgSpeed() const override { return _avgSpeed; }
  bool IsRunning() const { return _isRunning; }
  void SetIsRunning(bool r) { _isRunning = r; }
  // Turning this off keeps UpdateStep from facing an opposing carrier; a facing already under way
  // ends in the next frame, unless a keeper's own HasFocus holds it.
  void SetCanFocus(bool f) override { _canFocus = f; }
  bool CanFocus() const override { return _canFocus; }
  float animSpeed() const override;
  void SetAnimSpeed(float s) override;
  void SetGlobalSpeedMod(float m) override;
  float TackleAnimSpeedMod() const override { return animSpeed(); }
  // Both this and the slide's record are null when no records are set or none matches.
  const ProceduralAnimation* GetTackleAnimation() const override { return GetAnimationByHash(_tackleAnimId); }
  const ProceduralAnimation* GetSlideAnimation() const override { return GetAnimationByHash(_slideAnimId); }
  virtual const ProceduralAnimation* GetAnimationByHash(int hash) const;
  virtual void UpdateAnimationEventTimes(bool force);
  // Returns the clamped number and changes nothing in the object, despite the name.
  static float SetX(float x) { return std::clamp(x, -1.0f, 1.0f); }
  void UpdateDebugParam(DebugAnimatorParam param, DebugAnimatorParamType type, std::string& text) const;

  // From here on the questions answer from the layers as ReadLayers last copied them. A parameter
  // set later in the same frame does not show until the next read.
  virtual bool IsInIdle() const;
  virtual bool IsInIdleFull() const;
  bool IsInIdleBallAction() const;
  bool IsInIdleNoBallAction() const;
  bool IsInLocomotion() const { return BaseState() == _locomotionId; }
  bool IsInDefending() const { return BaseState() == _defendingStateId; }
  bool IsInStrafing() const { return BaseState() == _strafingStateId; }
  bool IsInIdlePivot() const { return IsInIdlePivot(BaseState()); }
  // The static forms judge any hash they are given, as the animator's state callbacks hand over;
  // those without an argument apply the same test to the copied layers.
  static bool IsInIdlePivot(int hash) { return hash == _idlePivotLId || hash == _idlePivotRId; }
  bool IsInLocomotionPivot() const { return IsInLocomotionPivot(BaseState()); }
  static bool IsInLocomotionPivot(int hash) { return hash == _locomotionPivotLId || hash == _locomotionPivotRId; }
  bool IsInIdleTransitionFrom() const;
  bool IsInIdleTransitionBack() const;
  bool IsInLocomotionTransitionFrom() const;
  bool IsInLocomotionTransitionBack() const;
  bool IsInIdleTransition() const { return IsInIdleTransitionFrom() || IsInIdleTransitionBack(); }
  bool IsInLocomotionTransition() const { return IsInLocomotionTransitionFrom() || IsInLocomotionTransitionBack(); }
  bool IsInTransition() const { return IsInIdleTransition() || IsInLocomotionTransition(); }
  bool IsInTransitionFrom() const { return IsInIdleTransitionFrom() || IsInLocomotionTransitionFrom(); }
  // Counts a turn from the moment the blend into it begins. The blend out counts only as long as
  // the base layer still reports the turn.
  bool IsInPivot() const { return IsInIdlePivot() || IsInLocomotionPivot() || IsInTransitionFrom(); }
  // Adds the ways out as well, so it covers a turn from its first blend to its last.
  bool IsInPivotFull() const { return IsInIdlePivot() || IsInLocomotionPivot() || IsInTransition(); }
  bool IsStopping() const { return BaseState() == _stoppingId; }
  bool IsStoppingTransition() const;
  bool IsFullStopping() const { return IsStopping() || IsStoppingTransition(); }
  // Virtual and not static, so a subclass can add passes of its own and the forms without an
  // argument pick them up. Overriding one overload hides the others by name in the subclass, which
  // needs a using declaration to call them directly.
  virtual bool IsPassing(int hash) const;
  virtual bool IsPassingTransition(int hash) const;
  bool IsPassing() const { return IsPassing(_ballActionsStateInfo.hash); }
  bool IsPassingTransition() const { return IsPassingTransition(_ballActionsTransitionInfo.hash); }
  bool IsPassingFull() const { return IsPassing() || IsPassingTransition(); }
  bool IsPassingFull(int hash) const { return IsPassing(hash) || IsPassingTransition(hash); }
  static bool IsShooting(int hash);
  static bool IsShootingTransition(int hash);
  bool IsShooting() const { return IsShooting(_ballActionsStateInfo.hash); }
  bool IsShootingTransition() const { return IsShootingTransition(_ballActionsTransitionInfo.hash); }
  bool IsShootingFull() const { return IsShooting() || IsShootingTransition(); }
  // Read from the base layer, unlike passes, shots and tricks, which are read from the layer of
  // ball actions.
  static bool IsInRoh(int hash) { return hash == _rohLeftId || hash == _rohRightId; }
  bool IsInRoh() const { return IsInRoh(BaseState()); }
  static bool IsInThrowin(int hash) { return hash == _throwInId || hash == _throwInStartId; }
  static bool IsThrowinTransition(int hash);
  static bool IsInThrowinFull(int hash) { return IsInThrowin(hash) || IsThrowinTransition(hash); }
  bool IsInThrowin() const { return IsInThrowin(BaseState()); }
  bool IsThrowinTransition() const { return IsThrowinTransition(_ballActionsTransitionInfo.hash); }
  bool IsInThrowinFull() const { return IsInThrowin() || IsThrowinTransition(); }
  static bool IsTrick(int hash);
  static bool IsTrickTransition(int hash);
  bool IsTrick() const { return IsTrick(_ballActionsStateInfo.hash); }
  bool IsTrickTransition() const { return IsTrickTransition(_ballActionsTransitionInfo.hash); }
  bool IsTrickFull() const { return IsTrick() || IsTrickTransition(); }
  static bool IsStaggerFall(int hash);
  static bool IsStaggerFallTransition(int hash);
  bool IsStaggerFall() const { return IsStaggerFall(_noballActionsStateInfo.hash); }
  bool IsStaggerFallTransition() const { return IsStaggerFallTransition(_noballActionsTransitionInfo.hash); }
  bool IsStaggerFallFull() const { return IsStaggerFall() || IsStaggerFallTransition(); }
  // Takes in both standing tackles and the slide, but no blends.
  static bool IsTackling(int hash) {
    return hash == _tackleLMoveRId || hash == _tackleRMoveLId || hash == _tackleSlideId;
  }
  bool IsTackling() const { return IsTackling(_noballActionsStateInfo.hash); }
  static bool IsSlide(int hash) { return hash == _tackleSlideId; }
  static bool IsSlideTransition(int hash) { return hash == _tackleSlideInId; }
  bool IsSlide() const { return IsSlide(_noballActionsStateInfo.hash); }
  bool IsSlideTransition() const { return IsSlideTransition(_noballActionsTransitionInfo.hash); }
  // False here. PositionKeeper asks this before DoVybeh, so a subclass that fills in one has to
  // fill in the other too.
  virtual bool IsInVybehFull() const { return false; }
  virtual bool IsInJumpFull() const { return false; }
  bool IsAnyTransition() const { return _baseTransitionInfo.hash != 0 || IsActionTransition(); }
  virtual bool IsActionTransition() const;
  virtual bool CanChangeSpeed() const { return true; }

  // Steering (new_player_controller_locomotion.cpp)

  bool InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  // dest is a point, or a direction if isDirection is set. While a target stands UpdateStep calls
  // this every frame with the same point and no callback, so it has to bear being repeated.
  bool MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) override;
  bool MovePlayerOnPath(std::span<const Vector3> path, bool allowSprint, bool force,
                        MovementCallback callback = {}) override;
  virtual void MovementPathReached();
  void Vybeh(Vector3 entry, Vector3 startPos, MovementCallback callback) override;
  void RotatePlayer(float angle, float rotationSpeed) override;
  void ResetRotSpeed() {}
  bool Walk() override;
  void Sprint(bool s) override;
  // UpdateStep calls this with both arguments false to end the sprint of a man whose permission
  // has gone.
  void UpdateSprint(bool on, bool button) override;
  // Fills the store but leaves canRecharge as it is; UpdateStep clears that separately when the
  // store is full.
  void ResetSprintStamina() override { stamina = maxStamina; }
  // While the lock is on he heads for the ball instead of his own target. UpdateStep releases it
  // once the ball has an owner.
  void LockOnBall(bool b) override;
  using AbstractController::StopCharacter;
  // Declaring this overload hides the base class's others of the same name; the using line above
  // brings them back.
  bool StopCharacter(bool stopNav, bool force) override;
  void StopCharacterAfter(bool force) override;
  void StopCharacterAfter(float time, bool force) override;
  void ForceStop() override;
  Vector3 LookDirection() const override;
  void SetLookDirection(Vector3 direction) override;
  void SetIsPlayerControlled(bool c) override;
  void UpdateSpeedHistory(float lastSpeed);
  bool ToggleForcedStrafing() const override { return _forcedStrafingT; }
  void SetToggleForcedStrafing(bool on) override;
  void StrafByDir(fDirection direction);
  /// Keys by their names in `Input`.
  void InputForcedStrafing(std::string_view keyToToggle, std::string_view upAlt, std::string_view downAlt,
                           std::string_view leftAlt, std::string_view rightAlt, std::string_view backLeft,
                           std::string_view backRight, std::string_view forwardLeft, std::string_view forwardRight);
  void ForcedStrafingStop();
  void HandleForcedLocomotion(std::string_view up, std::string_view down, std::string_view left,
                              std::string_view right);
  void ShootOutOtherBehaviour();
  void ShootOutPohybToggle();
  void ShootOutChecking() {}
  void ShootOutOtherMovement() {}
  void ShootOutOtherAccelerate() {}
  void RandomStraffTowardsTheBall() {}
  float Stamina() const { return stamina; }

  // The ball and the actions (new_player_controller_actions.cpp)

  void PassAnim(Vector3 target, bool kickoff) override;
  void ShootAnim(Vector3 target, float shotPower) override;
  void ThrowAnim(Vector3 target, bool start) override;
  void CornerAnim() override;
  // Free kicks and penalties share the corner's animation, so a change to CornerAnim changes all
  // three.
  void FreekickAnim() override { CornerAnim(); }
  void PenaltyAnim() override { CornerAnim(); }
  bool SpecialMoveAnim() override;
  static int GetRandomTrick(int lastTrick);
  void StopTrick();
  void TackleAnim(bool slide, int gkMode) override;
  void Stagger(bool slide, Vector3 tacklePos) override;
  void SetIsTackled() override;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  Node* GetBallAnchor(bool hands) const override;
  void ToggleDefaultCollider(bool t) override;
  // HandleIsTackled switches the colliders back on through this when the time after a tackle is
  // over, so an override takes part in that too.
  virtual void ToggleColliders(bool t);
  void ObtainBall();
  void PlayUpperBodyAnim(int animId) override;

  // From here to RohDone stand the handlers that Awake ties to clip events. They run when the
  // animation reaches its event, later than the matching order such as PassAnim or ShootAnim.
  void Pass();
  void PassingBall();
  void Shoot();
  void ShootingDoneEvent();
  void DoPenaltyKick();
  // Virtual, and the event is tied through a member pointer, so a subclass's version is the one
  // called.
  virtual void PenaltyDoneEvent();
  void Tackle();
  void TackleDoneEvent();
  void SlideTackle();
  void SlideDoneEvent();
  void Throw();
  void ThrowinDoneEvent();
  void GK_KickInShoot();
  void Trick();
  void TrickDoneEvent();
  void StoppingDone();
  void RohDone();

  void AnimatorStateUpdate(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;

  // Ceremonies (new_player_controller_actions.cpp)

  void Celebrate(bool c, bool run, float offset) override;
  void CelebrateRun(Vector3 target) override;
  void Cry(bool c, bool rootMotion, int animId, float offset) override;
  void HoldTrophy(bool s) override;
  void Stretch(bool s) override;
  void GiveTrophy(Node* t) override;
  void BlockGoalAnimations(bool t) override;

  // Set on the template

  Ref<Engine::Animator> animator;
  Ref<Collider> playerCollider;
  Ref<Node> ballAnchorRootMotion, goalCameraLookAt, goalCameraFollow, trophyLocator;
  float turnSpeed = 8;
  float lockedTurnSpeed = 1;
  float rotSpeed = 4;
  float locomotionDirectionSpeed = 0.1f;
  float locomotionDirectionSpeedWBall = 0.25f;
  float walkingMaxSpeed = 0.15f;
  /// Smoothing times of the speed, in seconds.
  float acceleration = 0.15f, accelerationWBall = 0.25f, accelerationPenaltyMode = 0.15f, decceleration = 0.25f;
  float turnTimeout = 0.5f;
  float stopCharacterAfterRelease = 0.5f;
  float movementPenaltyWithBall = 1;
  float defenderMovementMult = 1.1f;
  float sprintMovementMult = 2;
  Ref<Node> tien;
  // The height SetPosition puts him at, whatever height it is given.
  float defaultY = 0.2f;
  /// The states' root-motion records.
  std::shared_ptr<ProceduralAnimations> proceduralAnimations;
  float forcedSpeed = 0;
  // Seconds of sprint left, from 0 to maxStamina. UpdateStep lifts a value below 0 back to 0
  // before it recharges.
  float stamina = maxStamina;
  // Has to be switched on for the store to refill; UpdateStep switches it off again when it is
  // full.
  bool canRecharge = false;
  float maxSpeed = 0;
  Vector3 tackleStartPos;
  bool shootoutOtherMovement = true, shootoutMovementToggle = true;

 protected:
  // new_player_controller.cpp
  virtual void Awake();
  virtual void FirstFrame();
  virtual void UpdateStep();
  // Called on the animator's rootMotionReady event and not from UpdateStep, so it must not count
  // on a fixed place within that step.
  virtual void OnAnimatorMove();
  void FacingComponents();
  void KeeperSidewaysStep();
  void PositionKeeper();
  // Sets stopping to true when he was braked and otherwise leaves it untouched, so the caller has
  // to start it at false.
  void SlowDown(bool& stopping);
  void UpdateDefendingFlags();
  virtual void HandleStopTimer();
  virtual void HandleIsTackled();
  void HandleTrickCooldown();
  void ReadLayers();
  // The copied state, not the animator's present one.
  int BaseState() const { return _baseStateInfo.hash; }
  bool IsKeeper() const { return Type() == FieldObjectType::Goalkeeper; }
  bool IsControlled() const;
  bool HoldsBall() const;
  // Does nothing here. A subclass that plays something must have IsInVybehFull report it, or
  // PositionKeeper asks for it again every frame.
  virtual void DoVybeh(int /*num*/) {}
  virtual void SetAnimationSpeed(float /*s*/) {}

  // new_player_controller_locomotion.cpp
  void TargetReached();
  void WriteTurnParameters();
  void RootMotionStep();

  // new_player_controller_actions.cpp
  void ResetStopTriggers();
  float SignedAngleTo(Vector3 target) const;
  Routine WaitToCelebrate(bool run, float offset);
  void DoCelebrate(bool run, float offset);

  // Found on the same node in Awake. IsControlled and HoldsBall answer false without it.
  Ref<SoccerPlayer> _player;
  bool _canFocus = true;
  // _tempVelocity is the running velocity of the damping and has to last between frames; clearing
  // it in mid-brake would make the slowing start afresh.
  float _speed = 0, _currentSpeed = 0, _direction = 0, _angle = 0, _angleWithOffset = 0, _tempVelocity = 0,
        _tempSpeed = 0;
  bool _hasPath = false;
  int _ballLayer = 0;
  Ref<BallController> _ball;
  // Filled together by ReadLayers, so the three layers in them belong to the same moment.
  AnimatorStateInfo _baseStateInfo, _ballActionsStateInfo, _noballActionsStateInfo;
  AnimatorTransitionInfo _baseTransitionInfo, _ballActionsTransitionInfo, _noballActionsTransitionInfo;
  // _moveTarget means something only while _hasTarget is set. _ballTarget takes its place while he
  // is locked on the ball.
  Vector3 _moveTarget, _ballTarget;
  // Chosen anew each frame: the carrier he faces or, for a keeper with nobody on the ball, the
  // ball itself. Null means he defends against nothing.
  Ref<FieldObject> _defenseTarget;
  // _hasInput belongs to this frame and _hadInput to the one before; LateUpdate moves the first
  // into the second. _tackleSlide picks the longer of the two times for which he stays tackled.
  bool _hasInput = false, _hadInput = false, _tackleSlide = false, _isShooting = false, _isPassing = false,
       _isRunning = false, _blockInput = false, _isSpecialMove = false;
  float _stopTimer = 0, _stopTimeout = 0;
  bool _stopTimerRunning = false, _isTackled = false;
  // Runs up to the limit only while _isTackled is set, and must start from 0 for each tackle.
  float _isTackledTimer = 0;
  bool _hasTrickCooldown = false;
  float _trickCooldownTimer = 0;
  int _lastTrick = 0;
  Ref<Stadium> _stadium;
  Ref<Node> _camTransform;
  bool lockedMovement = false;
  float _xDot = 0, _zDot = 0;
  // Set when a target is dropped and cleared at standstill. In between, SlowDown brakes him but
  // skips the turn that follows a short shuffle.
  bool _hadTarget = false;
  // Squared metres, as measured in UpdateStep before he moves.
  float _lastDistance = 0;
  // _isFocused is decided anew each frame, while _wasFocusing lasts across frames and is what
  // makes the wider holding range work.
  bool _isFocused = false, _wasFocusing = false, _isPenaltyMode = false;
  float _inactivityTimer = 0;
  // Requests raised during the frame. The second and third are cleared in every UpdateStep before
  // they can be set again, while the first stays until something else takes it back.
  bool _doCheckBaseRotation = false, _turnBeforeZakrok = false, _turnWithBackToGoal = false;
  /// The last root-motion speeds, oldest first from `_speedHistoryStart`.
  std::array<float, SpeedHistoryLength> _speedHistory{};
  // The start and the number of samples in use. The array is read round its end: from start 28,
  // five samples sit at 28, 29, 0, 1 and 2.
  int _speedHistoryStart = 0, _speedHistoryCount = 0;
  // _maxSpeedAchieved is the peak of the current movement, back at 0 once braking begins without a
  // dropped target.
  float _avgSpeed = 0, _maxSpeedAchieved = 0;
  bool _isWalking = false, _gotLookDirection = false;
  Vector3 _lookDirection;
  float _turnDot = 0;
  // Facing is measured along _desiredDir, which should have length 1 for zDot to stay between -1
  // and 1. For a user's man _timedDir is set to his forward when the input has ended.
  Vector3 _desiredDir, _timedDir;
  // Kept between 0 and 1 by SetGlobalSpeedMod, so a request of 1.5 is stored as 1.
  float _speedMul = 1;
  bool _hasTarget = false, _wasStopped = false, _sprintIsAllowed = false, _waitForTurnTimer = false;
  float _turnTimer = 0;
  bool _isSprinting = false;
  float _sprintTimer = 0;
  MovementPath _movementPath;
  bool _hasMovementCallback = false;
  MovementCallback _movementCallback;
  bool _wasLockedOnBall = false, _lockedOnBall = false, _waitToCelebrate = false, _forcedStrafingT = false;
};

}  // namespace Torvesk::Kestrova::Player::v2
