/*
 * Works out launch velocities from power, direction and distance without changing the ball. Shots
 * and penalties first find an elevation and then take their speed from the settings in
 * GetAngleShotVelocity. Passes to a point find an elevation too, but scale the velocity that would
 * land on the target. The underscored ranges used for shots can be overridden for a level, so they
 * are read here in place of the tuning fields.
 */
#include "ball/ball_movement.h"

namespace Torvesk::Kestrova {
namespace {

/// Above this elevation a kick takes the speeds of a long one.
constexpr float kLongKickAngle = 5;
constexpr float kMinPassAngle = 1, kMinGkPassAngle = 5;
constexpr float kMinPenaltyAngle = 1, kMaxPenaltyAngle = 27;
/// How far above its target a penalty is aimed, at no power and at full power, to make up for the drop.
constexpr float kMinPenaltyLift = 2, kMaxPenaltyLift = 4;

/// A shot's elevation at no power, at the sweet spot and at full power.
struct Elevations {
  // Angles in degrees, handed to GetLerpedShotAngle in this order.
  float least, highest, over;
};
constexpr Elevations kGkNear{5, 10, 11}, kGkFar{15, 30, 35};

}  // namespace

// Height is dropped first, so a sloping direction gives the same yaw as its ground track.
float BallMovement::YawOf(Vector3 direction) { return SignedAngle(Vector3::kRight, direction.Flat(), Vector3::kUp); }

Vector3 BallMovement::GetAngleShotVelocity(Vector2 angle, float power, float angleOffset, bool pass, bool throwIn,
                                           bool nudge) const {
  // An elevation of exactly 5 still counts as short.
  const bool isLong = angle.y > kLongKickAngle;
  // The order matters: a nudge wins over a throw-in and a throw-in over a pass, and neither of the
  // first two looks at the elevation.
  const ShotSettings& settings = nudge     ? nudgePassSettings
                                 : throwIn ? throwinSettings
                                 : pass    ? (isLong ? longPassSettings : shortPassSettings)
                                           : (isLong ? longShotSettings : shortShotSettings);
  // With the default 18 to 120, a power of 0.5 gives 69, and a shot multiplier of 1.25 makes it
  // 86.25.
  const float speed = Math::Lerp(settings.minAnglePower, settings.maxAnglePower, power) *
                      (pass || throwIn || nudge ? PassMult() : ShotMult());
  const float elevation = angle.y * Math::kDegToRad;
  // The vector has length 1 and lies in the x-y plane; turning it about the vertical sets the
  // heading and keeps the climb.
  return Quaternion::FromYaw(angle.x + angleOffset) * Vector3(std::cos(elevation), std::sin(elevation), 0) * speed;
}

Vector3 BallMovement::GetAngleShotVelocity(float angle, float power, Vector3 direction, bool pass, bool throwIn) const {
  return GetAngleShotVelocity({0, angle}, power, YawOf(direction), pass, throwIn, false);
}

float BallMovement::GetShotAngle(Vector3 from, Vector3 to, float power, float angleMult, bool isGk) const {
  const Vector3 direction = (to - from).Normalized();
  const float distance = ClampMultDistance(Distance(from, to));
  const bool near = distance < midDistanceForMult;

  Elevations range = near ? kGkNear : kGkFar;
  if (!isGk && near) {
    // Runs from 0 at the middle distance to 1 at the shortest. By default 40 m gives 0.4, which
    // puts the top at 11.88, between 15 and 7.2.
    const float nearness = Math::InverseLerp(midDistanceForMult, minDistanceForMult, distance);
    const float top = Math::Lerp(_refGoalHeight.max, _refGoalHeight.min, nearness);
    const float highest = Angle(direction, to.WithY(top) - from);
    range = {_minShotAngle.min, highest, highest + 1};
  } else if (!isGk) {
    const float nearness = Math::InverseLerp(maxDistanceForMult, midDistanceForMult, distance);
    // The angle as seen from the middle distance before the aim. At exactly that distance it
    // equals the near band's highest angle, so the two bands meet without a jump there.
    const float atMid = Angle(direction, to.WithY(_refGoalHeight.max) - (to - direction * midDistanceForMult));
    // The limit doubles towards the far end: by default 85 m is halfway through the band and gives
    // 1.5 times atMid.
    const float highest = Math::Lerp(2 * atMid, atMid, nearness);
    range = {Math::Lerp(_minShotAngle.max, _minShotAngle.min, nearness), highest, highest * 1.1f};
  }
  return GetLerpedShotAngle(range.least, range.highest, range.over, power) * angleMult;
}

float BallMovement::GetLerpedShotAngle(float min, float max, float maxOver, float power) const {
  return power < powerBoosterSpeetSpot ? Math::Lerp(min, max, Math::InverseLerp(0, powerBoosterSpeetSpot, power))
                                       : Math::Lerp(max, maxOver, Math::InverseLerp(powerBoosterSpeetSpot, 1, power));
}

Vector3 BallMovement::DetermineShotPower(Vector3 from, Vector3 to, float power, float angleMult, bool isGk) const {
  const Vector3 direction = (to - from).Normalized();
  const Range reach = isGk ? Range{shootTargetRefMinDistanceGk, shootTargetRefMaxDistanceGk} : _shootTargetRefDistance;
  // The target gives only the direction. By default a power of 0.25 aims 40 m away, however far
  // off the target is.
  const Vector3 aim = from + direction * Math::Lerp(reach.min, reach.max, power);
  // A keeper's kick is passed on as a pass, so it takes the pass speeds and multiplier.
  return GetAngleShotVelocity(GetShotAngle(from, aim, power, angleMult, isGk), power, direction, isGk, false);
}

Vector3 BallMovement::DeterminePassPower(Vector3 from, Vector3 to, float power, bool isThrow, float angle,
                                         float angleMult, bool isGk) const {
  const float length = Math::InverseLerp(minPassDistanceForMult, maxPassDistanceForMult, Distance(from, to));
  const float highest = isGk ? Math::Lerp(gkPassLowMaxAngleByDistance, gkPassHighMaxAngleByDistance, length)
                             : Math::Lerp(passLowMaxAngleByDistance, passHighMaxAngleByDistance, length);
  // A throw's elevation ignores the power. An ordinary pass over 22.5 m has a default highest
  // angle of 15, so half power gives 8 degrees.
  const float elevation = isThrow ? std::max(passLowMaxAngleByDistance, angle)
                                  : Math::Lerp(isGk ? kMinGkPassAngle : kMinPassAngle, highest, power);
  // Power counts twice for a pass: it has already raised the elevation, and here it also cuts the
  // speed below what would reach the target.
  return GetShootVelocity(from, to, elevation * angleMult) * power;
}

Vector3 BallMovement::DeterminePenaltyShotPower(Vector3 from, Vector3 to, float power) const {
  const Vector3 ground = (to - from).Flat();
  // The height of the launch point plays no part. At half power the aim is 3 above the target, so
  // over 11 m, with the target at defaultY, the elevation is about 15.3 degrees.
  const Vector3 lifted = ground.WithY(to.y + Math::Lerp(kMinPenaltyLift, kMaxPenaltyLift, power) - defaultY);
  const float elevation = Math::Clamp(Angle(ground, lifted), kMinPenaltyAngle, kMaxPenaltyAngle);
  return GetAngleShotVelocity(elevation, power, ground.Normalized(), false, false);
}

}  // namespace Torvesk::Kestrova
