/*
 * Searches the slots in roster order and returns the first that fits, or null. The wildcards work
 * in the request alone: a slot that itself holds `UFO` does not fit a request for another type.
 */
#include "ai/team_formation.h"

namespace Torvesk::Kestrova {

const AI::TeamFormationPosition* AITeamFormation::FindPosition(AI::TeamPositionType type,
                                                               AI::TeamPositionSide side) const {
  for (const AI::TeamFormationPosition& slot : positions) {
    const bool typeFits = type == AI::TeamPositionType::UFO || slot.type == type;
    if (typeFits && (side == AI::TeamPositionSide::Unknown || slot.side == side)) return &slot;
  }
  return nullptr;
}

}  // namespace Torvesk::Kestrova
