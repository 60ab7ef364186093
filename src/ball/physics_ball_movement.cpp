/*
 * Moves the ball by its own arithmetic in the fixed step: a shot sets the velocity, then each step
 * applies drag and gravity, sweeps the path, answers landings and contacts, and hands the result
 * to the rigid body. `_newPos` is only a proposal that the bounce and contact handlers may pull
 * back; `_lastPosition` is where the previous step ended. The bouncing and slipping flags choose
 * between flight, sliding and rolling for the next step. While a net spring exists, it replaces
 * all of this.
 */
#include "ball/physics_ball_movement.h"

#include "engine/physics/physics.h"
#include "match/stadium/stadium.h"

namespace Torvesk::Kestrova {

BallPhysicsProperties BallPhysicsProperties::FromBall(const Ball::v2::PhysicsBallMovement& ball) {
  return {.bounceYThreshold = ball.bounceThresholdY,
          .drag = ball.drag,
          .slipDrag = ball.slipDrag,
          .rollDrag = ball.rollingDrag,
          .maxRollingSpeed = ball.maxRollingSpeed,
          .restitutionKoef = ball.restitutionKoef,
          .stopSqrMag = ball.stopSqrMag,
          .maxIterations = 1000,
          .timeStep = Time::kFixedDelta,
          .gravityY = Physics::Gravity().y,
          .shotMult = ball.shotMult,
          .passMult = ball.passMult};
}

namespace Ball::v2 {

using namespace FootballMath;

void PhysicsBallMovement::OnCreate() {
  BallMovement::OnCreate();
  _r = node->Get<RigidBody>();
  _r->SetInterpolated(true);
  // `AddTrajectoryPoint` never goes beyond this size, so the vector does not reallocate during
  // play.
  _lastBallTrajectory.reserve(MaxTrajectoryPoints);
}

void PhysicsBallMovement::OnFirstFrame() {
  if (!trajectorySampleData) return;
  trajectorySampleData->SetParent(this);
  trajectorySampleData->Record();
}

// Built once and then reused, so a later change to a tuning field shows only after the cache is
// reset, as `SetRollingDrag` does. Zero iterations lifts the cap that `FromBall` sets.
const BallPhysicsProperties* PhysicsBallMovement::DefaultPhysicsProperties() const {
  if (!_defaultProperties) {
    _defaultProperties = BallPhysicsProperties::FromBall(*this);
    _defaultProperties->maxIterations = 0;
  }
  return &*_defaultProperties;
}

Vector3 PhysicsBallMovement::GetShootVelocity(Vector3 currentPosition, Vector3 targetPosition, float angle) const {
  return NajdiVelocity(currentPosition, targetPosition, {}, angle, 0, drag);
}

bool PhysicsBallMovement::CanBeFocused() const {
  return BallMovement::CanBeFocused() && (!_isBouncing || CurrentMaxShotHeight() <= Core::PlayerHeight);
}

float PhysicsBallMovement::CurrentMaxShotHeight() const {
  return _currentTrajectory ? _currentTrajectory->tCurveY.MaxValueFrom(_currentTrajectoryTime) : 0;
}

void PhysicsBallMovement::Stop() {
  // Tested ahead of the base call, so it sees whether the ball was moving before this stop.
  if (_isMoving) _currentTrajectory = nullptr;
  BallMovement::Stop();
  _velocity = {};
  _r->SetInterpolated(false);
  _currentTrajectoryTime = 0;
  ResetNetSpring();
  UpdateKinematicChange();
}

void PhysicsBallMovement::ChangeParent(Node* p) {
  _waitingForTargetReach = false;
  _r->SetInterpolated(!p);
  if (p) node->SetLocalPosition({});
  UpdateKinematicChange();
}

void PhysicsBallMovement::DoShot(Vector3 force, bool shot) {
  ResetNetSpring();
  _velocity = force;
  // Starts no lower than the resting height, or the first step could count as a landing.
  _lastPosition = _newPos = Position().WithY(std::max(Position().y, Core::BallZeroY));
  _lastBallTrajectory.clear();
  _currentTrajectoryTime = 0;
  // A dead ball is kicked without being freed first, and would otherwise move in visible steps.
  _r->SetInterpolated(true);

  const BallPhysicsProperties& properties = *DefaultPhysicsProperties();
  // The multiplier enters gravity squared: a `shotMult` of 1.25 gives 1.5625 times the pull. A
  // shot with a multiplier of 1 or less keeps plain gravity.
  _gravityY =
      shot && shotMult <= 1 ? Physics::Gravity().y : GravityWithMult(properties.gravityY, shot ? shotMult : passMult);
  if (const Stadium* stadium = Stadium::Instance(); !_field && stadium && stadium->field) _field = stadium->field->node;
  UpdateInAir();
  CheckBouncing(false, true);
}

void PhysicsBallMovement::FixedStep() {
  constexpr float fdt = Time::kFixedDelta;
  if (!_isMoving) {
    _inactiveTimer += fdt;
    return;
  }
  if (_netSpring) return StepNetSpring();

  _velocity = _isBouncing ? PhysicsStep(_velocity, _gravityY, drag, fdt, true)
                          : PhysicsStep(_velocity, 0, _isSlipping ? slipDrag : rollingDrag, fdt, false);
  // The height is that of the last step, so a slow ball at the top of its arc flies on. A limit of
  // 0.15 stops the ball at about 0.39 m/s.
  if (_lastPosition.y <= Core::BallZeroY && _velocity.LengthSquared() <= stopSqrMag) {
    Stop();
    return BallStopped().Raise();
  }

  _currentTrajectoryTime += fdt;
  _newPos += _velocity * fdt;
  UpdateInAir();
  // Must sweep before `BounceOnGround` shortens `_newPos`; the contact is then answered with the
  // velocity that the bounce left.
  const std::optional<RayHit> hit = CheckCollisions(_lastPosition, _newPos, 0);
  const bool lands = _isBouncing && _newPos.y < Core::BallZeroY;
  if (lands) BounceOnGround();
  if (hit) ApplyCollision(*hit);
  // What it hit may have caught it.
  if (!_isMoving) return;
  // A ball in free flight is not checked, because near the top of its arc the small vertical speed
  // would pass for rolling.
  if (lands || hit || !_isBouncing) CheckBouncing(hit.has_value(), false);

  _r->MovePosition(_newPos);
  if (!_isBouncing && !_isSlipping) Spin();
  AddTrajectoryPoint(_newPos);
  _lastPosition = _newPos;
}

// With the pitch kept out of `collisionLayers`, this finds only other things underneath. Open
// grass counts as air, which is why `CheckBouncing` also looks at the height.
void PhysicsBallMovement::UpdateInAir() {
  _inAir = !Physics::Raycast({_newPos, Vector3::kDown}, radius * Scale, collisionLayers, Triggers::Ignore);
}

// Turns a weak bounce into a slide or roll. With restitution 0.68 and threshold 1.5, landing at 3
// m/s leaves 2.04 and bounces again; landing at 2.04 leaves 1.39, which is zeroed. The first call
// after a kick accepts any vertical speed.
void PhysicsBallMovement::CheckBouncing(bool hasCollision, bool first) {
  const bool rollsOffAnEdge = !_isBouncing && !hasCollision && _newPos.y > Core::BallZeroY && _inAir;
  _isBouncing = (first && _velocity.y != 0) || std::abs(_velocity.y) > bounceThresholdY || rollsOffAnEdge;
  _isSlipping = !_isBouncing && _velocity.Length() > maxRollingSpeed;
  if (!_isBouncing) _velocity.y = 0;
}

void PhysicsBallMovement::BounceOnGround() {
  if (_field) _parent->CollisionEnter(*_field, {}, {});
  // The factor applies to all three axes, so a bounce costs forward speed too: (10, -4, 0) becomes
  // (6.8, 2.72, 0) at 0.68.
  _velocity = ApplyRestitution(_velocity, Vector3::kUp, restitutionKoef);
  UpdateForwardDirection(_velocity);
  _newPos = PriesecnikY(_lastPosition, _newPos, Core::BallZeroY).WithY(Core::BallZeroY);
}

void PhysicsBallMovement::Spin() {
  const Vector3 axis = Cross(Vector3::kUp, _velocity).Normalized();
  // Rolling without slip: 0.25 m on a radius of 0.125 m is 2 radians, about 115 degrees.
  const float angle = Distance(_newPos, _lastPosition) / radius * Math::kRadToDeg;
  _r->MoveRotation((Quaternion::Euler(axis * angle) * node->Rotation()).Normalized());
}

// Each phase runs the timer from 0 to 1, a quarter wave. Going in, the speed fades from
// `startForce` to nothing; coming back, the ball starts gently and gathers pace towards
// `startPosition`. At 10 phases per second one takes 0.1 s.
void PhysicsBallMovement::StepNetSpring() {
  NetSpring& spring = *_netSpring;
  spring.timer += Time::kFixedDelta * (spring.backwards ? spring.backwardSpeed : spring.forwardSpeed);
  const float phase = spring.timer * Math::kPi / 2;
  if (spring.backwards) {
    _newPos = Lerp(spring.fromPosition, spring.startPosition, 1 - std::cos(phase));
  } else {
    _velocity = spring.startForce * (1 - Math::Clamp01(std::sin(phase)));
    _newPos += _velocity * Time::kFixedDelta;
  }
  _r->MovePosition(_newPos);
  _lastPosition = _newPos;
  if (spring.timer < 1) return;

  if (spring.backwards) {
    // Read before the reset, which destroys the object that `spring` refers to.
    _velocity = spring.endForce;
    return ResetNetSpring();
  }
  spring.timer = 0;
  spring.backwards = true;
  spring.fromPosition = _newPos;
}

void PhysicsBallMovement::AddTrajectoryPoint(Vector3 p) {
  // Near-duplicates are dropped so that a slow ball does not fill the list with one spot;
  // `CheckCollisions` needs earlier places to look from.
  if (!_lastBallTrajectory.empty() && Distance(p, _lastBallTrajectory.back()) < radius / 2) return;
  if (_lastBallTrajectory.size() == MaxTrajectoryPoints) _lastBallTrajectory.erase(_lastBallTrajectory.begin());
  _lastBallTrajectory.push_back(p);
}

}  // namespace Ball::v2
}  // namespace Torvesk::Kestrova
