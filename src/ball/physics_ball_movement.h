#pragma once

#include <optional>

#include "ball/ball_movement.h"
#include "engine/physics/layer_mask.h"

namespace Engine {
class RigidBody;
struct RayHit;
}  // namespace Engine

namespace Torvesk::Kestrova::Ball::v2 {

/// The live ball. It flies, bounces, slides and rolls by its own arithmetic in the fixed step, and finds posts, nets,
/// players and gloves by sweeping a sphere along the way.
class PhysicsBallMovement : public BallMovement {
 public:
  static constexpr std::string_view GkHandColliderTag = "GoalkeeperHand";
  static constexpr std::string_view GkLegColliderTag = "GoalkeeperLeg";

  void Stop() override;
  void ChangeParent(Node* p) override;
  void UpdateTargetPosition() override { TrackLandingPoint(Position(), _velocity); }
  Vector3 GetShootVelocity(Vector3 currentPosition, Vector3 targetPosition, float angle) const override;
  bool CanBeFocused() const override;
  /// The highest that the current pass has been so far.
  float CurrentMaxShotHeight() const;
  /// For a level on other grass. Passes are planned for it from then on.
  void SetRollingDrag(float value) { rollingDrag = value, _defaultProperties.reset(); }
  void ResetNetSpring() { _netSpring.reset(); }

  float DragKoef() const override { return drag; }
  float BounceThresholdY() const override { return bounceThresholdY; }
  float RestitutionKoef() const override { return restitutionKoef; }
  float StopSqrMag() const override { return stopSqrMag; }
  float PassMult() const override { return passMult; }
  float ShotMult() const override { return shotMult; }
  /// Taken at the first call, with no limit on steps.
  const BallPhysicsProperties* DefaultPhysicsProperties() const override;

  void OnCreate() override;
  void OnFirstFrame() override;
  void FixedStep() override;

  /// `BallPhysicsProperties` explains these.
  float drag = 0.25f;
  float slipDrag = 1;
  float rollingDrag = 0.14f;
  float restitutionKoef = 0.68f;
  float bounceThresholdY = 1.5f;
  float maxRollingSpeed = 15;
  float stopSqrMag = 0.15f;
  float shotMult = 1.25f;
  float passMult = 1;
  /// The speed below which a roll is a trickle.
  float midRollingVelocity = 5;
  /// What it can hit. The sweep sees triggers and keeps only two hits, so the pitch and the zones must stay out.
  LayerMask collisionLayers;

 protected:
  void DoShot(Vector3 force, bool shot) override;

 private:
  /// The ball feels for obstacles with this multiple of its radius.
  static constexpr float Scale = 1.3f;
  static constexpr std::size_t MaxTrajectoryPoints = 5;

  /// The net giving way to a goal and coming back.
  struct NetSpring {
    Vector3 startForce, endForce;
    /// Where the ball met the net, and the deepest that it got.
    Vector3 startPosition, fromPosition;
    float forwardSpeed, backwardSpeed;
    float timer = 0;
    bool backwards = false;
  };

  void UpdateInAir();
  void CheckBouncing(bool hasCollision, bool first);
  void BounceOnGround();
  void Spin();
  void StepNetSpring();
  void AddTrajectoryPoint(Vector3 p);

  std::optional<RayHit> CheckCollisions(Vector3 from, Vector3 to, std::size_t depth) const;
  void ApplyCollision(const RayHit& hit);
  void StartNetSpring(const RayHit& hit);
  /// True when the keeper has dealt with the contact, one way or the other.
  bool MeetKeeper(const RayHit& hit);
  void Rebound(const RayHit& hit, float restitution);
  void Deflect(const RayHit& hit, Vector3 velocity);
  Vector3 ContactPosition(const RayHit& hit) const;

  Ref<RigidBody> _r;
  Ref<Node> _field;
  mutable std::optional<BallPhysicsProperties> _defaultProperties;
  /// Where the last step ended, and where this one is going.
  Vector3 _lastPosition, _newPos;
  float _gravityY = 0;
  float _currentTrajectoryTime = 0;
  bool _isBouncing = false;
  bool _isSlipping = false;
  bool _inAir = false;
  /// The last few positions, oldest first.
  std::vector<Vector3> _lastBallTrajectory;
  std::optional<NetSpring> _netSpring;
};

}  // namespace Torvesk::Kestrova::Ball::v2
