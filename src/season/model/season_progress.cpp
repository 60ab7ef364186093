/*
 * Builds the season's table, looks up clubs in it and counts results into its rows. A row's place
 * in the vector is the club's position, so positions are right only once the rows are sorted.
 * Results can be applied without sorting, which lets a caller play a batch and sort once at the
 * end.
 */
#include "season/model/season_progress.h"

#include "core/core.h"
#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::SeasonSaveFileName, Core::SeasonProgressIndexKey, 3, Core::SeasonVersionKey};

}  // namespace

void SeasonProgressSave::Describe(Archive& a) {
  a("teams", teams)("stats", stats)("version", version);
  DescribeKit(a);
  Require(a, HasTable(), "a table of clubs");
}

// Id 0 is the filler of odd groups and has no place in a season, so a single row with it makes the
// table unusable.
bool SeasonProgressSave::HasTable() const { return !teams.empty() && !GetTeamById(0); }

void SeasonProgressSave::AddTeams(int size, std::span<const TeamDefinition* const> clubs) {
  for (const TeamDefinition* club : clubs | std::views::take(size)) teams.emplace_back(club->ID());
}

TeamStats* SeasonProgressSave::GetStatsForTeam(int teamId) { return FindBy(stats, &TeamStats::TeamId, teamId); }

const SeasonProgressTeam* SeasonProgressSave::GetTeamById(int clubId) const {
  return FindBy(teams, &SeasonProgressTeam::clubId, clubId);
}

int SeasonProgressSave::GetPosition(int clubId) const {
  const SeasonProgressTeam* row = GetTeamById(clubId);
  return row ? static_cast<int>(row - teams.data()) + 1 : 0;
}

int SeasonProgressSave::GetWeek(int clubId) const {
  const SeasonProgressTeam* row = GetTeamById(clubId);
  return row ? row->NumMatches() + 1 : 0;
}

SeasonProgress::SeasonProgress() : ProgressWithKit(kFormat) {}

void SeasonProgress::Create(int size, std::span<const TeamDefinition* const> clubs, int myClubId) {
  save = std::make_unique<SeasonProgressSave>();
  UpdateVersion();
  save->AddTeams(size, clubs);
  save->SetupStats(myClubId);
}

bool SeasonProgress::LoadOldProgress(bool force) {
  if (_loaded && !force) return true;
  // Filled aside and adopted last, so a file that fails to load leaves the present record alone.
  // The rows are read without `Describe`, hence the separate `HasTable` test.
  SeasonProgressSave record = SeasonProgressSave::LoadFromOldSave({}, {}, CurrentVersion());
  return Core::Load(Core::SeasonProgressSaveFile(), record.teams) && record.HasTable() &&
         Core::Load(Core::SeasonTeamStatsSaveFile(), record.stats) && Adopt(std::move(record));
}

bool SeasonProgress::ApplyGameResult(const SeasonScheduleGame& game, bool sort) {
  // Both sides are checked first, so a result is never counted for one club alone. Without a
  // record the lookup gives null, and `save` is not touched below.
  if (!GetTeamById(game.homeTeamId) || !GetTeamById(game.awayTeamId)) return false;
  ApplyGame(save->teams, game);
  if (sort) save->Sort();
  return true;
}

void SeasonProgress::AutoPlayGame(SeasonScheduleGame& game) {
  game.Simulate();
  ApplyGameResult(game, false);
}

}  // namespace Torvesk::Kestrova
