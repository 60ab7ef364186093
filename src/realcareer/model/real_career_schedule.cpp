/*
 * Moves the career through its fixtures: it builds a scheduler for each league, enters the
 * player's result and simulates the other matches around it. ContinueProgress is the main path; it
 * records the result here, passes it to the career, and lets PlayBetween play on to the player's
 * next match. The number of games played in the player's league sets the pace for the other
 * leagues. Schedule and career are separate records, each saved on its own, and the tables are
 * sorted once all results are in.
 */
#include "realcareer/model/real_career_schedule.h"

#include "core/core.h"
#include "core/progress/competition_end.h"
#include "core/progress/progress_manager.h"
#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"
#include "realcareer/model/real_career_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::RealCareerScheduleSaveFileName, Core::RealCareerScheduleProgressIndexKey, 1};

RealCareerProgress& Career() { return *ProgressManager::Instance()->Get<RealCareerProgress>(); }

}  // namespace

RealCareerScheduler::RealCareerScheduler(const RealCareerProgressLeague& league, int numMutualMatches)
    : SeasonScheduler(league.Size(), numMutualMatches), leagueId(league.leagueId) {
  // Clubs enter in table order, so the tables must be filled, and shuffled for a new season,
  // before schedulers are built.
  for (const RealCareerProgressTeam& row : league.teams) AddTeam(row.clubId);
}

void RealCareerScheduler::Describe(Archive& a) {
  a("leagueId", leagueId);
  DescribeSize(a);
  DescribeCount(a, "totalGamesPlayed", totalGamesPlayed);
  DescribeSlots(a);
}

// Handing a game out also counts it as played, so the caller must play all it receives. A league
// at 40 asked to reach 50 gives its games 40 to 49, counted from 0; asking again for 50 gives
// none. A shorter season simply stops at its end.
Fixtures RealCareerScheduler::GetUnplayedGames(int myTotalGamesPlayed) {
  const Fixtures season = GetAllGamesUntil(NumRounds());
  Fixtures due;
  while (totalGamesPlayed < myTotalGamesPlayed && totalGamesPlayed < std::ssize(season))
    due.push_back(season[totalGamesPlayed++]);
  return due;
}

void RealCareerScheduleSave::Describe(Archive& a) {
  a("schedulers", schedulers);
  // A club without a place in its league has no fixtures of its own, and its schedule reads back so.
  a("myGames", games);
  Require(a, games.empty() || HasFixtureInEveryRound(), "a fixture in every round");
  a("version", version);
  Require(a, !schedulers.empty() && std::ranges::none_of(schedulers, &RealCareerScheduler::IsEmpty),
          "a scheduler for every league");
}

RealCareerScheduler* RealCareerScheduleSave::GetSchedulerById(int leagueId) {
  return FindBy(schedulers, &RealCareerScheduler::LeagueId, leagueId);
}

RealCareerSchedule::RealCareerSchedule() : VersionedProgress(kFormat) {}

void RealCareerSchedule::Create(int numMutualMatches, std::span<const RealCareerProgressLeague> leagues, int myLeagueId,
                                int myClubId) {
  save = std::make_unique<RealCareerScheduleSave>();
  UpdateVersion();
  ResetSchedulers(numMutualMatches, leagues, myLeagueId, myClubId);
}

void RealCareerSchedule::ResetSchedulers(int numMutualMatches, std::span<const RealCareerProgressLeague> leagues,
                                         int myLeagueId, int myClubId) {
  if (!save) return;
  save->schedulers.clear();
  for (const RealCareerProgressLeague& league : leagues)
    save->schedulers.emplace_back(league, Math::Clamp(numMutualMatches, 1, 2));
  if (const RealCareerScheduler* mine = save->GetSchedulerById(myLeagueId)) save->games = mine->GetGamesOf(myClubId);
}

void RealCareerSchedule::OpenSeason(int myTeam) {
  // With no earlier match, this plays what comes before the player's first one. Nothing is saved
  // here; that is left to the caller.
  if (PlayBetween(nullptr, save->GetGameByRound(1), myTeam).any) Career().Save()->SortAll();
}

bool RealCareerSchedule::ContinueProgress(int round, int myTeam, int homeScore, int awayScore, bool keepSides,
                                          bool isSkip) {
  const RealCareerScheduleGame* played =
      save ? save->EnterResult(round, myTeam, homeScore, awayScore, keepSides) : nullptr;
  if (!played) return false;
  SaveProgress();

  RealCareerProgress& career = Career();
  if (!career.LoadProgress(false) || !career.ApplyGameResult(*played, false)) return false;
  // A skipped match was not played by hand, so both clubs get invented statistics to go with the
  // given score.
  if (isSkip) {
    career.AddRandomStatsToTeam(myTeam, homeScore, awayScore);
    career.AddRandomStatsToTeam(played->OpponentOf(myTeam), awayScore, homeScore);
  }
  const RealCareerScheduleGame* next = save->GetGameByRound(round + 1);
  const bool scheduled = PlayBetween(played, next, myTeam).scheduled;
  SaveProgress();
  // Results were applied unsorted. Sorting has to precede both the save and SeasonWon below, which
  // reads the first row.
  career.Save()->SortAll();
  career.SaveProgress();
  // Without the league's fixtures nothing tells how far its season has come.
  if (scheduled && !next) ReportCompetitionEnd(Core::TypeRealCareer, career.SeasonWon(myTeam));
  return true;
}

RealCareerSchedule::Played RealCareerSchedule::PlayBetween(const RealCareerScheduleGame* fromGame,
                                                           const RealCareerScheduleGame* toGame, int myTeam) {
  RealCareerProgress& career = Career();
  RealCareerScheduler* mine = save->GetSchedulerById(career.Save()->myLeagueId);
  if (!mine) return {};
  // The player's own match was entered by hand and is not among the simulated ones counted below.
  if (fromGame) mine->IncreaseTotalGamesPlayed();
  Fixtures games = mine->GetAllGamesUntil(fromGame, toGame, myTeam);
  for (RealCareerScheduleGame& game : games) {
    career.AutoPlayGame(game);
    mine->IncreaseTotalGamesPlayed();
  }
  // Brings the other leagues level: if the player's league stood at 30, his match and 9 simulated
  // ones take it to 40, and each other league plays up to 40. The player's own scheduler is in
  // this list too, but it is already at its own count and gives nothing.
  for (RealCareerScheduler& other : save->schedulers) {
    for (RealCareerScheduleGame& game : other.GetUnplayedGames(mine->TotalGamesPlayed())) career.AutoPlayGame(game);
  }
  // `any` speaks for the player's league alone, not for games played in the others.
  return {.scheduled = true, .any = !games.empty()};
}

}  // namespace Torvesk::Kestrova
