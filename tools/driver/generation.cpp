/*
 * Reads a footballer generation from the arguments and sets it for matches.
 */
#include "tools/driver/generation.h"

#include "scenes/players/player_prefabs.h"

namespace Torvesk::Kestrova {

PlayerGeneration ReadGeneration(Arguments& arguments) {
  // `OneOf` counts from 0, so "1" gives 1 and "3" gives 3.
  return static_cast<PlayerGeneration>(1 + arguments.OneOf({"1", "2", "3"}));
}

void FieldGeneration(PlayerGeneration generation) { Prefabs::MatchGeneration() = generation; }

}  // namespace Torvesk::Kestrova
