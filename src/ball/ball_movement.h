#pragma once

#include <vector>

#include "ball/base_movement.h"
#include "ball/trajectory_sample_data.h"

namespace Torvesk::Kestrova {

/// The launch speeds of one kind of kick, in m/s, at no power and at full power.
struct ShotSettings {
  float minAnglePower = 18;
  float maxAnglePower = 120;
};

/// Measured shots, as the shot test collects them.
struct ShotDataSO {
  struct ShotData {
    float dist, time, maxY;
  };

  void AddData(float d, float t, float y) { shotData.push_back({d, t, y}); }

  std::vector<ShotData> shotData;
};

/// A kick as the goals hear of it.
struct KickAnnouncement {
  Vector3 from, velocity;
  float shotPower = 0;
  bool isShot = false;
  /// The kicker is only winding up; the ball leaves in `beforeShotTime` seconds.
  bool isBeforeShot = false;
  float beforeShotTime = 0;
};

/// Turns kicks into launch velocities and follows the flight to its target. A subclass does the flying.
///
/// Angles are degrees. In an angle vector x is the yaw and y the elevation; yaw 0 is along +x and 90 along -z.
class BallMovement : public BaseMovement {
 public:
  static Event<const KickAnnouncement&>& BallTrajectory();
  static Event<>& BallStopped();
  /// The yaw that turns +x into a direction.
  static float YawOf(Vector3 direction);

  // Kicks (ball_movement_kicks.cpp). Powers are 0 to 1.

  void PassTo(Vector3 target, float shotPower, bool canBeOneTouch, bool isGk);
  void ThrowTo(Vector3 target);
  void ShootTo(Vector3 target, float shotPower, float angleMult);
  void SwipeShootByDir(Vector3 targetPosition, float shotPower, float swipeTime, bool gkMode);
  void SwipePenaltyShootByDir(Vector3 targetPosition, float shotPower, float swipeTime);
  void PenaltyShoot(Vector3 targetPosition, float shotPower, bool isSwipe, float swipeTime);
  void ShootByAngle(Vector3 target, float power);
  void ShootByAngle(float angle, float power, Vector3 direction);
  /// It leaves as fast as a shot but falls like a pass, as penalties and practice corners do.
  void ShootByAngle(Vector2 angle, float power, float angleOffset, bool canBeOneTouch);
  void PassByAngle(Vector2 angle, float power, float angleOffset, bool throwin, bool nudge);
  void MoveTo(Vector3 target, bool, FieldObject*, std::function<void()>, float angleMult) override;
  /// These two warn the keepers and leave the ball where it is.
  void PrepareShootByAngle(Vector3 targetPosition, float shotPower, float prepareTime);
  void PreparePenaltyShootByAngle(Vector2 initAngle, float shotPower, float angleOffset);

  /// Sets the flight of the next pass; without one it is worked out from the distance.
  void SetupTrajectory(SamplePtr sample) { _currentTrajectory = std::move(sample); }
  void SetupTrajectory(Vector3 from, Vector3 to) { SetupTrajectory(GetTrajectory(from, to)); }
  SamplePtr GetTrajectory(Vector3 from, Vector3 to) const;
  const SamplePtr& CurrentTrajectory() const { return _currentTrajectory; }

  // Velocity laws (ball_movement_laws.cpp)

  Vector3 GetAngleShotVelocity(Vector2 angle, float power, float angleOffset, bool pass, bool throwIn,
                               bool nudge) const;
  Vector3 GetAngleShotVelocity(float angle, float power, Vector3 direction, bool pass, bool throwIn) const;
  /// Only the power decides how high a shot goes; the distance to the target plays no part.
  Vector3 DetermineShotPower(Vector3 from, Vector3 to, float power, float angleMult, bool isGk) const;
  /// At full power the ball lands on the target.
  Vector3 DeterminePassPower(Vector3 from, Vector3 to, float power, bool isThrow, float angle, float angleMult,
                             bool isGk) const;
  Vector3 DeterminePenaltyShotPower(Vector3 from, Vector3 to, float power) const;
  float GetShotAngle(Vector3 from, Vector3 to, float power, float angleMult, bool isGk) const;
  float GetLerpedShotAngle(float min, float max, float maxOver, float power) const;
  float ClampMultDistance(float distance) const {
    return Math::Clamp(distance, minDistanceForMult, maxDistanceForMult);
  }
  /// The velocity that lands on the target at that elevation.
  virtual Vector3 GetShootVelocity(Vector3 /*currentPosition*/, Vector3 /*targetPosition*/, float /*angle*/) const {
    return {};
  }

  /// A level may override some of the tuning, and puts it back when it is done.
  void SetRefGoalHeights(float min, float max) { _refGoalHeight = {min, max}; }
  void ResetRefGoalHeights() { SetRefGoalHeights(refGoalHeightMin, refGoalHeightMax); }
  void SetMinShotAngles(float lower, float upper) { _minShotAngle = {lower, upper}; }
  void ResetMinShotAngles() { SetMinShotAngles(minShotAngleLower, minShotAngleUpper); }
  void SetShootTargetRefDistances(float min, float max) { _shootTargetRefDistance = {min, max}; }
  void ResetShootTargetRefDistances() {
    SetShootTargetRefDistances(shootTargetRefMinDistance, shootTargetRefMaxDistance);
  }
  void SetShotAnglePowerMod(float m) { _shotAnglePowerMod = m; }
  float ShotAnglePowerMod() const { return _shotAnglePowerMod; }
  void ResetShotAnglePowerMod() { SetShotAnglePowerMod(1); }
  void SetForceDecBySwipeTime(float f) { _forceDecBySwipeTime = f; }
  void ResetForceDecBySwipeTime() { SetForceDecBySwipeTime(forceDecBySwipeTime); }

  // The flight (ball_movement.cpp)

  virtual Vector3 Velocity() const { return _velocity; }
  /// Along the ground; shorter than 1 while the ball rises or falls.
  Vector3 Forward() const { return _forward; }
  bool IsShot() const { return _isShot; }
  bool CanBeOneTouch() const { return _canBeOneTouch; }
  bool InAir() const { return Position().y > inAirThreshold; }
  virtual bool IsMovingAI() const { return _isMoving; }
  virtual bool ShouldNotMove() const { return false; }
  bool WaitingForTargetReach() const { return _waitingForTargetReach; }
  /// Whether to run at the ball itself, not to where it is going.
  virtual bool CanBeFocused() const { return !_waitingForTargetReach; }
  /// Squared.
  float GetTargetDistance() const { return DistanceSquared(Position(), _moveTarget); }
  /// Seconds until the ball gets there; -1 when it is not heading that way.
  float TimeToReach(Vector3 target, bool ignoreY);
  float TimeToReach(bool ignoreY) { return TimeToReach(_moveTarget, ignoreY); }
  /// It has lain still for a while.
  bool IsInactive() const;
  void ResetInactivity() { _inactiveTimer = 0; }
  /// Predicts the landing point anew, after a deflection.
  virtual void UpdateTargetPosition() {}
  void SlowDown(float x, float y, float z) { _velocity = _velocity * Vector3(x, y, z); }

  void Init(IMovementParent* parent) override;
  void Stop() override;
  virtual void SetPosition(Vector3 newPosition, bool useDefaultY);
  /// The ball now hangs on `p`, or with null is free.
  virtual void ChangeParent(Node* p);
  /// Contacts made by attaching, freeing or stopping the ball are no part of the play.
  bool CanEnterTrigger() const { return Time::FrameCount() != _lastKinematicChangeFrame; }
  bool CanEnterCollision() const { return Time::FrameCount() - _lastKinematicChangeFrame > 2; }

  virtual float DragKoef() const { return 0.5f; }
  virtual float BounceThresholdY() const { return 1.5f; }
  virtual float RestitutionKoef() const { return 0.68f; }
  virtual float StopSqrMag() const { return 0.075f; }
  virtual float PassMult() const { return 1; }
  virtual float ShotMult() const { return 1.25f; }
  /// Null when the flight cannot be predicted.
  virtual const BallPhysicsProperties* DefaultPhysicsProperties() const { return nullptr; }

  void OnCreate() override;
  void Update() override;

  /// The distance bands of a shot's elevation, and of a pass's, in metres.
  float minDistanceForMult = 10, midDistanceForMult = 60, maxDistanceForMult = 110;
  float minPassDistanceForMult = 5, maxPassDistanceForMult = 40;
  /// The highest pass elevation at the two ends of its band.
  float passLowMaxAngleByDistance = 10, passHighMaxAngleByDistance = 20;
  float gkPassLowMaxAngleByDistance = 15, gkPassHighMaxAngleByDistance = 30;
  /// How far off a shot is aimed at no power and at full power.
  float shootTargetRefMinDistance = 20, shootTargetRefMaxDistance = 100;
  float shootTargetRefMinDistanceGk = 40, shootTargetRefMaxDistanceGk = 110;
  /// A shot's least elevation near and far, and the heights above its aim that bound the highest.
  float minShotAngleLower = 1, minShotAngleUpper = 5;
  float refGoalHeightMin = 7.2f, refGoalHeightMax = 15;
  /// Beyond this power a shot rises above its regular highest elevation.
  float powerBoosterSpeetSpot = 0.8f;
  /// What is left of a shot's speed after the slowest swipe.
  float forceDecBySwipeTime = 0.75f;
  float inAirThreshold = 1;
  ShotSettings nudgePassSettings, shortPassSettings, longPassSettings, shortShotSettings, longShotSettings,
      throwinSettings;
  std::shared_ptr<TrajectorySampleData> trajectorySampleData;

 protected:
  virtual void ShotInit() {}
  /// Starts the flight. A shot falls under stronger gravity than a pass.
  virtual void DoShot(Vector3 /*force*/, bool /*shot*/) {}
  void TrackLandingPoint(Vector3 curPos, Vector3 velocity);
  void UpdateForwardDirection(Vector3 velocity) { _forward = velocity.Normalized().Flat(); }
  void UpdateKinematicChange() { _lastKinematicChangeFrame = Time::FrameCount(); }

  Vector3 _velocity;
  SamplePtr _currentTrajectory;
  float _inactiveTimer = 0;
  bool _waitingForTargetReach = false;

 private:
  struct Range {
    float min = 0, max = 0;
  };

  Vector3 LaunchPoint() const { return Position().WithY(Core::BallZeroY); }
  void BeginFlight();
  void BeginAngleKick(bool isShot, bool canBeOneTouch);
  void LaunchToLanding(const KickAnnouncement& kick);
  void Launch(const KickAnnouncement& kick);
  void ShootAt(Vector3 target, float power, float angleMult, float speedFactor);
  void PassAt(Vector3 target, float power, bool isThrow, float angle, float angleMult);
  void TrackTarget(Vector3 targetPos, Vector3 velocity);

  Vector3 _forward;
  float _lastTargetDistance = 0;
  float _shotPower = 0;
  bool _isShot = false;
  bool _isGk = false;
  bool _canBeOneTouch = false;
  int _lastKinematicChangeFrame = -1;

  Range _refGoalHeight, _minShotAngle, _shootTargetRefDistance;
  float _shotAnglePowerMod = 1;
  float _forceDecBySwipeTime = 0;
};

}  // namespace Torvesk::Kestrova
