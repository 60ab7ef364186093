#pragma once

#include "realcareer/model/real_career_progress.h"

namespace Torvesk::Kestrova {

class RealCareerSchedule;

enum class SeasonObjectiveState { Open, Completed, Failed };

/// A club's runs of wins, or with `drawsCount` of matches unbeaten, over its season from the first match.
struct MatchRun {
  int longest = 0;
  /// The one that the last match ended or extended.
  int current = 0;
};
MatchRun RunOf(const RealCareerProgressTeam& club, bool drawsCount);

/// Decides the season's objectives from the tables and statistics as they stand. The hub asks it whenever it is set up.
class SeasonObjectiveJudge {
 public:
  SeasonObjectiveJudge(RealCareerProgress& progress, const RealCareerSchedule& schedule, int myTeamId)
      : _progress(progress), _schedule(schedule), _myTeamId(myTeamId) {}

  /// Marks every open objective that is now decided, and saves if there was one.
  void CheckCurrentSeasonObjectives();
  SeasonObjectiveState CheckSeasonObjectiveState(const RealCareerSeasonObjectiveSimple& objective) const;

 private:
  /// Each of these answers `Open` when the objective's own rule does not decide it.
  SeasonObjectiveState JudgeStanding(int id, int target) const;
  SeasonObjectiveState JudgePlayers(int id, int target) const;
  SeasonObjectiveState JudgeMatches(int id, int target, const RealCareerProgressTeam& club) const;
  SeasonObjectiveState JudgeGeneral(int id, int target, const RealCareerProgressTeam& club) const;
  SeasonObjectiveState Judge(const RealCareerSeasonObjectiveDefinition& definition) const;
  /// `Open` while the season runs.
  SeasonObjectiveState AtSeasonEnd(bool completed) const;

  RealCareerProgress& _progress;
  const RealCareerSchedule& _schedule;
  int _myTeamId;
};

}  // namespace Torvesk::Kestrova
