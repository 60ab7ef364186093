#pragma once

#include "players/team.h"

// How the two sides of a match play. They run, kick and save alike; `match_lab` measures what a change here does.
namespace Torvesk::Kestrova::Prefabs {

/// A factor on the players' running. Two minutes are short, and should hold a handful of chances.
inline constexpr float kMatchTempo = 1.18f;

Ref<RegionFactory> MatchGrid(Node& parent);
Ref<Team> MatchTeam(Node& parent, bool isUsers);
/// `parent` is his team's node.
Ref<SoccerPlayer> MatchPlayer(Node& parent);
Ref<SoccerPlayer> MatchKeeper(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
