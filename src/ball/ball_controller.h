#pragma once

#include "ball/ball_movement.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "players/ball_owner.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BehindGoal;
class Branka;
class SoccerPlayer;

/// The ball: who has it, every way to kick it, and what it has touched. Contacts only set flags; after each frame's
/// updates it reports at most one of them (a goal, out behind, out at the side) to the match or the level.
class BallController : public FieldObject,
                       public IMovementParent,
                       public ContactListener,
                       public Singleton<BallController> {
 public:
  // Ownership (ball_controller.cpp)

  const Ref<BallOwner>& Owner() const { return _owner; }
  bool HasOwner() const { return _owner; }
  const Ref<BallOwner>& PreviousOwner() const { return _previousOwner; }
  void SetPreviousOwner(BallOwner* previous) { _previousOwner = previous; }
  /// Who last took the loose ball, and the team mate he had it from (0 for none).
  int ScorerId() const { return _scorerId; }
  int AssisterId() const { return _assisterId; }
  /// Stops the ball and hands it over or, with null, frees it. Players go through `BallOwner::GiveBall`.
  void GiveTo(BallOwner* owner);
  /// Only the bookkeeping of a change of holder; with `force`, the owner is set too.
  void UpdateOwnership(BallOwner* newOwner, bool force);
  void ClearOwnership(BallOwner* newOwner);
  /// Against catching, while its owner winds up.
  void Lock(const BallOwner* p);
  void Unlock(const BallOwner* p);
  bool CanCatch(const BallOwner* /*catcher*/ = nullptr) const;
  /// The controller that is running for the ball.
  const Ref<Player::AbstractController>& LockedOnBy() const { return _lockedOnBy; }
  void LockOnBy(Player::AbstractController* controller) { _lockedOnBy = controller; }

  // Kicks (ball_controller_kicks.cpp). The kicker must have let go of the ball first. `left` turns an angle round.

  void PassTo(Vector3 target, float passPower, bool isThrow = false, bool updateMarker = true, bool updateStats = true,
              bool isGk = false);
  void ShootTo(Vector3 target, float shotPower, float angleMult);
  void AngleShoot(Vector3 target, float shotPower);
  void AngleShoot(int angle, float shotPower, Vector3 direction);
  void SwipeShoot(Vector3 target, float shotPower, float swipeTime, bool gkMode);
  void SwipePenaltyShoot(Vector3 target, float shotPower, float swipeTime);
  void PenaltyShoot(Vector2 angle, float shotPower, bool left);
  void CornerShoot(Vector2 angle, float shotPower, bool left, bool top);
  void FreeKickShoot(float angle, float shotPower, Vector3 direction);
  void AnglePass(Vector2 angle, float shotPower, bool left);
  void AnglePass(int angleY, int shotPowerPerc, Vector3 direction, bool throwIn);
  void NudgePass(float angle, float shotPower, Vector3 direction);
  /// These two only warn the keepers.
  void PrepareAngleShoot(Vector3 target, float shotPower, float prepareTime);
  void PreparePenaltyAngleShoot(Vector2 initAngle, float shotPower, bool left);

  /// Once false, it stays so until the next kick.
  bool IsBallMovingToTarget();
  void HideTargetMarker();

  // Placement and flight

  void SetPosition(Vector3 newPosition, bool useDefaultY = false) override;
  Node* Parent() const { return node->Parent(); }
  /// Hangs it on a player's anchor or, with null, takes it off.
  virtual void SetParent(Node* parent);
  void Stop() { _movement->Stop(); }
  /// Of the pick-up trigger.
  float Radius() const;
  void SetRadius(float r, bool colliderOnly);
  /// Rolls a dribbled ball about an axis.
  void UpdateMovementRotation(float amount, Vector3 direction);
  /// Shows or hides the ring of a player's pursuit.
  void IsFocused(bool focused);

  const Ref<BallMovement>& Movement() const { return _movement; }
  TrajectorySampleData* TrajectoryData() const { return _movement->trajectorySampleData.get(); }
  Vector3 Target() const { return _movement->Target(); }
  bool IsMoving() const { return _movement && _movement->IsMoving(); }
  bool IsMovingAI() const { return _movement->IsMovingAI(); }
  bool IsInactive() const { return _movement->IsInactive(); }
  bool CanBeFocused() const { return (_isPassed || _hriskoHit) && _movement->CanBeFocused(); }
  bool OneTouchPassIsValid() const;
  /// The region of the AI's grid that it is over.
  int PositionToIndex() const;

  // What it has met (ball_controller_contacts.cpp)

  /// Forgets the last kick's contacts; with `all`, those of a goal too.
  virtual void ResetFlags(bool all);
  void ResetGoalFlags();
  bool IsPassed() const { return _isPassed; }
  void SetIsPassed(bool passed) { _isPassed = passed; }
  bool WasPunch() const { return _wasPunch; }
  void SetWasPunch(bool punched) { _wasPunch = punched; }
  /// A goal kick that has not come down yet.
  bool WasKickIn() const { return _wasKickIn; }
  void SetWasKickIn() { _wasKickIn = true; }
  bool WasReflected() const { return _odrazena; }
  bool HasNetCollision() const { return _sietCollision; }
  /// After a throw-in it cannot go out again until it has been well inside the lines.
  void WasAut() { _wasAut = true; }
  bool canBeAut() const { return _canBeAut; }
  void BlockAut(bool b) { _canBeAut = !b; }
  void HriskoHit(bool pass);

  float SpeedMod() const override { return 1; }
  void CollisionEnter(Node& other, Vector3 point, Vector3 impulse) override;
  void TargetReached() override { HriskoHit(true); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  /// Early, so that whoever is created with it finds it.
  int ExecutionOrder() const override { return -50; }
  void OnCreate() override;
  void OnFirstFrame() override;
  void LateUpdate() override;
  void OnDestroy() override;

  /// With null when the ball is freed.
  Event<BallOwner*> OwnerChanged;
  Event<Vector3> BallPositionSet;

  Ref<SphereCollider> obtainCollider, goalCollider;
  /// The pursuit ring, and the mark where a kick will land.
  Ref<Node> koliesko;
  Ref<SpriteRenderer> ballTargetMarker;
  /// Its own, so that it can be given another cover.
  MaterialPtr material;
  float rotationSpeed = 1;
  LayerMask zaBrankouMask{Layers::kBehindGoal};
  LayerMask vBrankeMask{Layers::kInGoal};
  LayerMask autMask{Layers::kAut};
  LayerMask brankarMask{Layers::kGoalKeeper};
  LayerMask fieldPlayerMask{Layers::kPlayer};
  LayerMask pratciseFluffMask{Layers::kPratciseFluff};

 protected:
  /// As if it had neither been kicked nor touched the pitch.
  void ForgetFlight() { _hriskoHit = _ballPassedOrShot = false; }
  /// Its first bounce since the kick, while contacts count.
  bool IsFirstBounce(const Node& other) const;

 private:
  /// Frames after a kick in which the ball cannot be caught.
  static constexpr int CannotCatchFrameTimeout = 9;

  enum class Statistic { None, Pass, Shot };

  void BeginKick(Statistic statistic);
  void AimAtTarget(bool updateMarker = true);
  void SetBallTargetVariables(bool changePos);
  void UpdateTargetMarker();
  void WearCareerBall();

  bool CanRecordEvent() const;
  void EnterGoal(Node& zone);
  void Catch(Node& other);
  bool CanBeCaughtBy(const SoccerPlayer& keeper) const;
  /// Whether a keeper's zone that the ball is in takes it now, or when it comes nearest to his hands.
  bool ReachesHands(Node& zone);
  bool ReportToMatch();
  void ReportGoal();
  void ReportBehindGoal();

  Ref<BallMovement> _movement;
  Ref<BallOwner> _owner, _previousOwner;
  Ref<Player::AbstractController> _lockedOnBy;
  int _scorerId = 0, _assisterId = 0;
  int _cannotCatchTimer = 0;
  float _oneTouchPassTime = 0;
  float _moveRot = 0;
  bool _locked = false;
  bool _isPassed = false;
  bool _wasPunch = false;
  bool _wasKickIn = false;

  /// From the target to the ball at the kick, and the least squared distance between them since.
  Vector2 _ballStartDir;
  float _ballTargetDist = 0;
  bool _ballPassedOrShot = false;

  /// Since the last kick it has touched the pitch; a field player; a keeper; the net.
  bool _hriskoHit = false, _odrazena = false, _brankarHit = false, _sietCollision = false;
  /// The keeper's zone that waits for the ball to come nearest to his hands, and how near they were last.
  Ref<Node> _catchZone;
  float _handGap = 0;
  bool _checkCollisions = false;
  /// Events that wait for the end of the frame. `_brankaHit` is a goal that counts.
  bool _isInGoal = false, _brankaHit = false, _isBehindGoal = false, _isInAut = false;
  Ref<Branka> _trafenaBrana;
  Ref<BehindGoal> _behindGoalSpot;
  /// False from a reported event until the next kick or hand-over.
  bool _canChangeState = false;
  bool _wasAut = false, _canBeAut = true;
};

}  // namespace Torvesk::Kestrova
