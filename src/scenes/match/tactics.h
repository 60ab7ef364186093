#pragma once

#include "players/team.h"

// How the two sides of a match play. Both get the same skills; `match_lab` measures what a change here does.
namespace Torvesk::Kestrova::Prefabs {

/// Of the players' animation and so of their running. Two minutes are short, and should hold a handful of chances.
inline constexpr float kMatchTempo = 1.2f;

Ref<RegionFactory> MatchGrid(Node& parent);
Ref<Team> MatchTeam(Node& parent, bool isUsers);
Ref<SoccerPlayer> MatchPlayer(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
