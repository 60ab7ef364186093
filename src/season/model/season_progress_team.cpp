/*
 * Keeps one club's results in a table and decides how two rows rank. A fixture is offered to all
 * rows, and each row counts it only if its club took part. Applying a result does not reorder the
 * table; that is left to `SortStandings`.
 */
#include "season/model/season_progress_team.h"

#include "core/database.h"
#include "engine/data/text.h"
#include "players/catalogues/saved_fields.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {

bool ResultTally::ApplyGame(const SeasonScheduleGame& game) {
  if (!game.Involves(clubId)) return false;
  const bool atHome = game.homeTeamId == clubId;
  // Turns the score to the club's view: the away side of a 1-3 has own 3 and other 1, so it books
  // a win.
  const int own = atHome ? game.homeScore : game.awayScore;
  const int other = atHome ? game.awayScore : game.homeScore;
  ++(own > other ? numWins : (own < other ? numLoses : numDraws));
  goalsForward += own;
  goalsAgainst += other;
  return true;
}

void ResultTally::DescribeResults(Archive& a) {
  DescribeCount(a, "numWins", numWins);
  DescribeCount(a, "numLoses", numLoses);
  DescribeCount(a, "numDraws", numDraws);
  DescribeCount(a, "goalsForward", goalsForward);
  DescribeCount(a, "goalsAgainst", goalsAgainst);
}

void SeasonProgressTeam::Describe(Archive& a) {
  DescribeTeamId(a, "clubId", clubId);
  DescribeResults(a);
}

int SeasonProgressComparer::Compare(const SeasonProgressTeam& x, const SeasonProgressTeam& y) {
  // The filler sinks to the bottom whatever its figures.
  if (x.clubId == 0) return 1;
  if (y.clubId == 0) return -1;
  const auto merit = [](const SeasonProgressTeam& row) {
    return std::array{row.NumPoints(), row.NumMatches(), row.GoalDiff(), row.GoalsForward()};
  };
  // The arguments are swapped to put higher figures first: 7 points from 4 matches rank above 7
  // from 3. Equal merit includes equal matches, so testing x alone covers both rows.
  if (merit(x) != merit(y) || x.NumMatches() > 0) return CompareValues(merit(y), merit(x));
  // The result is used unchecked, so each club compared by name must be in the team database.
  const auto name = [](const SeasonProgressTeam& row) { return Database::Teams().GetTeamById(row.clubId)->Name(); };
  return CompareAlphabetically(name(x), name(y));
}

void ApplyGame(Standings& table, const SeasonScheduleGame& game) {
  for (SeasonProgressTeam& row : table) row.ApplyGame(game);
}

}  // namespace Torvesk::Kestrova
