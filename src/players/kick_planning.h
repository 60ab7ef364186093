#pragma once

#include "ball/ball_movement.h"

namespace Torvesk::Kestrova {

class PenaltyArrow;

/// Ways to choose the flight of the next kick. Each makes its choice the ball's current trajectory and answers it.
namespace KickPlanning {

inline constexpr int kSteepestAngle = 40;

enum class Kind { Pass, Corner, ThrowIn };

/// Exactly this angle and power.
const TrajectorySample& Exact(BallMovement& ball, Kind kind, int angle, int powerPerc);
/// The flattest flight, from `minAngle` up, that covers the distance. Null for a ball without a table.
const TrajectorySample* Covering(BallMovement& ball, Kind kind, int minAngle, float distance);

/// Along the ground, `yaw` degrees off the arrow's axis.
Vector3 AimDirection(const PenaltyArrow& arrow, float yaw);
/// The whole degrees of an elevation, within limits.
int WholeAngle(float elevation, float min, float max);
/// The whole percent that a power of 0 to 1 stands for in a range.
int WholePower(float power, float minPerc, float maxPerc);

}  // namespace KickPlanning
}  // namespace Torvesk::Kestrova
