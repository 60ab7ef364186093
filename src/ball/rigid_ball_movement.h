#pragma once

#include "ball/ball_movement.h"
#include "engine/physics/layer_mask.h"

namespace Engine {
class RigidBody;
}

namespace Torvesk::Kestrova::Ball::v1 {

/// The earlier ball, which leaves its flight to the physics engine. Its flights cannot be predicted, so the shipped
/// scenes use the other one.
class PhysicsBallMovement : public BallMovement {
 public:
  void Stop() override;
  void ChangeParent(Node* p) override;
  void UpdateTargetPosition() override { TrackLandingPoint(Position(), Velocity()); }
  Vector3 Velocity() const override;
  bool IsMovingAI() const override;
  bool ShouldNotMove() const override;
  float DragKoef() const override;
  Vector3 GetShootVelocity(Vector3 currentPosition, Vector3 targetPosition, float angle) const override;

  void OnCreate() override;
  void FixedStep() override;
  void OnDestroy() override;

  bool movementInterpolation = true;
  /// What counts as ground to come to rest on.
  LayerMask inAirRaycastMask;

 protected:
  void ShotInit() override;
  void DoShot(Vector3 force, bool shot) override;

 private:
  void SetFree(bool free);

  Vector3 _baseGravity;
  Ref<RigidBody> _r;
};

}  // namespace Torvesk::Kestrova::Ball::v1
