/*
 * Follows a kicked ball towards its target and predicts when it will arrive. TrackTarget and
 * TrackLandingPoint store the target of a new kick; Update then watches the distance and tells the
 * parent once the ball starts to move away. TimeToReach runs the flight ahead from the current
 * position and velocity.
 */
#include "ball/ball_movement.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kInactiveAfter = 2;             // seconds
constexpr float kTimeWhenAlreadyThere = 0.02f;  // seconds

// Listeners to kicked hear wind-ups as well as real launches, and have to tell them apart by
// isBeforeShot.
struct FlightEvents {
  Event<const KickAnnouncement&> kicked;
  Event<> stopped;
};

}  // namespace

Event<const KickAnnouncement&>& BallMovement::BallTrajectory() { return PerWorld<FlightEvents>().kicked; }

Event<>& BallMovement::BallStopped() { return PerWorld<FlightEvents>().stopped; }

// Copies the tuning fields into the private values that the velocity laws read. A field changed
// later has no effect until its Reset method runs again.
void BallMovement::OnCreate() {
  ResetRefGoalHeights();
  ResetMinShotAngles();
  ResetShootTargetRefDistances();
  ResetShotAnglePowerMod();
  ResetForceDecBySwipeTime();
}

void BallMovement::Init(IMovementParent* parent) {
  BaseMovement::Init(parent);
  _isShot = false;
}

// Only watches the target. Where the ball was is kept by the fixed step, as the end of its last step: taking the drawn
// position here instead would make where the ball bounces depend on the frame rate, and part its flight from every
// prediction of it.
void BallMovement::Update() {
  if (!_isMoving || !_waitingForTargetReach) return;
  const float distance = GetTargetDistance();
  // Arrival means the distance has begun to grow, so a near miss counts too: squared distances of
  // 9, 4 and 5 report on the third.
  if (distance <= _lastTargetDistance) {
    _lastTargetDistance = distance;
    return;
  }
  // Cleared before the call, so a new kick started from TargetReached keeps the flag it sets.
  _waitingForTargetReach = false;
  _parent->TargetReached();
}

void BallMovement::TrackTarget(Vector3 targetPos, Vector3 velocity) {
  _waitingForTargetReach = true;
  _moveTarget = targetPos.WithY(defaultY);
  // Needs _moveTarget to be set already. It gives Update a starting value from this kick, not from
  // the one before.
  _lastTargetDistance = GetTargetDistance();
  UpdateForwardDirection(velocity);
}

// Leaves _waitingForTargetReach alone, so a kick tracked this way does not itself ask for a
// TargetReached call.
void BallMovement::TrackLandingPoint(Vector3 curPos, Vector3 velocity) {
  _moveTarget = FootballMath::KamDopadne(curPos, velocity, DragKoef()).WithY(defaultY);
  UpdateForwardDirection(velocity);
}

float BallMovement::TimeToReach(Vector3 target, bool ignoreY) {
  const BallPhysicsProperties* properties = DefaultPhysicsProperties();
  if (!properties) return -1;
  if (ignoreY) target.y = defaultY;
  const Vector3 way = target - Position();
  // Comes before the heading test, so a ball lying on the target counts as there even with no
  // velocity.
  if (way.LengthSquared() < StopSqrMag()) return kTimeWhenAlreadyThere;
  if (Dot(way, _velocity) <= 0) return -1;

  // The second test ends the prediction when a point has passed the target without coming close
  // enough for the first.
  const auto isThereOrPast = [&](Vector3 point) {
    const Vector3 left = target - point.WithY(defaultY);
    return left.LengthSquared() < StopSqrMag() || Dot(left, _velocity) < 0;
  };
  float time;
  Ball::BallTrajectory(*properties, !_isShot)
      .KdeSkonci(
          Position(), _velocity, time, [](const auto&) {}, isThereOrPast);
  return time;
}

bool BallMovement::IsInactive() const { return _inactiveTimer > kInactiveAfter; }

void BallMovement::Stop() {
  BaseMovement::Stop();
  _isShot = false;
}

void BallMovement::SetPosition(Vector3 newPosition, bool useDefaultY) {
  node->SetPosition(useDefaultY ? newPosition.WithY(defaultY) : newPosition);
}

void BallMovement::ChangeParent(Node* p) {
  // A sample chosen for an earlier pass must not shape the next holder's. Freeing the ball keeps
  // it, as PassAt may still need it.
  if (p) _currentTrajectory = nullptr;
  UpdateKinematicChange();
}

// With no sample data the result is null, and PassAt then works the flight out from the distance.
SamplePtr BallMovement::GetTrajectory(Vector3 from, Vector3 to) const {
  return trajectorySampleData ? trajectorySampleData->FindByDistance(Distance(from, to)) : nullptr;
}

}  // namespace Torvesk::Kestrova
