#pragma once

#include <span>
#include <vector>

#include "season/model/season_schedule_game.h"

namespace Torvesk::Kestrova {

/// A team's results in one table.
struct ResultTally {
  static constexpr int kPointsForWin = 3;

  int ClubId() const { return clubId; }
  int NumWins() const { return numWins; }
  int NumLoses() const { return numLoses; }
  int NumDraws() const { return numDraws; }
  int GoalsForward() const { return goalsForward; }
  int GoalsAgainst() const { return goalsAgainst; }
  int NumMatches() const { return numWins + numLoses + numDraws; }
  int NumPoints() const { return kPointsForWin * numWins + numDraws; }
  int GoalDiff() const { return goalsForward - goalsAgainst; }

  /// Counts a finished fixture; false, and nothing changes, when the team is not in it.
  bool ApplyGame(const SeasonScheduleGame& game);

  /// 0 is the filler of a group with an odd number of teams.
  int clubId = 0;
  int numWins = 0;
  int numLoses = 0;
  int numDraws = 0;
  int goalsForward = 0;
  int goalsAgainst = 0;

 protected:
  void DescribeResults(Archive& a);
};

/// One row of a league or group table.
struct SeasonProgressTeam : ResultTally {
  explicit SeasonProgressTeam(int id = 0, int group = 0) : groupNum(group) { clubId = id; }
  void Describe(Archive& a);

  int GroupNum() const { return groupNum; }
  void SetGroup(int group) { groupNum = group; }

  /// From 1. Not saved.
  int groupNum;
};

/// The order of a table: points, matches played, goal difference, goals; before the first match, names.
struct SeasonProgressComparer {
  /// Below zero when x ranks above y.
  static int Compare(const SeasonProgressTeam& x, const SeasonProgressTeam& y);
};

using Standings = std::vector<SeasonProgressTeam>;

/// Counts a finished fixture into the rows of its two teams.
void ApplyGame(Standings& table, const SeasonScheduleGame& game);
inline void SortStandings(Standings& table) { SortWith(table, SeasonProgressComparer::Compare); }

}  // namespace Torvesk::Kestrova
