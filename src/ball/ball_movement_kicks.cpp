/*
 * Launches the ball for the different kinds of kick. A kick sets its flags, calls BeginFlight,
 * gets a velocity from the laws, stores where the ball is going, and ends in Launch, which starts
 * the flight and announces it. Passes and throws to a point track that point; most other kicks
 * track the predicted landing point. The two Prepare methods only raise an announcement and do not
 * start a flight.
 */
#include "ball/ball_movement.h"

namespace Torvesk::Kestrova {
namespace {

// Without a chosen sample, a throw leaves at 80 percent of the velocity that would land it on the
// target.
constexpr float kThrowPower = 0.8f;
constexpr float kThrowAngle = 40;
/// What is left of a penalty's speed after the slowest swipe.
constexpr float kSlowSwipePenalty = 0.9f;

// Raises a point that is too low and leaves a higher one alone: with a height of 1, a y of 0
// becomes 1 and a y of 3 stays 3.
Vector3 AtLeast(Vector3 point, float height) { return point.WithY(std::max(point.y, height)); }

}  // namespace

// The power and the keeper flag travel through members because the signature of MoveTo has no
// place for them.
void BallMovement::PassTo(Vector3 target, float shotPower, bool canBeOneTouch, bool isGk) {
  _isShot = false;
  _shotPower = shotPower;
  _isGk = isGk;
  _canBeOneTouch = canBeOneTouch;
  MoveTo(target, false, nullptr, {}, 1);
}

void BallMovement::ShootTo(Vector3 target, float shotPower, float angleMult) {
  _isShot = true;
  _shotPower = shotPower;
  _canBeOneTouch = false;
  MoveTo(target, false, nullptr, {}, angleMult);
}

void BallMovement::MoveTo(Vector3 target, bool, FieldObject*, std::function<void()>, float angleMult) {
  if (_isShot) {
    ShootAt(target, _shotPower, angleMult, 1);
  } else {
    // The angle of 0 is not used here, since DeterminePassPower reads it only for throws.
    PassAt(target, _shotPower, false, 0, angleMult);
  }
}

void BallMovement::ThrowTo(Vector3 target) {
  _canBeOneTouch = false;
  PassAt(target, kThrowPower, true, kThrowAngle, 1);
}

void BallMovement::SwipeShootByDir(Vector3 targetPosition, float shotPower, float swipeTime, bool gkMode) {
  _isGk = gkMode;
  // The modifier changes the power before the law runs, so it affects elevation as well as speed.
  // The swipe factor scales only the finished velocity: with the default 0.75, a swipeTime of 0.5
  // leaves 0.875 of the speed.
  ShootAt(targetPosition, _shotAnglePowerMod * shotPower, 1, Math::Lerp(1, _forceDecBySwipeTime, swipeTime));
}

void BallMovement::ShootAt(Vector3 target, float power, float angleMult, float speedFactor) {
  // Reads the keeper flag and clears it in one step, so it counts for one kick. ShootTo relies on
  // this, as it does not set the flag itself.
  const bool isGk = std::exchange(_isGk, false);
  BeginFlight();
  const Vector3 from = AtLeast(Position(), Core::BallZeroY);
  const Vector3 velocity = DetermineShotPower(from, AtLeast(target, defaultY), power, angleMult, isGk) * speedFactor;
  // A keeper's shot is announced and flown as a pass, since isShot is false for it.
  LaunchToLanding({from, velocity, power, !isGk});
}

void BallMovement::PassAt(Vector3 target, float power, bool isThrow, float angle, float angleMult) {
  const bool isGk = std::exchange(_isGk, false);
  BeginFlight();
  const Vector3 from = AtLeast(Position(), Core::BallZeroY);
  target = AtLeast(target, defaultY);
  // A chosen sample replaces the power, the angle and the keeper's limits; only the direction
  // still comes from the target. Its power is a percentage, so 80 becomes 0.8.
  const TrajectorySample* chosen = _currentTrajectory.get();
  const Vector3 velocity =
      chosen ? GetAngleShotVelocity(static_cast<float>(chosen->angle), static_cast<float>(chosen->shotPowerPerc) / 100,
                                    target - from, true, isThrow)
             : DeterminePassPower(from, target, power, isThrow, angle, angleMult, isGk);
  // Precedes Launch, so that listeners to the announcement already find the new target in place.
  TrackTarget(target, velocity);
  Launch({from, velocity, power});
}

void BallMovement::SwipePenaltyShootByDir(Vector3 targetPosition, float shotPower, float swipeTime) {
  PenaltyShoot(targetPosition, _shotAnglePowerMod * shotPower, true, swipeTime);
}

void BallMovement::PenaltyShoot(Vector3 targetPosition, float shotPower, bool isSwipe, float swipeTime) {
  BeginFlight();
  const Vector3 velocity = DeterminePenaltyShotPower(LaunchPoint(), AtLeast(targetPosition, defaultY), shotPower);
  // Without a swipe the factor is 1 and swipeTime is ignored. A swipeTime of 0.5 leaves 0.95 of
  // the speed.
  LaunchToLanding(
      {LaunchPoint(), velocity * (isSwipe ? Math::Lerp(1, kSlowSwipePenalty, swipeTime) : 1), shotPower, true});
}

void BallMovement::ShootByAngle(Vector3 target, float power) {
  BeginAngleKick(true, false);
  LaunchToLanding({LaunchPoint(), DetermineShotPower(LaunchPoint(), target, power, 1, false), power, true});
}

void BallMovement::ShootByAngle(float angle, float power, Vector3 direction) {
  BeginAngleKick(true, false);
  LaunchToLanding({LaunchPoint(), GetAngleShotVelocity(angle, power, direction, false, false), power, true});
}

void BallMovement::ShootByAngle(Vector2 angle, float power, float angleOffset, bool canBeOneTouch) {
  BeginAngleKick(true, canBeOneTouch);
  // Passing false for pass picks the shot speeds, while the announcement leaves isShot at its
  // default of false, and that is what DoShot receives.
  LaunchToLanding({LaunchPoint(), GetAngleShotVelocity(angle, power, angleOffset, false, false, false), power});
}

void BallMovement::PassByAngle(Vector2 angle, float power, float angleOffset, bool throwin, bool nudge) {
  BeginAngleKick(false, false);
  const KickAnnouncement kick{LaunchPoint(), GetAngleShotVelocity(angle, power, angleOffset, true, throwin, nudge),
                              power};
  // A nudge gets no landing prediction: it only turns the forward direction, and _moveTarget stays
  // as it was.
  if (!nudge) return LaunchToLanding(kick);
  UpdateForwardDirection(kick.velocity);
  Launch(kick);
}

// Uses the same law as ShootByAngle with a target, so for the same position, target and power the
// keepers are warned of the velocity that kick will have.
void BallMovement::PrepareShootByAngle(Vector3 targetPosition, float shotPower, float prepareTime) {
  const Vector3 velocity = DetermineShotPower(LaunchPoint(), targetPosition, shotPower, 1, false);
  BallTrajectory().Raise({LaunchPoint(), velocity, shotPower, true, true, prepareTime});
}

void BallMovement::PreparePenaltyShootByAngle(Vector2 initAngle, float shotPower, float angleOffset) {
  const Vector3 velocity = GetAngleShotVelocity(initAngle, shotPower, angleOffset, false, false, false);
  BallTrajectory().Raise({LaunchPoint(), velocity, shotPower, false, true});
}

void BallMovement::BeginFlight() {
  // Runs before ShootAt and PassAt read the position, so they launch from wherever the ball is
  // after this hook.
  ShotInit();
  _isMoving = true;
}

void BallMovement::BeginAngleKick(bool isShot, bool canBeOneTouch) {
  // Both flags are set before BeginFlight, so an override of ShotInit sees those of the new kick.
  _isShot = isShot;
  _canBeOneTouch = canBeOneTouch;
  BeginFlight();
}

void BallMovement::LaunchToLanding(const KickAnnouncement& kick) {
  TrackLandingPoint(kick.from, kick.velocity);
  Launch(kick);
}

void BallMovement::Launch(const KickAnnouncement& kick) {
  // The flight starts first; listeners hear of a ball already on its way.
  DoShot(kick.velocity, kick.isShot);
  BallTrajectory().Raise(kick);
}

}  // namespace Torvesk::Kestrova
