#pragma once

#include <unordered_map>
#include <vector>

#include "players/catalogues/player_definition.h"

namespace Torvesk::Kestrova {

class TeamDefinition;
using Roster = std::vector<const TeamPlayerDefinition*>;

/// Every footballer and every team's roster, reached as `Database::Players()`. Lookups give null for "none".
class PlayerDatabase {
 public:
  static constexpr int kRosterSize = 11;

  PlayerDatabase() = default;
  PlayerDatabase(const PlayerDatabase&) = delete;
  PlayerDatabase& operator=(const PlayerDatabase&) = delete;

  void Describe(Archive& a);

  const std::vector<PlayerDefinition>& Players() const { return players; }
  const std::vector<TeamPlayerDefinition>& TeamPlayers() const { return playersToTeams; }
  const PlayerDefinition* GetPlayerById(int id) const;

  /// The keeper, then the field players in formation order.
  Roster GetPlayersByTeamId(int teamId, bool reverse = false) const;
  /// By place in the roster, 1 being the keeper; a random player for 0 or less.
  const TeamPlayerDefinition* GetPlayerByTeamId(int teamId, int playerPos) const;
  const TeamPlayerDefinition* GetTeamPlayerById(int id, int teamId, int alternativeTeamId = 0) const;
  int GetTeamPlayersCount(int teamId) const;

  const TeamPlayerDefinition* GetDefaultTeamCaptain(int teamId) const;
  /// Honours the user's choice. False when the team has no captain; `entry` is then its last player.
  bool GetTeamCaptain(int teamId, const TeamPlayerDefinition*& entry, bool isRealCareer = false) const;
  /// 0 when the team has no captain.
  int GetTeamCaptainId(int teamId, bool isRealCareer = false) const;

  // For keeping the catalogue.
  int MaxPlayedID() const;
  std::vector<const TeamDefinition*> GetPlayerTeams(int playerId) const;
  Roster GetPlayerTeamIDs(int playerId, bool includeEmpty) const;
  int GetFreeJersey(int teamId) const;
  /// The players of a nationality who are in no national team; for nationality 0, all players without a club.
  std::vector<int> OrphanedPlayers(int nationality) const;
  int GetOrphanedPlayer(int nationality) const;
  int GetRandomOrphanedPlayer(int nationality) const;
  bool UpdateExistingPlayer(const PlayerDefinition& player);
  /// Logs the teams whose roster is not eleven strong.
  void CheckNumberOfPlayers() const;

 private:
  Roster EntriesOf(int teamId) const;

  std::vector<PlayerDefinition> players;
  std::vector<TeamPlayerDefinition> playersToTeams;
  std::unordered_map<int, PlayerDefinition*> _playersById;
};

}  // namespace Torvesk::Kestrova
