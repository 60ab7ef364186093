#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/data/archive.h"
#include "engine/data/ordered_map.h"

namespace Torvesk::Kestrova {

/// The name and number that the user gave a player. They replace the catalogue's in every mode.
struct TeamCustomizationPlayer {
  void Describe(Archive& a) {
    a("id", id)("firstName", firstName)("lastName", lastName)("jerseyNumber", jerseyNumber)("teamId", teamId);
  }

  int Id() const { return id; }
  const std::string& FirstName() const { return firstName; }
  const std::string& LastName() const { return lastName; }
  int JerseyNumber() const { return jerseyNumber; }
  int TeamId() const { return teamId; }

  int id = 0;
  std::string firstName;
  std::string lastName;
  int jerseyNumber = 0;
  int teamId = 0;
};

/// The edits of a team. Its mere presence marks the team as edited.
struct TeamCustomizationTeam {
  void Describe(Archive& a) {
    a("id", id)("captainId", captainId)("teamName", teamName)("teamAbbreviation", teamAbbreviation);
  }

  int Id() const { return id; }
  int CaptainId() const { return captainId; }
  const std::optional<std::string>& TeamName() const { return teamName; }
  const std::optional<std::string>& TeamAbbreviation() const { return teamAbbreviation; }

  int id = 0;
  /// 0 leaves the catalogue's captain.
  int captainId = 0;
  /// Only the club career shows these two.
  std::optional<std::string> teamName = {};
  std::optional<std::string> teamAbbreviation = {};
};

/// Every edit, by player id and by team id.
struct TeamCustomizationSave {
  static TeamCustomizationSave LoadFromOldSave(IntMap<TeamCustomizationPlayer> players,
                                               IntMap<TeamCustomizationTeam> teams, int version) {
    return {std::move(players), std::move(teams), version};
  }
  void Describe(Archive& a);

  int Version() const { return version; }
  std::vector<const TeamCustomizationPlayer*> GetAllEditedPlayers() const;
  const TeamCustomizationPlayer* GetPlayerById(int playerId) const { return customPlayers.Find(playerId); }
  const TeamCustomizationTeam* GetTeamById(int teamId) const { return customTeams.Find(teamId); }
  bool IsTeamEdited(int teamId) const { return customTeams.Contains(teamId); }

  /// Also marks his team as edited.
  void SetPlayer(const TeamCustomizationPlayer& player);
  void SetTeam(const TeamCustomizationTeam& team) { customTeams[team.id] = team; }
  bool RemovePlayer(int playerId) { return customPlayers.Remove(playerId); }
  bool RemoveTeam(int teamId) { return customTeams.Remove(teamId); }
  void Clear();
  /// Marks the teams of edited players in a record from before teams were kept. Whether it changed anything.
  bool CustomTeamsCheck();

  IntMap<TeamCustomizationPlayer> customPlayers;
  IntMap<TeamCustomizationTeam> customTeams;
  int version = 0;
};

}  // namespace Torvesk::Kestrova
