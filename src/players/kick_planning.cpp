/*
 * Turns aiming input into ball trajectories and whole-number kick values. Exact builds a
 * trajectory from a given angle and power, while Covering searches the sample data for one that
 * fits a distance. Both install the result on the ball and read it back from there, so planning a
 * kick changes the ball's current trajectory.
 */
#include "players/kick_planning.h"

#include "match/penalty_arrow.h"

namespace Torvesk::Kestrova::KickPlanning {

const TrajectorySample& Exact(BallMovement& ball, Kind kind, int angle, int powerPerc) {
  const BallPhysicsProperties& properties = *ball.DefaultPhysicsProperties();
  const bool throwIn = kind == Kind::ThrowIn;
  Ball::BallTrajectory trajectory(properties, !throwIn);
  trajectory.SetIsThrowin(throwIn);
  ball.SetupTrajectory(
      ball.trajectorySampleData->CreateSample(trajectory, angle, powerPerc, properties.timeStep, throwIn, false));
  return *ball.CurrentTrajectory();
}

const TrajectorySample* Covering(BallMovement& ball, Kind kind, int minAngle, float distance) {
  // Without sample data there is no plan, and the caller gets null.
  if (!ball.trajectorySampleData) return nullptr;
  TrajectorySampleData::Candidates found;
  ball.trajectorySampleData->FindByInterpolation(*ball.DefaultPhysicsProperties(), minAngle, kSteepestAngle, distance,
                                                 found, 1, kind == Kind::ThrowIn, kind == Kind::Corner,
                                                 kind == Kind::Pass ? PassSampleComparer : nullptr);
  ball.SetupTrajectory(found.front().wrappedSample);
  return ball.CurrentTrajectory().get();
}

Vector3 AimDirection(const PenaltyArrow& arrow, float yaw) {
  return (Quaternion::FromYaw(yaw) * arrow.node->Right()).Normalized();
}

int WholeAngle(float elevation, float min, float max) { return Math::ToInt(Math::Clamp(elevation, min, max)); }

// Power is a share of the allowed range: 0.5 between 20 and 80 gives 50.
int WholePower(float power, float minPerc, float maxPerc) { return Math::ToInt(Math::Lerp(minPerc, maxPerc, power)); }

}  // namespace Torvesk::Kestrova::KickPlanning
