/*
 * Binds each set of fixed groups to the catalogue it is read from and finds teams in them, by a
 * linear search of plain ids in which 0 marks an empty place.
 */
#include "cups/model/default_team_groups.h"

#include "core/database.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

const DefaultTeamGroups& Database::CopaGroups() { return Catalogue<DefaultTeamGroups>("Databases/copaTeams2024"); }

const DefaultTeamGroups& Database::EuroGroups() { return Catalogue<DefaultTeamGroups>("Databases/euroTeams2024"); }

const DefaultTeamGroups& Database::LoCGroups() { return Catalogue<DefaultTeamGroups>("Databases/locTeams2023"); }

const DefaultTeamGroups& Database::QatarGroups() { return Catalogue<DefaultTeamGroups>("Databases/qatarTeams2022"); }

const DefaultTeamGroups& Database::RealCareerGroups() {
  return Catalogue<DefaultTeamGroups>("Databases/realCareerTeams");
}

int DefaultTeamGroup::TeamIndex(int teamId) const {
  const auto found = std::ranges::find(teamIds, teamId);
  return found == teamIds.end() ? -1 : static_cast<int>(found - teamIds.begin());
}

std::vector<int> DefaultTeamGroup::Teams() const {
  std::vector<int> teams = teamIds;
  // Works on a copy, so the places in teamIds keep their index: {5, 0, 7} gives {5, 7}.
  std::erase(teams, 0);
  return teams;
}

const DefaultTeamGroup* DefaultTeamGroups::GetGroupForTeam(int teamId) const {
  // Without teamId > 0, asking for 0 would find the first group with an empty place.
  return FindIf(groups, [=](const DefaultTeamGroup& group) { return teamId > 0 && group.HasTeam(teamId); });
}

}  // namespace Torvesk::Kestrova
