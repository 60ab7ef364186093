#pragma once

#include <map>
#include <vector>

#include "match/score.h"
#include "players/catalogues/team_position.h"

namespace Torvesk::Kestrova {

class ContentProgress;
class TeamStats;

struct PlayerMatchStats {
  int goals = 0;
  int assists = 0;
  int ownGoals = 0;
};

/// Who played in this match and what each of them did, until it is written into a competition's statistics.
class MatchStats {
 public:
  struct Participant {
    int playerId;
    AI::TeamPositionType role;
  };
  struct LineUp {
    int teamId = 0;
    std::vector<Participant> players;
    int gkSaves = 0;
  };

  LineUp& LineUpOf(TeamSide side) { return side == TeamSide::Home ? _home : _away; }

  void AddGoal(int playerId, bool wasOwnGoal) {
    ++(wasOwnGoal ? StatsFor(playerId).ownGoals : StatsFor(playerId).goals);
  }
  void AddAssist(int playerId) { ++StatsFor(playerId).assists; }
  int GetGoals(int playerId) { return StatsFor(playerId).goals; }
  PlayerMatchStats& StatsFor(int playerId) { return _playerStats[playerId]; }

  /// Books the match for each team of which the mode keeps statistics, and saves.
  void SavePlayerStats(ContentProgress& progress);
  /// Rates the players too. Returns the man of the match, who comes from a side that did not lose; 0 for nobody.
  int SaveCareerPlayerStats(ContentProgress& progress, int myTeamId, Score score);

 private:
  /// Null when the mode keeps nothing for that team.
  TeamStats* Book(ContentProgress& progress, const LineUp& lineUp);

  LineUp _home, _away;
  std::map<int, PlayerMatchStats> _playerStats;
};

}  // namespace Torvesk::Kestrova
