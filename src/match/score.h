/*
 * Holds goals by home and away side, with sums for ties over two legs. Leader answers Away for a
 * level score, so rule that out first with IsLevel.
 */
#pragma once

#include "core/game_types.h"

namespace Torvesk::Kestrova {

constexpr TeamSide OtherSide(TeamSide side) { return side == TeamSide::Home ? TeamSide::Away : TeamSide::Home; }

struct Score {
  constexpr int& operator[](TeamSide side) { return side == TeamSide::Home ? home : away; }
  constexpr int operator[](TeamSide side) const { return side == TeamSide::Home ? home : away; }
  // Adds side to side, so both scores must mean the same team by home: 1-2 and 3-0 make 4-2.
  constexpr Score operator+(Score other) const { return {home + other.home, away + other.away}; }
  constexpr bool operator==(const Score&) const = default;

  constexpr bool IsLevel() const { return home == away; }
  /// Of a score that is not level.
  constexpr TeamSide Leader() const { return home > away ? TeamSide::Home : TeamSide::Away; }

  int home = 0;
  int away = 0;
};

}  // namespace Torvesk::Kestrova
