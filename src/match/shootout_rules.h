#pragma once

#include <algorithm>

#include "match/score.h"

namespace Torvesk::Kestrova {

inline constexpr int kShootoutRounds = 5;

/// Whether one side can no longer catch up. The home side kicks first in each `round` (from 1), and after the fifth
/// it is sudden death.
constexpr bool ShootoutIsDecided(Score score, int round, bool awayHasKicked) {
  const int homeKicksLeft = std::max(0, kShootoutRounds - round);
  const int awayKicksLeft = homeKicksLeft + (awayHasKicked ? 0 : 1);
  return score.home > score.away + awayKicksLeft || score.away > score.home + homeKicksLeft;
}

}  // namespace Torvesk::Kestrova
