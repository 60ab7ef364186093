#pragma once

#include "engine/math/curve.h"
#include "engine/scene/routine.h"
#include "legacy_controllers/v1/player_controller.h"
#include "players/controllers/i_brankar_controller.h"

namespace Torvesk::Kestrova {
class Stadium;
enum class FieldSide;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player::v1 {

struct BrankarAnimatorIds {
  static constexpr auto Id = Engine::NameHash;

  static constexpr int _lookHash = Id("obzretie"), _diveHash = Id("dive"), _diveGroundHash = Id("dive_ground");
  static constexpr int _animatorHashGkAction = Id("gk_action"), _animatorHashGkActionType = Id("gk_action_type");
  static constexpr int _animatorHashGkMode = Id("gk_mode");
  static constexpr int _pickJumpStopHash = Id("pick_jump_stop"), _pickJumpHash = Id("pick_jump");
  static constexpr int _pickDefaultHash = Id("pick_default"), _pickDefaultStopHash = Id("pick_default_stop");
  static constexpr int _pickGroundHash = Id("pick_ground"), _pickGroundStopHash = Id("pick_ground_stop");
  static constexpr int _zakrokHash = Id("zakrok");
};

/// The first generation's keeper: he side-steps in his stance, reads a predicted shot, guesses, steps across and
/// catches or dives so that the clip's catch meets the ball, and blocks or picks up a loose ball in his box.
class BrankarController : public PlayerController, public IBrankarController, protected BrankarAnimatorIds {
 public:
  /// The keeper actions that "gk_action" plays, by "gk_action_type".
  static constexpr int GkActionTypeGround = 1, GkActionTypeJump = 2, GkActionTypeDefault = 3,
                       GkActionTypeGroundStop = 4, GkActionTypeJumpStop = 5, GkActionTypeDefaultStop = 6,
                       GkActionTypeDiveGround = 7, GkActionTypeDive = 8;
  /// In hundredths.
  static constexpr int PenaltyHitChance = 25, MatchHitChance = 40, MaxMatchHitChance = 75;
  /// Metres: below it a catch is taken low.
  static constexpr float PickGroundHeightMax = 1.35f;
  /// Squared metres within which a block or a pick-up reaches the ball.
  static constexpr float ZakrokMaxDistanceMag = 25;

  // brankar_controller.cpp

  FieldObjectType Type() const override { return FieldObjectType::Goalkeeper; }
  bool CanSpecialMove() const override { return false; }
  bool InGkMode() const override { return _gkMode; }
  bool HasFocus() const override { return _hasFocus; }
  bool HasFocusPoint() const override { return _hasFocusPoint; }
  bool IsLocked() const override { return _isLocked; }
  bool IsAnimating() const override { return _isAnimating; }
  bool IsReady() const override;
  Vector3 BasePosition() const override { return _basePosition; }
  Quaternion BaseRotation() const override { return _baseRotation; }
  void SetIsPlayerControlled(bool c) override;
  void MovementEnded() override;
  void Stagger(bool slide, Vector3 tacklePos) override;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  using PlayerController::StopCharacter;
  bool StopCharacter(bool stopNav, bool force) override;
  void UpdateBasePosition(bool force) override;
  void UpdateBaseRotation(bool force) override;
  void ResetPosition(bool alsoRotation) override;
  void ResetRotation() override { node->SetRotation(_baseRotation); }
  bool CheckBasePosition() override;
  void ToggleColliders(bool t) override;
  const ProceduralAnimation* GetAnimationByHash(int hash) const override;
  void AnimatorStateUpdate(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;

  bool CompleteBlock() const override { return completeUpdateBlock; }
  void SetCompleteBlock(bool block) override { completeUpdateBlock = block; }
  void AddTarget() override;
  void RemoveTarget() override;
  void BallOwnerChanged(BallOwner* /*o*/) override {}
  void SetFocusPointRaw(Vector3 /*f*/, float /*timeToGoal*/, float /*shotPower*/, bool /*isGoal*/, bool /*cezBranu*/,
                        bool /*isPrepare*/) override {}
  /// The last crossing that the goal foretold.
  Vector3 FocusPointRaw() const override { return _lastFocusPoint; }
  void KickinFromGround() override { _isKickinFromGround = true; }
  bool CanCatch() const override { return true; }
  void SetGkMode(bool gk);
  void CheckPositionAfterAnimation(int hash);

  void ShootGround();
  void ShootHands();
  void Zakrok();
  void PickFromGround();
  void Dummy() {}

  // brankar_controller_saves.cpp

  void SetFocusPoint(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu, bool canMiss,
                     bool isPrepare) override;
  void JumpLeft() override { UserDive(false); }
  void JumpRight() override { UserDive(true); }
  void GrabBall(float y) override;
  void ShootBall(Vector3 target, bool fromGround) override;
  /// At his goal kick the dead ball is his to kick from the ground: the field player's corner kick would shoot it as a
  /// penalty and leave the goal kick untaken.
  void CornerAnim() override;
  /// 0 when no catch suits the height.
  static int GetAnimationByBallY(float y, bool stopAnimation, float max);
  void PlayGkAnimationByHash(int hash);
  void HandleDiveAnimation(int hash, float timeToGoal, float distance);
  void HandleAnimation(int hash, float timeToGoal, bool mirrored);
  void ForceMirror(bool m);
  void ResetMovementAxis();
  void DoZakrok();
  void DoPickFromGround();
  float ProceduralDistance() const { return _proceduralDistance; }

  // Set on the template

  Ref<Collider> defaultCollider, diveCollider, diveGroundCollider, jumpCollider;
  bool completeUpdateBlock = false;
  /// From the shot's distance (0 at 15 m, 1 from 100 m) to the share of the open-play hit chance.
  Curve hitChanceCurve;
  /// What lies behind the goal line for the dive's ray.
  int zaBranouMask = 0;
  std::shared_ptr<ProceduralAnimations> proceduralAnimations;

 protected:
  void Awake() override;
  void FirstFrame() override;
  void UpdateStep() override;
  FieldSide Side() const;
  bool InPenalty() const;
  bool UserDefends() const;
  bool MayPlay() const;
  bool BallOfTheOtherTeam(const BallOwner* owner) const;
  void WalkHome();
  void KeeperStateEntered(int hash, AnimatorDispatcher& dispatcher);
  void KeeperStateUpdate(float t, AnimatorDispatcher& dispatcher);
  void KeeperStateExited(int hash);
  void UserDive(bool mirror);
  void ArmSave(Routine save);
  Routine SetTriggerAfterTime(float time, int trigger, int paramHash, int paramValue, bool forceMirror, bool mirror);

  Vector3 _basePosition;
  Quaternion _baseRotation;
  Ref<Stadium> _stadium;
  bool _isLocked = false;
  float _proceduralDistance = 0;
  bool _isKickinFromGround = false, _hasFocus = false, _hasFocusPoint = false, _hadTarget = false, _gkMode = false,
       _mirrored = false, _isAnimating = false, _inHandsForced = false, _returnAfterFinish = false;
  Vector3 _lastFocusPoint;
  /// The save that waits for its moment; a new one takes its place.
  RoutineHandle _pendingSave;
};

}  // namespace Torvesk::Kestrova::Player::v1
