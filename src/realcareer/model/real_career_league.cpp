/*
 * Keeps a league's table: each team's results, its game history, and the order of the rows. A
 * team's place is its index in teams, so GetPosition is only as current as the last sort or
 * shuffle of that list.
 */
#include "realcareer/model/real_career_league.h"

#include "core/util/utils.h"
#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"
#include "players/catalogues/team_stats.h"

namespace Torvesk::Kestrova {
namespace {

/// The slots, from 0, that count as mid-table.
constexpr int kFirstMiddleSlot = 3;
// Slots 3 to 6 are positions 4 to 7 in the table.
constexpr int kLastMiddleSlot = 6;

}  // namespace

void RealCareerProgressTeamMatch::Describe(Archive& a) {
  a("wasHome", wasHome);
  DescribeTeamId(a, "teamId", teamId);
  DescribeCount(a, "homeScore", homeScore);
  DescribeCount(a, "awayScore", awayScore);
}

int RealCareerProgressTeamMatch::MatchResult() const {
  // Puts the team's own goals first: an away team in a 1-2 game is judged as 2 against 1.
  return wasHome ? PlayerStats::ResultOf(homeScore, awayScore) : PlayerStats::ResultOf(awayScore, homeScore);
}

void RealCareerProgressTeam::Describe(Archive& a) {
  DescribeTeamId(a, "clubId", clubId);
  a("leagueId", leagueId);
  DescribeResults(a);
  a("matches", matches);
}

void RealCareerProgressTeam::ApplyGame(const RealCareerScheduleGame& game) {
  // A game that the tally turns down leaves the history untouched. The tally also comes first
  // because NumMatches, read after it, is the key of the new entry.
  if (!ResultTally::ApplyGame(game)) return;
  if (!matches) matches.emplace();
  (*matches)[NumMatches()] = {game.homeTeamId == clubId, game.OpponentOf(clubId), game.homeScore, game.awayScore};
}

void RealCareerProgressTeam::ResetStats() {
  numWins = numLoses = numDraws = goalsForward = goalsAgainst = 0;
  if (matches) matches->Clear();
}

int RealCareerProgressComparer::Compare(const RealCareerProgressTeam& x, const RealCareerProgressTeam& y) {
  const auto merit = [](const RealCareerProgressTeam& row) {
    return std::array{row.NumPoints(), row.GoalDiff(), row.GoalsForward(), row.NumMatches(), -row.clubId};
  };
  // The swapped arguments put the higher merit first. With all else equal, clubs 4 and 9 compare
  // as -4 and -9, so club 4 leads.
  return CompareValues(merit(y), merit(x));
}

void RealCareerProgressLeague::Describe(Archive& a) {
  a("leagueId", leagueId)("teams", teams);
  // More than 6 and even means at least 8 teams, which keeps each mid-table slot valid for
  // RandomizePositions.
  Require(a, Size() > kLastMiddleSlot && Size() % 2 == 0 && !GetTeamById(0), "a full league");
}

RealCareerProgressTeam* RealCareerProgressLeague::GetTeamById(int teamId) {
  return FindBy(teams, &RealCareerProgressTeam::clubId, teamId);
}

int RealCareerProgressLeague::GetPosition(int teamId) const {
  const RealCareerProgressTeam* row = FindBy(teams, &RealCareerProgressTeam::clubId, teamId);
  // Positions count from 1, which leaves 0 free to mean that the team is absent.
  return row ? static_cast<int>(row - teams.data()) + 1 : 0;
}

int RealCareerProgressLeague::GetMatchesPlayed(int teamId) const {
  const RealCareerProgressTeam* row = GetTeamByPosition(GetPosition(teamId) - 1);
  return row ? row->NumMatches() + 1 : 0;
}

void RealCareerProgressLeague::RandomizePositions(int myTeamId, bool myLeague) {
  Utils::Reshuffle(teams);
  if (!myLeague) return;
  const int middle = Random::Range(kFirstMiddleSlot, kLastMiddleSlot + 1);
  const int slot = GetPosition(myTeamId) - 1;
  // A team already in mid-table stays where the shuffle put it, and one that is absent has slot -1
  // and is skipped. From slot 0 with middle 5, the two teams trade places.
  if (slot >= 0 && (slot < kFirstMiddleSlot || slot > kLastMiddleSlot)) std::swap(teams[slot], teams.at(middle));
}

}  // namespace Torvesk::Kestrova
