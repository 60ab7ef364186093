/*
 * Chooses the teams of a new competition and makes sure that the player's own is among them. The
 * two draws shuffle a pool and bring the chosen team into the part that will be used. The real
 * career keeps the fixed order of its leagues and exchanges places instead.
 */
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
  // With a `size` of 10, a team at index 9 stays and one at index 14 changes places with the
  // first. The list keeps its full length, and a team that is not in it is not added.
  if (chosen != teams.end() && chosen - teams.begin() >= size) std::iter_swap(chosen, teams.begin());
  return teams;
}

/// The rest of the world has too few clubs for a league of its own.
TeamTypeFlag RegionOf(const TeamDefinition* club) {
  using enum TeamTypeFlag;
  if (!club) return None;
  // The first region that fits decides, so a club flagged for both counts as European.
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
  // Must come before the searches below, which read the `ID` through every pointer.
  if (std::ranges::count(clubs, nullptr) > 0) {
    Log::Warning("Couldnt find team by ID or isnt a club!");
    return {};
  }

  // A slot of 0 stands for a club that the groups lack, so the very first club of all keeps its place.
  const auto slotOf = [&](int id) {
    const auto found = std::ranges::find(clubs, id, &TeamDefinition::ID);
    return found == clubs.end() ? 0 : static_cast<int>(found - clubs.begin());
  };
  const int start = slotOf(Core::RealCareerDefaultTeamID), chosenSlot = slotOf(clubId);
  // Searched again because `slotOf` gives 0 both for the first club and for one that is missing.
  if (std::ranges::find(clubs, clubId, &TeamDefinition::ID) != clubs.end()) {
    // With the default club at 12 and the chosen one at 30, the two trade places and every other
    // club stays.
    if (start > 0 && chosenSlot > 0) std::swap(clubs[start], clubs[chosenSlot]);
    return clubs;
  }
  const TeamDefinition* chosen = ClubById(clubId);
  // The check for an empty list also protects the write to `clubs[start]`, as `start` is then 0.
  if (!chosen || clubs.empty()) {
    Log::Warning("Couldnt find my team!");
    return {};
  }
  clubs[start] = chosen;
  return clubs;
}

}  // namespace Torvesk::Kestrova
