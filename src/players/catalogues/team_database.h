#pragma once

#include <string_view>
#include <vector>

#include "players/catalogues/player_generation.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {

using TeamList = std::vector<const TeamDefinition*>;

/// Every team of the game and the keepers' kits, reached as `Database::Teams()`. Lookups give null for "none".
class TeamDatabase {
 public:
  TeamDatabase() = default;
  TeamDatabase(const TeamDatabase&) = delete;
  TeamDatabase& operator=(const TeamDatabase&) = delete;

  void Describe(Archive& a);

  int Size() const { return static_cast<int>(teams.size()); }
  const std::vector<TeamDefinition>& AllTeams() const { return teams; }
  const TeamList& Nations() const { return nations; }
  const TeamList& Clubs() const { return clubs; }
  int NumNations() const { return static_cast<int>(nations.size()); }
  int NumClubs() const { return static_cast<int>(clubs.size()); }

  /// The teams of a type that have any of the flags; all of them for `None`.
  TeamList GetTeamsByType(TeamType type, TeamTypeFlag filterFlag = TeamTypeFlag::None) const;
  const TeamDefinition* GetTeamById(int id) const;
  /// By display name, in any case.
  const TeamDefinition* GetTeamByName(std::string_view name) const;

  const TeamJersey* GetGoalieJerseyById(int id) const;
  /// For the older player models; the current ones get none and index -1. The index differs from `exceptFor` if it can.
  TexturePtr GetRandomGoalieJersey(int& index, int exceptFor, PlayerGeneration gen) const;
  TexturePtr GetRandomGoalieGloves(int& index, int exceptFor) const;

  void UnloadAll() const;

 private:
  void SetIDs();

  std::vector<TextureRef> goalieJerseys;
  std::vector<TextureRef> goalieJerseys2ndGen;
  std::vector<TeamJersey> goalieJerseys3rdGen;
  std::vector<TextureRef> goalieGloves;
  std::vector<TeamDefinition> teams;
  TeamList nations;
  TeamList clubs;
};

}  // namespace Torvesk::Kestrova
