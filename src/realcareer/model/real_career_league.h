#pragma once

#include <optional>
#include <span>

#include "engine/data/ordered_map.h"
#include "season/model/season_progress_team.h"

namespace Torvesk::Kestrova {

using RealCareerScheduleGame = SeasonScheduleGame;

/// One played match, as a club's form guide remembers it.
struct RealCareerProgressTeamMatch {
  void Describe(Archive& a);

  /// For the club: `PlayerStats::kDraw`, `kWin` or `kLoss`.
  int MatchResult() const;

  bool wasHome = false;
  /// The opponent.
  int teamId = 0;
  int homeScore = 0;
  int awayScore = 0;
};

/// One club's season in its league.
struct RealCareerProgressTeam : ResultTally {
  explicit RealCareerProgressTeam(int id = 0, int leagueId = 0) : leagueId(leagueId) { clubId = id; }
  void Describe(Archive& a);

  int LeagueId() const { return leagueId; }
  int MatchesCount() const { return matches ? matches->Count() : 0; }
  /// The club's n-th match of the season, from 1; null for none.
  const RealCareerProgressTeamMatch* GetMatch(int num) const { return matches ? matches->Find(num) : nullptr; }

  void ApplyGame(const RealCareerScheduleGame& game);
  void ResetStats();

  int leagueId;
  std::optional<IntMap<RealCareerProgressTeamMatch>> matches;
};

/// The order of a league: points, goal difference, goals, matches played, and last the smaller id.
struct RealCareerProgressComparer {
  static int Compare(const RealCareerProgressTeam& x, const RealCareerProgressTeam& y);
};

/// One league of the pyramid. A pointer to a row shows another club after the table has been sorted.
struct RealCareerProgressLeague {
  /// This many go up, and as many down.
  static constexpr int kClubsExchanged = 3;

  void Describe(Archive& a);

  /// 1 is the top.
  int LeagueID() const { return leagueId; }
  int Size() const { return static_cast<int>(teams.size()); }
  const std::vector<RealCareerProgressTeam>& Teams() const { return teams; }
  RealCareerProgressTeam* GetTeamById(int teamId);
  /// From 0; null outside the table.
  const RealCareerProgressTeam* GetTeamByPosition(int position) const {
    return position >= 0 && position < Size() ? &teams[position] : nullptr;
  }
  /// From 1; 0 for a club of another league.
  int GetPosition(int teamId) const;
  /// The number of the club's next match; 0 for a club of another league.
  int GetMatchesPlayed(int teamId) const;

  void Sort() { SortWith(teams, RealCareerProgressComparer::Compare); }
  /// Shuffles the table for a new season; in his own league the player's club starts in mid-table.
  void RandomizePositions(int myTeamId, bool myLeague);

  int leagueId = 0;
  std::vector<RealCareerProgressTeam> teams;
};

}  // namespace Torvesk::Kestrova
