/*
 * Adds a keeper's layer to the player controller: hashed state names, a guarded spot, hand play
 * and dives. Two flags steer him: _hasFocus while he chases the ball, _hasFocusPoint while a save
 * is due. SetFocusPoint picks a dive and starts it at once or after a wait, and the stretch
 * factors then scale the clip's sideways travel to the distance of the ball. Queries about his
 * layer compare its sampled state and transition with the hashes, so they are as fresh as the last
 * UpdateStep.
 */
#pragma once

#include "core/game_types.h"
#include "engine/math/curve.h"
#include "legacy_controllers/v2/new_player_controller.h"
#include "players/controllers/i_brankar_controller.h"

namespace Torvesk::Kestrova {
class HorneUI;
}

namespace Torvesk::Kestrova::Player::v2 {

/// The names that only the keeper's layer of the second generation's graph has.
struct NewBrankarAnimatorIds {
  // Hashing at compile time lets states be compared as plain integers; each string must match the
  // graph's spelling exactly, as a wrong one would simply not match.
  static constexpr auto Id = Engine::NameHash;

  static constexpr int _actionVybehId = Id("gkVybeh"), _actionVybehNumId = Id("gkVybehNum");
  static constexpr int _vybehCatchId = Id("vybeh_catch"), _vybehFailId = Id("vybeh_fail"),
                       _vybehStandupId = Id("vybeh_standup");
  // A transition is hashed as "from -> to", so a new or renamed state needs its transitions
  // changed here as well.
  static constexpr std::array<int, 5> _vybehTransIds{Id("None -> vybeh_catch"), Id("None -> vybeh_fail"),
                                                     Id("vybeh_fail -> None"), Id("vybeh_catch -> vybeh_standup"),
                                                     Id("vybeh_standup -> None")};
  static constexpr int _actionVykopHandsId = Id("vykop"), _actionHandPassId = Id("passhands");
  static constexpr int _vykopHandsId = Id("vykop_z_ruk"), _handPassId = Id("rozohravka_rukou");
  static constexpr std::array<int, 2> _handPassTransitionIds{Id("None -> rozohravka_rukou"),
                                                             Id("rozohravka_rukou -> None")};
  static constexpr int _mirroredId = Id("mirrored");
  static constexpr int _jumpId = Id("gkJump"), _jumpNumId = Id("gkJumpNum");
  static constexpr int _masterJumpId = Id("master_catch"), _diveGroundJumpId = Id("dive_catch"),
                       _easyJumpId = Id("catch_easy_jump"), _mediumJumpId = Id("medium_jump_catch"),
                       _failJumpId = Id("jumptoside_fail_backup");
  static constexpr int _easyCatchId = Id("easycatch"), _pickUpId = Id("zdvihnutie_lopty"),
                       _standWithBallId = Id("stand_with_ball");
  static constexpr std::array<int, 11> _jumpTransitionIds{Id("None -> master_catch"),
                                                          Id("None -> dive_catch"),
                                                          Id("None -> catch_easy_jump"),
                                                          Id("None -> medium_jump_catch"),
                                                          Id("None -> jumptoside_fail_backup"),
                                                          Id("medium_jump_catch -> stand_with_ball"),
                                                          Id("master_catch -> None"),
                                                          Id("catch_easy_jump -> None"),
                                                          Id("stand_with_ball -> None"),
                                                          Id("jumptoside_fail_backup -> None"),
                                                          Id("dive_catch -> None")};
  static constexpr int _obzretieId = Id("goalkeeper_obzretie"), _actionObzretieId = Id("obzretie");
};

/// The second generation's keeper: he guards a spot, goes for the ball in his area, runs out at an attacker, holds
/// what he catches, and dives so that the clip's catch meets the ball.
class NewBrankarController : public NewPlayerController, public IBrankarController, protected NewBrankarAnimatorIds {
 public:
  /// Percentages of the dives.
  static constexpr int MatchHitChance = 40, MaxMatchHitChance = 75, MaxBaseMissChance = 50,
                       MaxBasicsShootoutMissChance = 65;

  // new_brankar_controller.cpp

  FieldObjectType Type() const override { return FieldObjectType::Goalkeeper; }
  bool CanPass() const override;
  bool CanShoot() const override;
  bool HasFocus() const override { return _hasFocus; }
  bool HasFocusPoint() const override { return _hasFocusPoint; }
  bool IsAnimating() const override { return !IsInIdleGk(); }
  bool IsReady() const override;
  Vector3 BasePosition() const override { return _basePosition; }
  Quaternion BaseRotation() const override { return _baseRotation; }
  void BlockGoalAnimations(bool /*t*/) override {}
  void ShootAnim(Vector3 target, float shotPower) override;
  void ShootBall(Vector3 target, bool fromGround) override;
  void PassAnim(Vector3 target, bool kickoff) override;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  Node* GetBallAnchor(bool hands) const override;
  using NewPlayerController::StopCharacter;
  bool StopCharacter(bool stopNav, bool force) override;
  void PlayUpperBodyAnim(int /*animId*/) override {}
  void UpdateBasePosition(bool force) override;
  void UpdateBaseRotation(bool force) override;
  void ResetPosition(bool alsoRotation) override;
  void ResetRotation() override { node->SetRotation(_baseRotation); }
  bool CheckBasePosition() override;
  void ToggleDefaultCollider(bool t) override;
  void AnimatorStateEntered(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  void AnimatorStateExited(int hash, float normalizedTime, AnimatorDispatcher& dispatcher) override;
  bool IsInIdle() const override;
  bool IsInIdleFull() const override;
  bool IsPassing(int hash) const override;
  bool IsPassingTransition(int hash) const override;
  bool IsInVybehFull() const override;
  bool IsInJumpFull() const override;
  void ToggleColliders(bool t) override;
  bool IsActionTransition() const override;
  bool CanChangeSpeed() const override { return !IsInJumpFull(); }
  void PenaltyDoneEvent() override;

  bool CompleteBlock() const override { return completeUpdateBlock; }
  void SetCompleteBlock(bool block) override { completeUpdateBlock = block; }
  void AddTarget() override;
  void RemoveTarget() override;
  void BallOwnerChanged(BallOwner* o) override;
  Vector3 FocusPointRaw() const override { return _focusPointRaw; }
  void GrabBall(float /*y*/) override {}
  void KickinFromGround() override { _isKickinFromGround = true; }
  bool CanCatch() const override { return true; }

  bool IsInIdleGk() const { return _gkActionsStateInfo.hash == _noneId || _gkActionsStateInfo.hash == 0; }
  // The failed dive is not counted, so a caller that means it too must also ask IsFailJump, as
  // AnimatorStateExited does.
  static bool IsInJump(int hash);
  static bool IsInJumpTransition(int hash);
  static bool IsInVybeh(int hash) { return hash == _vybehCatchId || hash == _vybehFailId || hash == _vybehStandupId; }
  static bool IsVybehTransition(int hash) { return Lists(_vybehTransIds, hash); }
  // Groups the hand kick, the hand pass and the _rohRightId state: leaving any of the three
  // restores the colliders and ends a kick-in from the ground.
  static bool IsInVykop(int hash) { return hash == _vykopHandsId || hash == _rohRightId || hash == _handPassId; }
  static bool IsDiveJump(int hash) { return hash == _masterJumpId; }
  static bool IsMediumJump(int hash) { return hash == _mediumJumpId; }
  static bool IsDiveGroundJump(int hash) { return hash == _diveGroundJumpId; }
  // Mind the names: this tests the _easyJumpId state, while IsEasyJump tests _easyCatchId and
  // _pickUpId, whose entry AnimatorStateEntered leaves to the base class.
  static bool IsNormalJump(int hash) { return hash == _easyJumpId; }
  static bool IsFailJump(int hash) { return hash == _failJumpId; }
  static bool IsEasyJump(int hash) { return hash == _easyCatchId || hash == _pickUpId; }
  bool IsWithinPenalty(Vector3 pos) const;
  bool BallIsInHands() const { return _ballIsInHands; }
  float InHandsTime() const { return inHandsTime; }
  bool IsJumping() const { return _isJumping; }

  /// The countdown is over: he punts the ball upfield.
  void ForceBrankarHandShoot();
  void Zakrok(int num);
  void ShootHands();
  void PassHands();
  // The clip's event ends the stretch by distance; _baseScale still applies to the rest of the
  // dive.
  void Dummy() { proceduralDistance = 1; }

  // new_brankar_controller_dives.cpp

  void SetFocusPoint(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu, bool canMiss,
                     bool isPrepare) override;
  void SetFocusPointRaw(Vector3 f, float timeToGoal, float shotPower, bool isGoal, bool cezBranu,
                        bool isPrepare) override;
  void JumpLeft() override { HandleJumpByInput(false); }
  void JumpRight() override { HandleJumpByInput(true); }
  // Works out when each clip's catch happens, which the dives need for their timing. Records that
  // already have a time are kept unless forced.
  void UpdateAnimationEventTimes(bool force) override;
  /// The state that a dive picks; 0 when there is none.
  int GetJumpAnimationByParams(float dist, float impactY, bool miss, bool wrongSide) const;
  // False means that no clip was chosen. In open play the save chance runs from 40 to 75 with the
  // curve's value: at 0.5 it is 40 + 0.5 * 35, cut to 57, so a roll of 58 or more misses. The wait
  // is timeToImpact minus the clip's catch time: 1.2 s against 0.5 s delays the dive by 0.7 s. In
  // a penalty he goes at once.
  bool HandleJumpAnimation(bool isGoal, float dist, float impactY, float timeToImpact, bool mirror, bool canMiss);
  /// When the ball passes f by his goal's last prediction of its flight; timeToGoal, when it reaches the line, else.
  float TimeToReach(Vector3 f, float timeToGoal) const;
  float ProceduralDistance() const { return proceduralDistance; }

  // Set on the template

  Ref<Node> ballAnchorLeftHand, ballAnchorRightHand;
  Ref<Collider> defaultCollider, diveCollider, mediumDiveCollider, diveGroundCollider, jumpCollider;
  Ref<HorneUI> horneUi;
  // The reach divided by the clip's base distance: a ball 3 metres to the side with a base of 2
  // gives 1.5, so the sideways travel grows by half. The record's maxDistance, when set, caps the
  // reach.
  float proceduralDistance = 1;
  bool mirrored = false;
  /// The save chance by the shot's distance, 0 (15 m or less) to 1 (100 m or more).
  Curve hitChanceCurve;
  float zakrokDistance = 3.3f;
  bool completeUpdateBlock = false;
  // Seconds that a user's keeper may hold the ball in a match; inHandsTime is what remains of
  // them.
  float inHandsTimeout = 6;
  float inHandsTime = 6;
  Vector3 vybehStartPos;

 protected:
  void Awake() override;
  void FirstFrame() override;
  void UpdateStep() override;
  void DoVybeh(int num) override;
  void OnAnimatorMove() override;
  // True also makes UpdateStep end the frame there, without the base step.
  bool DropTarget();
  bool MayPlay() const;
  void SetMirrored(bool m);
  void Obzretie(bool m);
  void JumpAnimation(int num, bool m, bool turnToFocus);
  // Waits so that the catch meets the ball. Clearing _hasFocusPoint during the wait cancels the
  // dive, and _isJumping keeps SetFocusPoint from starting a second one meanwhile.
  Routine JumpAnimation_Coroutine(float time, int num, bool m, bool turnToFocus);
  void HandleJumpByInput(bool right);
  static void MirroredColliderPos(Collider& collider, bool mirrored);
  FieldSide Side() const;

  Vector3 _basePosition;
  Quaternion _baseRotation;
  AnimatorStateInfo _gkActionsStateInfo;
  AnimatorTransitionInfo _gkActionsTransitionInfo;
  // While either is set, AddTarget does nothing. A focus point that appears during a chase makes
  // DropTarget end the chase.
  bool _hasFocusPoint = false, _hasFocus = false;
  float _baseScale = 1;
  // Points at the record of the chosen dive and does not own it; it is cleared whenever a state is
  // left, so readers must test it for null.
  const ProceduralAnimation* _procedural = nullptr;
  bool _isKickinFromGround = false, _ballIsInHands = false, _isJumping = false;
  Vector3 _focusPoint, _focusPointRaw;
  // Used once: the next OnAnimatorMove turns his side to the focus point, if that is needed, and
  // clears it.
  bool _turnToFocus = false;
};

}  // namespace Torvesk::Kestrova::Player::v2
