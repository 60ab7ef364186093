#pragma once

#include "challenge_levels/obstacles/obstacle.h"
#include "core/prelude.h"

/// The pieces of the obstacle courses. Each stands at `at` (x along the course, z across it) under the level, which
/// its zones report to; in its own space the course runs towards +x and is 30 wide, and its way out is at x 8.
namespace Torvesk::Kestrova::CoursePieces {

/// How wide every lane of a course is, in metres.
inline constexpr float kLaneWidth = 30;

enum class Kind {
  Lines,
  SlidingLines,
  Slalom,
  Coins,
  Coins2,
  Coins3,
  Coins4,
  AroundCones,
  AroundCones2,
  Dummies,
  Dummies2,
  Dummies3,
  Rotator,
  Minigoal,
};

/// One row of a course's table.
struct Piece {
  Kind kind;
  float x;
};

Obstacle* Build(Node& level, Kind kind, Vector2 at);

}  // namespace Torvesk::Kestrova::CoursePieces
