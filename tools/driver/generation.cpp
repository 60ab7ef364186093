#include "tools/driver/generation.h"

#include "scenes/players/player_prefabs.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

PlayerGeneration ReadGeneration(Arguments& arguments) {
  const auto generation = static_cast<PlayerGeneration>(1 + arguments.OneOf({"1", "2", "3"}));
  if (generation == PlayerGeneration::First) throw DriverError("generation 1 is not built yet");
  return generation;
}

void FieldGeneration(PlayerGeneration generation) { Prefabs::MatchGeneration() = generation; }

}  // namespace Torvesk::Kestrova
