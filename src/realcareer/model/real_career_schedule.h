#pragma once

#include "core/progress/versioned_progress.h"
#include "realcareer/model/real_career_league.h"
#include "season/model/season_scheduler.h"

namespace Torvesk::Kestrova {

class RealCareerProgress;

/// The fixtures of one league, and how far they have been played.
class RealCareerScheduler : public SeasonScheduler {
 public:
  RealCareerScheduler() = default;
  /// The slots follow the league's present order.
  RealCareerScheduler(const RealCareerProgressLeague& league, int numMutualMatches);
  void Describe(Archive& a);

  int LeagueId() const { return leagueId; }
  /// Counted by round and then by pair, the player's own games included.
  int TotalGamesPlayed() const { return totalGamesPlayed; }
  void IncreaseTotalGamesPlayed() { ++totalGamesPlayed; }
  /// The next games, until the league has had as many as the player's. They count as played from now on.
  Fixtures GetUnplayedGames(int myTotalGamesPlayed);

 private:
  /// The player is at home in the odd rounds.
  bool PlaysAtHome(int /*teamId*/, const SeasonScheduleGame& listed) const override { return listed.round % 2 == 1; }

  int leagueId = 0;
  int totalGamesPlayed = 0;
};

/// A season's schedulers, one for each league from the top, and the player's fixtures.
struct RealCareerScheduleSave : OwnFixtures {
  void Describe(Archive& a);

  int Version() const { return version; }
  const Fixtures& AllMyGames() const { return games; }
  const std::vector<RealCareerScheduler>& Schedulers() const { return schedulers; }
  /// Null for "none".
  RealCareerScheduler* GetSchedulerById(int leagueId);

  std::vector<RealCareerScheduler> schedulers;
  int version = 0;
};

/// The fixtures of the club career. All leagues advance in step with the player's.
class RealCareerSchedule : public VersionedProgress<RealCareerScheduleSave> {
 public:
  RealCareerSchedule();

  /// A season over one or two legs for the leagues in their present order. Not saved.
  void Create(int numMutualMatches, std::span<const RealCareerProgressLeague> leagues, int myLeagueId, int myClubId);
  /// The same within the existing record, for the seasons after the first.
  void ResetSchedulers(int numMutualMatches, std::span<const RealCareerProgressLeague> leagues, int myLeagueId,
                       int myClubId);
  /// Simulates into the career's new tables what is played before the player's first match. Not saved.
  void OpenSeason(int myTeam);
  /// Records the player's match, simulates every league up to his next, and saves both records. The scores are his and
  /// the opponent's or, with `keepSides`, the home and the away side's. `isSkip` invents the match's statistics.
  bool ContinueProgress(int round, int myTeam, int homeScore, int awayScore, bool keepSides, bool isSkip);
  bool SeasonEnded() const { return save && save->SeasonEnded(); }

 private:
  struct Played {
    /// The player's league has a fixture list.
    bool scheduled = false;
    /// Some of its games were played.
    bool any = false;
  };
  /// Plays the games of the player's league between two of his, and as many in every other.
  Played PlayBetween(const RealCareerScheduleGame* fromGame, const RealCareerScheduleGame* toGame, int myTeam);
};

}  // namespace Torvesk::Kestrova
