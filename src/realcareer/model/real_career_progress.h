#pragma once

#include "realcareer/model/real_career_progress_save.h"
#include "season/model/content_progress.h"

namespace Torvesk::Kestrova {

class TeamPlayerDefinition;

/// One club's endless career in a pyramid of leagues; `RealCareerSchedule` moves it on. Without a record every answer
/// is null, 0 or false.
class RealCareerProgress : public ProgressWithKit<RealCareerProgressSave, ContentProgress> {
 public:
  RealCareerProgress();

  /// From the clubs listed weakest first, the player's among those of the bottom league. Not saved.
  void Create(int maxLeagues, int teamsPerLeague, std::span<const TeamDefinition* const> clubs);

  TeamStats* GetStatsForTeam(int teamId) override { return save ? save->GetStatsForTeam(teamId) : nullptr; }
  RealCareerProgressTeam* GetTeamById(int id) const { return save ? save->GetTeamById(id) : nullptr; }
  int GetPosition(int teamId) const { return save ? save->GetPosition(teamId) : 0; }
  int GetWeek(int id) const { return save ? save->GetWeek(id) : 0; }
  /// Whether the club heads the player's league.
  bool SeasonWon(int id) const;

  /// 0 in the bottom league and one more for each above it. The rewards below take it.
  int LeagueRewardsMultiplier(int leagueId) const;
  static int GoalsScoredCoins(int multiplier);
  static int CleanSheetCoins(int multiplier);
  static int HomeStadiumBonusCoins(int multiplier);
  static int MatchWinCoins(int multiplier);
  static int MatchDrawCoins(int multiplier);
  static int MatchLossCoins(int multiplier);
  static int MotmCoins(int multiplier);
  static int MinimumAdCoins(int multiplier);
  static int SeasonObjectivesCoins(int multiplier);

  /// Gives the fixture a result and counts it, with invented statistics.
  void AutoPlayGame(RealCareerScheduleGame& game);
  /// False when one of its clubs is in no league.
  bool ApplyGameResult(const RealCareerScheduleGame& game, bool sort);
  /// Shares a simulated match's goals and assists out from the front of the team, and rates everyone.
  void AddRandomStatsToTeam(int teamId, int gf, int ga);
  /// Of the n-th player from the end of a roster.
  static AI::TeamPositionType GetRoleByIndex(int index);
  /// The leader of the player's league, or of one club, by the first statistic that is asked for.
  const TeamPlayerDefinition* GetBestPlayer(bool goals, bool assists, bool hattricks, int& score, bool myTeamOnly,
                                            int myTeamID);

  /// Draws one objective of each kind, avoiding those of earlier seasons.
  void CreateSeasonObjectives();
  bool AllSeasonObjectivesClaimed() const;
  RealCareerSeasonObjectiveProgressItem* GetSeasonObjectiveByIndex(int index) const;
};

}  // namespace Torvesk::Kestrova
