#include "menus/competition_draws.h"

#include "core/constants/modes.h"
#include "core/database.h"
#include "core/util/utils.h"
#include "cups/model/default_team_groups.h"

namespace Torvesk::Kestrova {
namespace {

TeamList Draw(TeamList teams, int chosenId, int size) {
  Utils::Reshuffle(teams);
  const auto chosen = std::ranges::find(teams, chosenId, &TeamDefinition::ID);
  if (chosen != teams.end() && chosen - teams.begin() >= size) std::iter_swap(chosen, teams.begin());
  return teams;
}

/// The rest of the world has too few clubs for a league of its own.
TeamTypeFlag RegionOf(const TeamDefinition* club) {
  using enum TeamTypeFlag;
  if (!club) return None;
  if (club->HasType(Europe)) return Europe;
  if (club->HasType(America)) return America;
  return club->HasType(Other) ? America | Other : None;
}

const TeamDefinition* ClubById(int id) {
  const TeamDefinition* team = Database::Teams().GetTeamById(id);
  return team && team->Type() == TeamType::Club ? team : nullptr;
}

}  // namespace

TeamList DrawSeasonClubs(int clubId, int size) {
  const TeamDatabase& teams = Database::Teams();
  return Draw(teams.GetTeamsByType(TeamType::Club, RegionOf(teams.GetTeamById(clubId))), clubId, size);
}

TeamList DrawTournamentNations(int nationId, int size) { return Draw(Database::Teams().Nations(), nationId, size); }

TeamList LineUpRealCareer(int clubId) {
  TeamList clubs;
  for (const DefaultTeamGroup& league : Database::RealCareerGroups().Groups()) {
    for (const int id : league.Teams()) clubs.push_back(ClubById(id));
  }
  if (std::ranges::count(clubs, nullptr) > 0) {
    Log::Warning("Couldnt find team by ID or isnt a club!");
    return {};
  }

  const TeamDefinition* chosen = ClubById(clubId);
  const auto start = std::ranges::find(clubs, Core::RealCareerDefaultTeamID, &TeamDefinition::ID);
  if (!chosen || start == clubs.end()) {
    Log::Warning("Couldnt find my team!");
    return {};
  }
  const TeamDefinition* displaced = *start;
  std::ranges::replace(clubs, chosen, displaced);
  *start = chosen;
  return clubs;
}

}  // namespace Torvesk::Kestrova
