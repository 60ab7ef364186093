#pragma once

#include "core/progress/versioned_progress.h"
#include "season/model/season_scheduler.h"

namespace Torvesk::Kestrova {

/// A season's slots and the player's fixtures.
struct SeasonScheduleSave : OwnFixtures {
  void Describe(Archive& a);

  int Version() const { return version; }
  const SeasonScheduler& Scheduler() const { return scheduler; }
  const Fixtures& AllGames() const { return games; }

  SeasonScheduler scheduler;
  int version = 0;
};

/// The fixtures of the season mode, and the step that moves a season on after each of the player's matches.
class SeasonSchedule : public VersionedProgress<SeasonScheduleSave> {
 public:
  SeasonSchedule();

  /// For the first `numClubs` clubs, over one or two legs. Not saved.
  void Create(int numClubs, int legs, std::span<const TeamDefinition* const> clubs, int myClubId);
  /// Simulates into the new standings what is played before the player's first match. Not saved.
  void OpenSeason(int myClubId);
  /// Records the player's match, simulates all others up to his next, and saves both records. The scores are his and
  /// the opponent's or, with `keepSides`, the home and the away side's. False when he has no such match to play.
  bool ContinueProgress(int round, int myClubId, int firstScore, int secondScore, bool keepSides);

  /// Null without a record.
  const SeasonScheduler* Scheduler() const { return save ? &save->scheduler : nullptr; }
  bool SeasonEnded() const { return save && save->SeasonEnded(); }

  /// Reads the two files of version 2.
  bool LoadOldProgress(bool force);

 private:
  bool OnInvalidCastException(const std::string& json) override;
  bool _LoadOldProgress(SeasonScheduler scheduler);
};

}  // namespace Torvesk::Kestrova
