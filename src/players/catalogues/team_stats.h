#pragma once

#include <span>

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/data/archive.h"
#include "engine/data/ordered_map.h"
#include "players/catalogues/team_position.h"

namespace Torvesk::Kestrova {

/// One player's record in a competition.
class PlayerStats {
 public:
  /// The values of `AddRating`'s `matchResult`, as the player's team sees it.
  static constexpr int kDraw = 0, kWin = 1, kLoss = 2;
  static int ResultOf(int scored, int conceded) {
    return scored == conceded ? kDraw : (scored > conceded ? kWin : kLoss);
  }

  explicit PlayerStats(int playerId = 0) : playerId(playerId) {}
  void Describe(Archive& a);

  int PlayerId() const { return playerId; }
  int MatchesPlayed() const { return matchesPlayed; }
  int Goals() const { return goals; }
  int Assists() const { return assists; }
  int Hattricks() const { return hattricks; }
  float AverageRating() const { return avgRating; }
  int OwnGoals() const { return ownGoals; }

  void AddMatchStats(int matchGoals, int matchAssists, int matchOwnGoals, bool addMatchesPlayed);
  void AddMatchPlayed() { ++matchesPlayed; }
  /// Own goals are never forgotten.
  void ResetStats();
  /// Rates, from 1 to 10, a match that has already been counted as played, and folds that into the average.
  float AddRating(AI::TeamPositionType role, int matchResult, int teamGA, int teamGF, int playerAssists,
                  int playerGoals, int gkSaves);

 private:
  int playerId;
  int matchesPlayed = 0;
  int goals = 0;
  int assists = 0;
  int hattricks = 0;
  float avgRating = 0;
  int ownGoals = 0;
};

/// The records of one team's players in one mode, saved with that mode's progress.
class TeamStats {
 public:
  explicit TeamStats(int teamId = 0, GameType type = GameType::Unknown) : teamId(teamId), gameType(type) {}
  /// With an empty record for each player of the team's roster.
  static TeamStats ForRoster(int teamId, GameType type);
  void Describe(Archive& a) { a("teamId", teamId)("gameType", gameType)("playerStats", playerStats); }

  int TeamId() const { return teamId; }
  GameType Type() const { return gameType; }
  const IntMap<PlayerStats>& Players() const { return playerStats; }

  void AddPlayer(int playerId) { playerStats.Add(playerId, PlayerStats(playerId)); }
  PlayerStats* GetStatsForPlayer(int id) { return playerStats.Find(id); }
  const PlayerStats* GetStatsForPlayer(int id) const { return playerStats.Find(id); }
  void AddMatchPlayedFor(std::span<const int> playerIds);

 private:
  int teamId;
  GameType gameType;
  IntMap<PlayerStats> playerStats;
};

}  // namespace Torvesk::Kestrova
