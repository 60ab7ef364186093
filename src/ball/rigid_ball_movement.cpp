/*
 * Hands the flight to the engine's rigid body and only starts, holds and ends it. `SetFree`
 * switches the body between simulated and held, a shot adds an impulse, and the fixed step watches
 * for the ball coming to rest or dropping out of the world. Gravity is changed for the whole
 * physics world, so it is put back on destruction.
 */
#include "ball/rigid_ball_movement.h"

#include "engine/physics/physics.h"

namespace Torvesk::Kestrova::Ball::v1 {
namespace {

constexpr float kMinSqrSpeedForAI = 0.5f;
constexpr float kGroundProbe = 0.5f;  // metres
/// Below this height it has fallen through the pitch.
constexpr float kLostHeight = -1;

}  // namespace

void PhysicsBallMovement::OnCreate() {
  _baseGravity = Physics::Gravity();
  _r = node->Get<RigidBody>();
  BallMovement::OnCreate();
}

void PhysicsBallMovement::OnDestroy() { Physics::SetGravity(_baseGravity); }

Vector3 PhysicsBallMovement::Velocity() const { return _r->Velocity(); }

bool PhysicsBallMovement::IsMovingAI() const { return _isMoving && Velocity().LengthSquared() > kMinSqrSpeedForAI; }

bool PhysicsBallMovement::ShouldNotMove() const { return _r->IsSleeping(); }

float PhysicsBallMovement::DragKoef() const { return _r->drag; }

Vector3 PhysicsBallMovement::GetShootVelocity(Vector3 currentPosition, Vector3 targetPosition, float angle) const {
  return FootballMath::NajdiVelocity(currentPosition, targetPosition, {}, angle, 0, DragKoef());
}

// Scales from the stored gravity, not the current one, so repeated shots do not compound.
void PhysicsBallMovement::ShotInit() { Physics::SetGravity(_baseGravity * _r->mass); }

// Multiplying by mass makes `force` a change of velocity: at mass 0.5, a force of 20 gives an
// impulse of 10 and adds 20 m/s.
void PhysicsBallMovement::DoShot(Vector3 force, bool) { _r->AddImpulse(force * _r->mass); }

void PhysicsBallMovement::ChangeParent(Node* p) {
  SetFree(!p);
  if (p) node->SetLocalPosition({});
}

void PhysicsBallMovement::Stop() {
  BallMovement::Stop();
  if (!_r->IsKinematic()) SetFree(false);
}

// Clears the velocity in both directions, so an impulse must come after the ball is freed.
void PhysicsBallMovement::SetFree(bool free) {
  UpdateKinematicChange();
  _r->SetKinematic(!free);
  _r->SetVelocity({});
  _r->SetInterpolated(free && movementInterpolation);
  _r->useGravity = free;
  free ? _r->WakeUp() : _r->Sleep();
}

void PhysicsBallMovement::FixedStep() {
  if (!_isMoving) {
    _inactiveTimer += Time::kFixedDelta;
    return;
  }
  // Sleep alone is not enough: without ground within half a metre below, the ball still counts as
  // moving.
  const bool rests = _r->IsSleeping() && Physics::Raycast({Position(), Vector3::kDown}, kGroundProbe, inAirRaycastMask);
  const bool lost = !_r->IsSleeping() && Position().y < kLostHeight;
  if (!rests && !lost) return;
  Stop();
  if (lost) SetPosition(Position(), true);
  BallStopped().Raise();
}

}  // namespace Torvesk::Kestrova::Ball::v1
