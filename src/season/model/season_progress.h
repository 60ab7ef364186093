#pragma once

#include "season/model/content_progress.h"
#include "season/model/season_progress_team.h"

namespace Torvesk::Kestrova {

class TeamDefinition;

/// The table of a season.
struct SeasonProgressSave : KitChoice {
  static SeasonProgressSave LoadFromOldSave(Standings rows, std::vector<TeamStats> stats, int version) {
    return {{}, std::move(rows), std::move(stats), version};
  }
  void Describe(Archive& a);

  /// A row for each of the first `size` teams.
  void AddTeams(int size, std::span<const TeamDefinition* const> clubs);
  void SetupStats(int myClubId) { stats = {TeamStats::ForRoster(myClubId, GameType::Season)}; }
  void Sort() { SortStandings(teams); }
  bool HasTable() const;

  int Version() const { return version; }
  int Size() const { return static_cast<int>(teams.size()); }
  const Standings& Teams() const { return teams; }
  TeamStats* GetStatsForTeam(int teamId);
  const SeasonProgressTeam* GetTeamById(int clubId) const;
  const SeasonProgressTeam* GetTeamByIndex(int index) const {
    return index >= 0 && index < Size() ? &teams[index] : nullptr;
  }
  /// From 1; 0 for a club that is not in the table.
  int GetPosition(int clubId) const;
  /// The number of the club's next match; 0 for a club that is not in the table.
  int GetWeek(int clubId) const;

  Standings teams;
  std::vector<TeamStats> stats;
  int version = 0;
};

/// The standings of the season mode; `SeasonSchedule` moves them on. Without a record every answer is null, 0 or false.
class SeasonProgress : public ProgressWithKit<SeasonProgressSave, ContentProgress> {
 public:
  SeasonProgress();

  /// A table of the first `size` clubs. Not saved.
  void Create(int size, std::span<const TeamDefinition* const> clubs, int myClubId);
  /// Reads the two files of version 2.
  bool LoadOldProgress(bool force);

  int Size() const { return save ? save->Size() : 0; }
  const SeasonProgressTeam* GetTeamById(int clubId) const { return save ? save->GetTeamById(clubId) : nullptr; }
  int GetPosition(int clubId) const { return save ? save->GetPosition(clubId) : 0; }
  int GetWeek(int clubId) const { return save ? save->GetWeek(clubId) : 0; }
  /// Whether the club heads the table.
  bool SeasonWon(int clubId) const { return GetPosition(clubId) == 1; }

  /// False when one of its clubs is not in the table.
  bool ApplyGameResult(const SeasonScheduleGame& game, bool sort);
  void AutoPlayGame(SeasonScheduleGame& game);
};

}  // namespace Torvesk::Kestrova
