#pragma once

#include <optional>

#include "engine/scene/pool.h"
#include "players/actions/procedural_animation.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/controllers/player_controller.h"

namespace Torvesk::Kestrova {
class Branka;
class HorneUI;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player::v3 {

/// A footballer who keeps goal. He watches the ball when it is near (the focus), chooses a save for each shot (the
/// focus point), stretches the dive to meet the ball, and gets rid of what he holds.
class GoalKeeperController : public PlayerController, public IBrankarController {
 public:
  // goal_keeper_controller.cpp

  void OnCreate() override;
  void OnFirstFrame() override;

  FieldObjectType Type() const override { return FieldObjectType::Goalkeeper; }
  bool IsMoving() const override;
  bool IsIdleFull() const override { return PlayerController::IsIdleFull() && !IsMoving(); }
  bool IsAnimating() const override { return !IsIdleFull(); }
  bool IsReady() const override;
  bool CanBeSwitchedTo() const override { return false; }
  void LookAt(Vector3 target, bool defaultY) override;
  using PlayerController::StopCharacter;
  bool StopCharacter(bool stopNav, bool force) override;
  void UpdateAnimSpeeds(bool hasBall) override;
  void UpdateAnimationEventTimes(bool force) override;
  const ProceduralAnimation* GetAnimationByHash(int hash, int param) const override;

  Vector3 BasePosition() const override { return _basePosition; }
  Quaternion BaseRotation() const override { return _baseRotation; }
  void UpdateBasePosition(bool force) override;
  void UpdateBaseRotation(bool force) override;
  void ResetPosition(bool alsoRotation) override;
  void ResetRotation() override { node->SetRotation(_baseRotation); }
  bool CheckBasePosition() override;

  bool CompleteBlock() const override { return completeUpdateBlock; }
  void SetCompleteBlock(bool block) override { completeUpdateBlock = block; }
  bool HasFocus() const override { return _hasFocus && !_hasFocusPoint; }
  void AddTarget() override;
  void RemoveTarget() override;
  void BallOwnerChanged(BallOwner* o) override;
  /// Within the range at which he reacts.
  bool IsWithinPenalty(Vector3 pos) const;

  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  void GrabBall(float /*y*/) override {}
  void KickinFromGround() override { _isKickinFromGround = true; }
  void ShootBall(Vector3 target, bool fromGround) override;
  /// Punts the ball upfield when he has held it for too long.
  void ForceBrankarHandShoot();

  // Playing a save (goal_keeper_controller_saves.cpp)

  static bool IsKickin(int hash);
  /// A dive that catches.
  static bool IsJumping(int hash);
  static bool IsPunching(int hash);
  static bool IsKicking(int hash);
  static bool IsZakrok(int hash);
  static bool IsZakrokTransition(int hash);
  bool IsJumpingOrPunching() const { return IsSave(State()); }
  bool IsZakrokFull() const override { return IsZakrok(State()) || IsZakrokTransition(Blend()); }
  using PlayerController::IsTackling;
  bool IsTackling() const override { return IsZakrok(State()) || PlayerController::IsTackling(); }

  bool CanCatch() const override { return !IsParry(State()); }
  /// A punch or kick is playing and has not yet hit the ball.
  bool CanPunch() const { return _canPunch; }
  void SetCanPunch(bool c) { _canPunch = c; }
  /// The way in which he knocks the ball, in the world.
  Vector3 PunchVector() const;

  void TackleAnim(bool slide, int gkMode) override;
  float ZakrokAnimSpeedMod() const override;
  const ProceduralAnimation* GetZakrokAnimation(bool left) const override;
  /// Plays the save of that number as it is; the target has no say.
  void DoJump(Vector3 targetPos, int overrideTypeParam);
  void _DoJump(int typeParam);
  /// Back to the body's collider alone.
  void ToggleColliders();
  void ToggleColliders(JumpColliderType type);

  void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;

  // Choosing a save (goal_keeper_controller_choice.cpp)

  void SetFocusPoint(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu, bool canMiss,
                     bool isPrepare) override;
  void SetFocusPointRaw(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu,
                        bool isPrepare) override;
  bool HasFocusPoint() const override { return _hasFocusPoint; }
  Vector3 FocusPointRaw() const override { return _focusPointRaw; }
  /// The ball that is coming was played by a team-mate.
  bool FocusPointOwnTeam() const { return _focusPointOwnTeam; }
  bool HasPenaltyJumpHint() const { return _penaltyJumpHint != ProceduralEventType::Unknown; }
  // The camera faces him, so the screen's left is his right.
  void JumpLeft() override { HintPenaltyJump(ProceduralEventType::Right); }
  void JumpRight() override { HintPenaltyJump(ProceduralEventType::Left); }

  std::shared_ptr<ProceduralAnimations> gkProcedurals;
  Ref<Collider> defaultCollider;
  std::vector<Ref<Collider>> handColliders, horizontalColliders, legColliders;
  /// Seconds for which the user may hold the ball.
  float inHandsTimeout = 6;
  /// What `gkSpeedMod` becomes at a penalty, for the keeper whom the user controls and for the computer's; without
  /// one he keeps his speed of open play.
  std::optional<float> userPenaltySpeedMod, penaltySpeedMod;

 private:
  static constexpr int _animationGkSpeedId = Id("gkSpeed");
  static constexpr int _actionGkJumpTriggerId = Id("gkJump");
  static constexpr int _actionGkJumpNumId = Id("gkJumpNum");

  void _Update() override;
  bool _OnAnimatorMove() override;
  void _Dummy() override;
  void TargetReached() override;
  void PenaltyDoneEvent() override;

  // goal_keeper_controller.cpp
  /// His own goal; null without a team.
  const Branka* Goal() const;
  void Halt();
  bool IsBallInPlay() const;
  bool IsAttackingPenaltyDrill() const;
  void UpdateHandsTimer();
  bool HasLostInterest() const;
  bool IsFocusPointStale() const;
  void Strafe();
  void PassHands();
  void ShootHands();

  // goal_keeper_controller_saves.cpp
  static bool IsParry(int hash) { return IsPunching(hash) || IsKicking(hash); }
  static bool IsSave(int hash) { return IsJumping(hash) || IsParry(hash); }
  const ProceduralAnimation* FindSave(int typeParam) const;
  /// Fires the selected save so that it meets a ball that is `timeToBall` seconds away.
  void TimeJump(float timeToBall);
  Routine JumpAnimation_Coroutine(float time, int typeParam);
  void DropSave();
  void Dive();
  void EndStretch();
  void FinishSave();

  // goal_keeper_controller_choice.cpp
  bool HeedsShot(Vector3 f, bool isPrepare);
  float DistanceToBallSquared() const;
  bool IsBeaten() const;
  bool ComesFromTeamMate(bool isPrepare) const;
  /// Seconds by which he is late on a shot that is hard to read.
  float AccuracyOffset(float shotPower) const;
  void CollectCandidates(Vector3 f, float timeToGoal, float shotPower, bool isPrepare);
  bool IsOnHisLeft(Vector3 point) const;
  bool MayUse(const ProceduralAnimation& save, bool left) const;
  JumpAnimationSettings NewCandidate(const ProceduralAnimation& save) const;
  int PriorityOf(const ProceduralAnimation& save, const JumpAnimationSettings& candidate) const;
  /// At a penalty, the only save that fits would need his full stretch.
  bool MustGuess() const;
  void CommitToSave();
  void FallBack(Vector3 f, bool isGoal);
  void FallbackJump(Vector3 f, float timeToGoal, bool left, ProceduralEventType jumpHint, bool checkOutside);
  void HintPenaltyJump(ProceduralEventType side);
  void HandleInputJump();

  Ref<HorneUI> horneUi;
  bool completeUpdateBlock = false;

  Vector3 _basePosition;
  Quaternion _baseRotation;
  bool _firstUpdatePos = false, _firstUpdateRot = false;

  bool _hasFocus = false, _hasFocusPoint = false, _focusPointOwnTeam = false;
  Vector3 _focusPointRaw;
  float _focusPointTime = 0;
  /// The candidates, while he chooses.
  PooledVector<JumpAnimationSettings> _animList;
  /// He is waiting for the moment to dive.
  bool _isJumping = false;
  bool _isZakrok = false, _canPunch = false;
  Vector3 _punchVectorPrev, _punchVector;
  Vector3 defaultColliderPos;

  bool _penaltyShotStarted = false, _penaltyShotFinished = false;
  ProceduralEventType _penaltyJumpHint = ProceduralEventType::Unknown;

  bool _ballIsInHands = false, _isKickinFromGround = false;
  float inHandsTime = 0;
};

/// Marks a collider as a part of a keeper, for the ball that hits it.
class GoalKeeperCollider : public Component {
 public:
  GoalKeeperController* Parent() const { return parent; }
  JumpColliderType ColliderType() const { return colliderType; }

  Ref<GoalKeeperController> parent;
  JumpColliderType colliderType = JumpColliderType::Unknown;
};

}  // namespace Torvesk::Kestrova::Player::v3
