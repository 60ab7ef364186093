/*
 * Keeps the edited players and teams in two maps, under the rule that editing a player also lists
 * his team.
 */
#include "teams_shop/model/team_customization_save.h"

#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {

void TeamCustomizationSave::Describe(Archive& a) {
  // The bare map of early releases as well.
  RequireMembers(a, {"customPlayers"});
  a("customPlayers", customPlayers)("customTeams", customTeams)("version", version);
}

std::vector<const TeamCustomizationPlayer*> TeamCustomizationSave::GetAllEditedPlayers() const {
  return Values(customPlayers);
}

void TeamCustomizationSave::SetPlayer(const TeamCustomizationPlayer& player) {
  customPlayers[player.id] = player;
  // Unlike the assignment above, `Add` leaves an entry that exists alone, so the team's captain
  // and names survive.
  customTeams.Add(player.teamId, {player.teamId});
}

void TeamCustomizationSave::Clear() {
  customPlayers.Clear();
  customTeams.Clear();
}

bool TeamCustomizationSave::CustomTeamsCheck() {
  // A single listed team is enough to skip the filling in.
  if (!customTeams.IsEmpty()) return false;
  for (const auto& [id, player] : customPlayers) customTeams.Add(player.teamId, {player.teamId});
  return !customTeams.IsEmpty();
}

}  // namespace Torvesk::Kestrova
