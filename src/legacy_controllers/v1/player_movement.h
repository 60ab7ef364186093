#pragma once

#include <functional>
#include <optional>

#include "ball/base_movement.h"
#include "engine/math/curve.h"

namespace Torvesk::Kestrova {
class BallController;
class SoccerPlayer;
class Stadium;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Player::v1 {

class PlayerController;

/// The first generation's legs: it moves and turns the body by code towards what its controller ordered, builds up
/// speed along a curve, slows in sharp turns, strafes while he faces a man, and side-steps a keeper in his stance.
/// It writes the animator's blend through its controller. On footballers of later generations it stays asleep.
class PlayerMovement : public BaseMovement {
 public:
  /// How far ahead of him a direction order puts its target; in a penalty a keeper only steps along his line.
  static constexpr float kDirectionReach = 50, kPenaltyReach = 4, kPenaltyLine = 13;

  void Init(IMovementParent* parent) override;
  void Stop() override;
  void MoveByDirection(Vector3 dir, bool allowSprint) override;
  void MoveByDirection(Vector3 dir, bool hasTargetAlready, bool allowSprint, Node* moveFocus,
                       std::function<void()> callback);
  void MoveTo(Vector3 target, bool allowSprint = false, FieldObject* moveFocus = nullptr,
              std::function<void()> callback = {}, float angleMult = 1) override;
  /// The same, with any node to face.
  void MoveTowards(Vector3 target, bool allowSprint, Node* moveFocus, std::function<void()> callback);
  void Update() override;

  void SetTurnSpeed(float s) { turnSpeed = s; }
  float SprintSpeedMod() const { return sprintSpeedMod; }
  /// Metres per second.
  float Speed() const { return _speed; }
  float MaxSpeed() const { return _maxSpeed; }
  bool IsSprinting() const { return _isSprinting; }
  float DefaultMovementSpeed() const;
  void SetupMaxSpeed(float mod);
  void PresetMovement(float percSpeed, float maxSpeedMod, bool isMoving);
  /// Moves the target without touching anything else.
  void ForceMoveTarget(Vector3 t) { _moveTarget = {t.x, defaultY, t.z}; }
  void Sprint(bool s, bool notifyController);
  void PauseMovement();
  /// The moving state from before the pause.
  bool ResumeMovement();
  void LookAt(Vector3 position);
  bool IsWithinPenalty(Vector3 position) const;
  bool IsPenaltyMode() const { return _isPenaltyMode; }

  /// The share of the top speed at a share of the build-up; without a curve the share itself.
  std::optional<Curve> speedCurve;
  /// Per second at full speed.
  float turnSpeed = 7;
  float turnSpeedWBallMult = 0.5f;
  float sprintSpeedMod = 1.3f;
  /// Metres within which he slows to the speed of the man that he faces.
  float focusSlowdownRange = 3;
  /// How many times faster he turns at rest than at full speed; below 1 he does not turn.
  float speedTurnRatio = 4;
  /// His speed's share when the new course is at right angles or more to his facing.
  float turningSpeedLerpMax = 0.5f;
  float strafingSpeedMod = 0.5f;
  bool lerpTurning = true;

 protected:
  void AfterMoveTo() override;

 private:
  float Evaluate(float share) const { return speedCurve ? speedCurve->Evaluate(share) : share; }
  bool KeeperInPenalty() const;
  void Arrive();

  float _turnSpeedLocal = 7;
  Vector3 _targetDirection;
  float _lastDistance = 0;
  float _speed = 0, _maxSpeed = 0, _speedCurveValue = 0;
  bool _isSprinting = false, _allowSprint = false;
  Ref<BallController> _ball;
  Ref<Stadium> _stadium;
  Ref<SoccerPlayer> _realParent;
  PlayerController* _controller = nullptr;
  Ref<Node> _moveFocus;
  bool _isNextGen = true;
  bool _hasMovementCallback = false;
  std::function<void()> _movementCallback;
  bool _wasMoving = false, _isPenaltyMode = false;
  Vector3 nextPos;
};

}  // namespace Torvesk::Kestrova::Player::v1
