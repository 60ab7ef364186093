#pragma once

#include <functional>
#include <span>

#include "core/prelude.h"
#include "players/field_object.h"

namespace Torvesk::Kestrova {
class BallOwner;
class Game;
class PratciseGame;
class ProceduralAnimation;
class Sipka;
class TackleIndicators;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player {

/// Called when a player has arrived.
using MovementCallback = std::function<void()>;

/// Moves and animates one footballer. Everybody else orders and asks him through this class alone; each generation of
/// controllers overrides what it supports, and the rest answers neutrally.
class AbstractController : public Component {
 public:
  // Identity and attachments

  virtual FieldObjectType Type() const { return FieldObjectType::Unknown; }
  virtual BallOwner* GetPlayerComponent() const = 0;
  Node* Transform() const { return node; }
  TackleIndicators* Indicators() const { return indicators; }
  Sipka* SmeroveSipky() const { return smeroveSipky; }
  virtual void SetArrows(Sipka* s);
  void EnableArrow(bool e);
  virtual void RebindAnimator() {}
  virtual Node* GoalCameraLookAt() const { return nullptr; }
  virtual Node* GoalCameraFollow() const { return nullptr; }
  virtual void DebugAnimations(bool /*includeRemainingTime*/) {}
  /// Null outside a match, and outside a practice level.
  Game* game() const;
  PratciseGame* pratcise() const;

  // What he may do

  virtual bool CanPass() const { return false; }
  virtual bool CanStartPass() const { return true; }
  virtual bool CanReceivePass() const { return true; }
  virtual bool CanShoot() const { return false; }
  virtual bool CanUpdateShotDirection() const { return true; }
  virtual bool CanStartShot() const { return true; }
  virtual bool CanSpecialMove() const { return false; }
  virtual bool CanTackle() const { return false; }
  virtual bool CanBeTackled() const { return false; }
  virtual bool CanSprint() const { return false; }
  virtual bool CanStartSprint() const { return false; }
  virtual bool CanSprintAI() const { return false; }
  virtual bool CanBeSwitchedTo() const { return true; }
  virtual bool CanUpdateMovement() const { return true; }
  virtual bool CanFocus() const { return true; }

  // What he is doing

  virtual bool IsSprinting() const { return false; }
  virtual bool IsWalking() const { return false; }
  virtual bool IsSpecialMove() const { return false; }
  virtual bool IsMoving() const { return false; }
  virtual bool InGkMode() const { return false; }
  /// A keeper is watching the ball.
  virtual bool HasFocus() const { return false; }
  /// A keeper has chosen a save.
  virtual bool HasFocusPoint() const { return false; }
  virtual bool LockedMovement() const { return false; }
  virtual bool IsLocked() const { return false; }
  virtual bool IsAnimating() const { return false; }
  virtual bool IsInactive() const { return false; }
  virtual bool IsSlideFull() const { return false; }
  /// A keeper is diving at an attacker's feet.
  virtual bool IsZakrokFull() const { return false; }
  virtual bool IsReady() const { return true; }
  virtual bool IsLockedOnBall() const { return false; }
  virtual bool WasLockedOnBall() const { return false; }
  virtual bool IsIdleFull() const { return false; }

  // Numbers, estimates and body parts

  virtual float DefaultY() const { return 0; }
  /// The generation's own measure: 0 to 1 in the live one, 0 to 2 in the second (1 a run, 2 a sprint), and metres a
  /// second in the first.
  virtual float Speed() const { return 0; }
  /// Metres per second.
  virtual float RealAvgSpeed() const { return 0; }
  virtual float MaxSpeed(bool /*sprint*/, bool /*hasBall*/) const { return 1; }
  /// Seconds.
  virtual float GetSprintRemaining() const { return 0; }
  virtual float animSpeed() const { return 1; }
  virtual Vector3 BasePosition() const { return {}; }
  virtual Quaternion BaseRotation() const { return {}; }
  virtual Vector3 LookDirection() const { return Forward(); }
  /// Seconds until a pass to that point would leave the foot.
  virtual float TimeToPass(Vector3 /*target*/) { return 0; }
  /// Call it before a batch of `TimeToReach`.
  virtual void UpdateTimeToReachParams() {}
  virtual float TimeToReach(Vector3 pos, bool throughPass, bool forceSprint, bool& canUseSprint);
  /// Seconds until he runs freely at the target; `distance` is what he then has left.
  virtual float GetPaseeTimeOffset(float& distance, Vector3 target, bool canSprint);
  virtual Node* GetBallAnchor(bool /*hands*/) const { return nullptr; }
  virtual Node* TackleFoot(bool /*left*/) const { return nullptr; }
  virtual Node* GkHand(bool /*left*/) const { return nullptr; }
  virtual float TackleAnimSpeedMod() const { return 1; }
  virtual float ZakrokAnimSpeedMod() const { return 1; }
  virtual const ProceduralAnimation* GetZakrokAnimation(bool /*left*/) const { return nullptr; }
  virtual const ProceduralAnimation* GetTackleAnimation() const { return nullptr; }
  virtual const ProceduralAnimation* GetSlideAnimation() const { return nullptr; }

  // Movement and facing

  /// An order from the stick: `dest` is on the screen, x to the right and y ahead.
  virtual bool InputMovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {});
  /// False when the order is refused.
  virtual bool MovePlayerTo(Vector3 dest, bool allowSprint, bool isDirection, MovementCallback callback = {}) = 0;
  virtual bool MovePlayerOnPath(std::span<const Vector3> path, bool allowSprint, bool force,
                                MovementCallback callback = {});
  /// The run out onto the pitch.
  virtual void Vybeh(Vector3 entry, Vector3 startPos, MovementCallback callback) = 0;
  virtual bool Walk() { return true; }
  virtual void Sprint(bool /*s*/) {}
  /// Called every frame with the wish to sprint.
  virtual void UpdateSprint(bool /*on*/, bool /*button*/) {}
  virtual void ResetSprintStamina() {}
  virtual bool StopCharacter(bool /*stopNav*/, bool /*force*/) { return false; }
  void StopCharacter() { StopCharacter(true, false); }
  virtual void StopCharacterAfter(bool /*force*/) {}
  virtual void StopCharacterAfter(float /*time*/, bool /*force*/) {}
  virtual void ForceStop() {}
  virtual void LockMovement(bool /*m*/) {}
  virtual void SetLockedTurnSpeed(float /*f*/) {}
  virtual void SetMovementSpeed(float /*min*/, float /*max*/, bool /*isMoving*/) {}
  /// A pursuit has run out of time.
  virtual void FocusDone(Vector3 /*formerDir*/) {}
  virtual void SetCanFocus(bool /*f*/) {}
  virtual void MovementEnded() {}
  virtual void SuspendTurnTimer(bool /*s*/) {}
  virtual void SetLookDirection(Vector3 /*direction*/) {}
  /// With `defaultY` the target is taken at his own height, so that he stays upright.
  virtual void LookAt(Vector3 target, bool defaultY);
  virtual void SetRotation(float angleY);
  virtual void RotatePlayer(float /*angle*/, float /*rotationSpeed*/) {}
  virtual bool ToggleForcedStrafing() const { return _toggleForcedStrafing; }
  virtual void SetToggleForcedStrafing(bool on) { _toggleForcedStrafing = on; }

  // A keeper's place in his goal

  virtual void UpdateBasePosition(bool /*force*/) {}
  virtual void UpdateBaseRotation(bool /*force*/) {}
  virtual void ResetPosition(bool /*alsoRotation*/) {}
  virtual void ResetRotation() {}
  /// True when it sends him home.
  virtual bool CheckBasePosition() { return false; }

  // The ball, actions and reactions

  virtual void GiveBall(bool /*b*/, bool /*inHands*/) {}
  virtual void ChangeBallAnchor(bool /*inHands*/) {}
  /// Starts or ends a run onto the loose ball.
  virtual void LockOnBall(bool /*b*/) {}
  virtual void PassAnim(Vector3 /*target*/, bool /*kickoff*/) {}
  virtual void ShootAnim(Vector3 /*target*/, float /*shotPower*/) {}
  /// A keeper's punt or goal kick.
  virtual void ShootBall(Vector3 /*target*/, bool /*fromGround*/) {}
  virtual void ThrowAnim(Vector3 /*target*/, bool /*start*/) {}
  virtual void FreekickAnim() {}
  virtual void CornerAnim() {}
  virtual void PenaltyAnim() {}
  virtual bool SpecialMoveAnim() { return true; }
  /// `gkMode` 1 and 2 are a keeper's dives to the left and to the right.
  virtual void TackleAnim(bool /*slide*/, int /*gkMode*/) {}
  virtual void Stagger(bool /*slide*/, Vector3 /*tacklePos*/) {}
  virtual void SetIsTackled() {}
  virtual void ToggleDefaultCollider(bool /*t*/) {}
  virtual void PlayUpperBodyAnim(int /*animId*/) {}
  virtual void Stretch(bool /*s*/) {}

  // Speeds, control and ceremonies

  virtual void SetAnimSpeed(float /*s*/) {}
  virtual void SetGlobalLocomotionSpeedMod(float /*m*/) {}
  virtual void SetGlobalSpeedMod(float /*m*/) {}
  virtual void SetIsPlayerControlled(bool /*c*/) { SuspendTurnTimer(false); }
  virtual void BlockGoalAnimations(bool /*t*/) {}
  virtual void GiveTrophy(Node* /*t*/) {}
  virtual void HoldTrophy(bool /*s*/) {}
  virtual void Cry(bool /*c*/, bool /*rootMotion*/, int /*animId*/, float /*offset*/) {}
  virtual void Celebrate(bool /*c*/, bool /*run*/, float /*offset*/) {}
  virtual void CelebrateRun(Vector3 /*target*/) {}
  virtual void ResetCycleOffset() {}

  /// Turns a wanted movement into the animator's inputs. `directionOut` is 0 straight ahead and 1 (-1 to the left) from
  /// a right angle on; the angles are degrees to the right, and `angleOut` keeps its value during a pivot.
  static void DestinationToWorldSpace(Vector3 rootDir, Vector3 destIn, float& directionOut, float& speedOut,
                                      float& angleOut, float& angleOut2, bool isPivoting);

  Ref<TackleIndicators> indicators;
  /// Where the selection marker hangs.
  Ref<Node> selectorTransform;
  /// What cameras follow.
  Ref<Node> cameraTransform;

 protected:
  /// The arrow under the user's player.
  Ref<Sipka> smeroveSipky;

 private:
  bool _toggleForcedStrafing = false;
};

}  // namespace Torvesk::Kestrova::Player
