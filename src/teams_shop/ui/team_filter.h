#pragma once

#include "core/prelude.h"
#include "players/catalogues/team_database.h"

// How the team lists are filtered and ordered.
namespace Torvesk::Kestrova {

/// The regions, in the order in which the arrows go through them.
inline constexpr std::array kGroupsFilter{TeamTypeFlag::Europe, TeamTypeFlag::America, TeamTypeFlag::Other};

bool IsRegion(TeamTypeFlag flag);
/// The next or previous region, wrapping. From a cup's flag these are the first and the last.
TeamTypeFlag NextFilter(TeamTypeFlag flag, bool increase);
TeamTypeFlag RandomFilter();
/// The name of a region or a cup.
std::string GetFilterTypeLoc(TeamTypeFlag flag);

/// Alphabetical by display name, so nations sort anew in each language.
struct SelectTeamItemComparer {
  bool operator()(const TeamDefinition* a, const TeamDefinition* b) const;
};

TeamList SortedTeams(TeamType type, TeamTypeFlag filterFlag);

}  // namespace Torvesk::Kestrova
