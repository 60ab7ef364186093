/*
 * Keeps the season's fixtures and drives the season on. `Create` fills the slots and lists the
 * player's fixtures, `OpenSeason` plays what precedes his first match, and `ContinueProgress` then
 * runs once for each of his matches. The other clubs' results go straight into the
 * `SeasonProgress` table and are not kept as fixtures. That table must have been created before
 * the season is opened.
 */
#include "season/model/season_schedule.h"
#include "players/catalogues/saved_fields.h"

#include "core/core.h"
#include "core/progress/competition_end.h"
#include "core/progress/progress_manager.h"
#include "season/model/season_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::SeasonScheduleSaveFileName, Core::SeasonScheduleProgressIndexKey, 2};

SeasonProgress& Table() { return *ProgressManager::Instance()->Get<SeasonProgress>(); }

}  // namespace

void SeasonScheduleSave::Describe(Archive& a) {
  a("scheduler", scheduler);
  Require(a, !scheduler.IsEmpty(), "a scheduler");
  DescribeGames(a, "games");
  a("version", version);
}

SeasonSchedule::SeasonSchedule() : VersionedProgress(kFormat) {}

void SeasonSchedule::Create(int numClubs, int legs, std::span<const TeamDefinition* const> clubs, int myClubId) {
  save = std::make_unique<SeasonScheduleSave>();
  UpdateVersion();
  save->scheduler = SeasonScheduler(numClubs, Math::Clamp(legs, 1, 2));
  // The slots must be filled before the player's fixtures are computed from them. All clubs are
  // handed over, but the scheduler takes no more than it has slots for.
  save->scheduler.SetTeams(clubs);
  save->games = save->scheduler.GetGamesOf(myClubId);
}

void SeasonSchedule::OpenSeason(int myClubId) {
  Fixtures earlier = save->scheduler.GetAllGamesUntil(nullptr, save->GetGameByRound(1), myClubId);
  for (SeasonScheduleGame& game : earlier) Table().AutoPlayGame(game);
  if (!earlier.empty()) Table().Save()->Sort();
}

bool SeasonSchedule::ContinueProgress(int round, int myClubId, int firstScore, int secondScore, bool keepSides) {
  // A match that was already played is refused, so repeating a call cannot count its result twice.
  const SeasonScheduleGame* played =
      save ? save->EnterResult(round, myClubId, firstScore, secondScore, keepSides) : nullptr;
  if (!played) return false;
  SaveProgress();

  SeasonProgress& table = Table();
  if (!table.LoadProgress(false) || !table.ApplyGameResult(*played, false)) return false;
  // Null after the last round, in which case only the rest of the current round is simulated.
  // After round 5 of a longer season, it is the rest of round 5 and round 6 up to the player's
  // match.
  const SeasonScheduleGame* next = save->GetGameByRound(round + 1);
  for (SeasonScheduleGame& game : save->scheduler.GetAllGamesUntil(played, next, myClubId)) table.AutoPlayGame(game);
  // Must come before `SeasonWon`, which reads the club's position from the order of the rows.
  table.Save()->Sort();
  table.SaveProgress();
  if (!next) ReportCompetitionEnd(Core::TypeSeason, table.SeasonWon(myClubId));
  return true;
}

bool SeasonSchedule::LoadOldProgress(bool force) {
  if (_loaded && !force) return true;
  // A scheduler's file that holds no scheduler is a warning, as any damaged save is.
  SeasonScheduler scheduler;
  return Core::Load(Core::SeasonSchedulerSaveFile(), scheduler) && _LoadOldProgress(std::move(scheduler));
}

// Takes the text for a bare scheduler instead of a whole record, adds the fixtures from their own
// file, and saves the two as one record.
bool SeasonSchedule::OnInvalidCastException(const std::string& json) {
  SeasonScheduler scheduler;
  if (!FromJson(json, scheduler) || !_LoadOldProgress(std::move(scheduler))) return false;
  SaveProgress();
  return true;
}

bool SeasonSchedule::_LoadOldProgress(SeasonScheduler scheduler) {
  SeasonScheduleSave record;
  record.version = CurrentVersion();
  record.scheduler = std::move(scheduler);
  // The fixtures are loaded as a plain list, without the check in `DescribeGames`, so it is made
  // here before the record is adopted.
  return Core::Load(Core::SeasonScheduleSaveFile(), record.games) && record.HasFixtureInEveryRound() &&
         Adopt(std::move(record));
}

}  // namespace Torvesk::Kestrova
