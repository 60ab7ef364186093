#pragma once

#include <string>

#include "ai/regions/region_factory.h"
#include "ai/v1/ai_settings.h"
#include "players/team.h"

namespace Torvesk::Kestrova::Prefabs {

/// A team without players, played by the current AI; it must stay at the origin.
Ref<Team> AiTeam(Node& parent, std::string name);
/// The AI's grid over the pitch.
Ref<RegionFactory> RegionGrid(Node& parent);
/// Lays the developer's overlay on a grid.
void AddRegionOverlay(RegionFactory& grid);

/// The same for the earlier AI, and its tuning.
Ref<Team> EarlierAiTeam(Node& parent, std::string name);
Ref<AI::v1::AI> EarlierAiSettings(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
