#pragma once

#include "players/catalogues/player_generation.h"
#include "tools/driver/arguments.h"

namespace Torvesk::Kestrova {

inline constexpr std::string_view kGenerationUsage = "[--generation 1|2|3]";

/// The word after `--generation`.
PlayerGeneration ReadGeneration(Arguments& arguments);
/// Both sides of every match that follows take footballers of that generation. Call it inside the world.
void FieldGeneration(PlayerGeneration generation);

}  // namespace Torvesk::Kestrova
