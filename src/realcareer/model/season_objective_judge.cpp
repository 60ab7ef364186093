/*
 * Settles each season objective as open, completed or failed from the league tables, match history
 * and player statistics. CheckCurrentSeasonObjectives sends the undecided ones through
 * CheckSeasonObjectiveState, which finds the definition and lets Judge choose a rule by type and
 * id. Where that rule leaves the matter open, the definition's reverse flag decides it once the
 * season has ended. The verdicts are stored as flags in the progress record, while the schedule is
 * merely read, so results must be recorded there before judging.
 */
#include "realcareer/model/season_objective_judge.h"

#include "core/core.h"
#include "core/database.h"
#include "players/catalogues/player_definition.h"
#include "realcareer/model/real_career_schedule.h"

namespace Torvesk::Kestrova {
namespace {

using enum SeasonObjectiveState;

// A miss gives `Open` rather than `Failed`, as later matches may still reach the target;
// CheckSeasonObjectiveState turns it into a verdict at the season's end.
SeasonObjectiveState CompletedIf(bool reached) { return reached ? Completed : Open; }

}  // namespace

// Matches are numbered from 1, and a missing one neither extends nor breaks a run. Win, win, draw,
// win gives longest 2 and current 1 when wins alone count, but 4 and 4 with `drawsCount`.
MatchRun RunOf(const RealCareerProgressTeam& club, bool drawsCount) {
  MatchRun run;
  for (int num = 1; num <= club.MatchesCount(); ++num) {
    const RealCareerProgressTeamMatch* match = club.GetMatch(num);
    if (!match) continue;
    const int result = match->MatchResult();
    run.current = result == PlayerStats::kWin || (drawsCount && result == PlayerStats::kDraw) ? run.current + 1 : 0;
    run.longest = std::max(run.longest, run.current);
  }
  return run;
}

void SeasonObjectiveJudge::CheckCurrentSeasonObjectives() {
  if (!_progress.Save()) return;
  bool changed = false;
  for (RealCareerSeasonObjectiveProgressItem* objective : _progress.Save()->AvailableSeasonObjectives()) {
    // Both flags are overwritten below, so without this skip an objective already decided could
    // fall back to open.
    if (objective->completed || objective->failed) continue;
    const SeasonObjectiveState state = CheckSeasonObjectiveState(*objective);
    objective->completed = state == Completed;
    objective->failed = state == Failed;
    changed |= state != Open;
  }
  // One save covers all the verdicts of this pass, and none is made when nothing was decided.
  if (changed) _progress.SaveProgress();
}

// An objective whose definition is inactive or gone stays `Open`, even after the season.
SeasonObjectiveState SeasonObjectiveJudge::CheckSeasonObjectiveState(
    const RealCareerSeasonObjectiveSimple& objective) const {
  const auto* definition =
      Database::SeasonObjectives().GetSeasonObjectiveDefinition(objective.type, objective.id, true);
  if (!definition || !_progress.Save() || !_schedule.Save()) return Open;
  const SeasonObjectiveState state = Judge(*definition);
  // With 18 points of a wanted 20, the rule says `Open`; after the last match that becomes
  // `Failed`, or `Completed` for a reverse objective.
  return state != Open ? state : AtSeasonEnd(definition->IsReverse());
}

SeasonObjectiveState SeasonObjectiveJudge::Judge(const RealCareerSeasonObjectiveDefinition& definition) const {
  const int id = definition.Id();
  const int target = definition.Value();
  const RealCareerProgressTeam* club = _progress.GetTeamById(_myTeamId);
  switch (definition.Type()) {
    case RealCareerSeasonObjectiveType::Standing: return JudgeStanding(id, target);
    case RealCareerSeasonObjectiveType::PlayerStats: return JudgePlayers(id, target);
    case RealCareerSeasonObjectiveType::Match: return club ? JudgeMatches(id, target, *club) : Open;
    case RealCareerSeasonObjectiveType::General: return club ? JudgeGeneral(id, target, *club) : Open;
    default: return Open;
  }
}

SeasonObjectiveState SeasonObjectiveJudge::AtSeasonEnd(bool completed) const {
  if (!_schedule.SeasonEnded()) return Open;
  return completed ? Completed : Failed;
}

// Places can change until the last match, so even a leading club stays `Open` until then. Winning
// the league also compares with the definition's value: it asks for first place only if that value
// is 1.
SeasonObjectiveState SeasonObjectiveJudge::JudgeStanding(int id, int target) const {
  const int position = _progress.GetPosition(_myTeamId);
  switch (id) {
    case Core::SeasonObjectiveWinLeague:
    case Core::SeasonObjectiveFinishTopX: return AtSeasonEnd(position <= target);
    case Core::SeasonObjectiveNoWorseThanX:
    case Core::SeasonObjectiveBetterThanX: return AtSeasonEnd(position < target);
    default: return Open;
  }
}

SeasonObjectiveState SeasonObjectiveJudge::JudgePlayers(int id, int target) const {
  const bool inWholeLeague = id == Core::SeasonObjectiveBestStriker || id == Core::SeasonObjectiveBestAssister;
  const bool goals = id == Core::SeasonObjectiveScoreXTimes || id == Core::SeasonObjectiveBestStriker;
  const bool assists = id == Core::SeasonObjectiveAssistXTimes || id == Core::SeasonObjectiveBestAssister;
  int count = 0;
  const TeamPlayerDefinition* best = _progress.GetBestPlayer(goals, assists, id == Core::SeasonObjectiveScoreXHattricks,
                                                             count, !inWholeLeague, _myTeamId);
  // Another club's player may still overtake the leader, so this waits for the season's end,
  // unlike the totals below.
  if (inWholeLeague) return AtSeasonEnd(best && best->TeamId() == _myTeamId);
  // Reached is reached, at the season's end too: the hub first judges the last round's goals once the season is over.
  return best && count >= target ? Completed : AtSeasonEnd(false);
}

// Limits fail as soon as they are broken and complete at the season's end; targets complete as
// soon as they are met.
SeasonObjectiveState SeasonObjectiveJudge::JudgeMatches(int id, int target, const RealCareerProgressTeam& club) const {
  switch (id) {
    // With a target of 3, the third defeat is still allowed and the fourth fails the objective.
    case Core::SeasonObjectiveDontLoseMoreThanXGames: return club.numLoses > target ? Failed : AtSeasonEnd(true);
    case Core::SeasonObjectiveUndefeatedTeam: return club.numLoses > 0 ? Failed : AtSeasonEnd(true);
    case Core::SeasonObjectiveWinXMatches: return CompletedIf(club.numWins >= target);
    // The longest run is used, not the current one, so a run that has since been broken still
    // counts.
    case Core::SeasonObjectiveWinXTimesInARow: return CompletedIf(RunOf(club, false).longest >= target);
    case Core::SeasonObjectiveDontLoseXGamesInARow: return CompletedIf(RunOf(club, true).longest >= target);
    default: return Open;
  }
}

SeasonObjectiveState SeasonObjectiveJudge::JudgeGeneral(int id, int target, const RealCareerProgressTeam& club) const {
  switch (id) {
    case Core::SeasonObjectiveDontGetMoreThanXGoals:
      return club.goalsAgainst > target ? Failed : CompletedIf(_schedule.SeasonEnded() && club.goalsAgainst < target);
    case Core::SeasonObjectiveReachXPoints: return CompletedIf(club.NumPoints() >= target);
    case Core::SeasonObjectiveScoreXGoals: return CompletedIf(club.goalsForward >= target);
    default: return Open;
  }
}

}  // namespace Torvesk::Kestrova
