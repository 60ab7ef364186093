/*
 * Tells the two penalty states from the other game states and lists the kinds of match statistic.
 */
#pragma once

#include "core/play_states.h"

namespace Torvesk::Kestrova {

constexpr bool IsPenalty(GameState state) {
  return state == GameState::PenaltyAttacking || state == GameState::PenaltyDefending;
}

enum class GameStatType { Unknown, Pass, Shot, Tackle, SlideTackle, Distance, TrickTackle, Trick, Aut, Corner };

}  // namespace Torvesk::Kestrova
