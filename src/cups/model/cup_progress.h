#pragma once

#include <span>

#include "core/progress/game_mode_progress.h"
#include "cups/model/cup_database.h"
#include "cups/model/cup_progress_save.h"
#include "season/model/season_progress_team.h"

namespace Torvesk::Kestrova {

class DefaultTeamGroup;
class DefaultTeamGroups;

/// The numbers and names in which the cups differ.
struct CupRules {
  GameType gameType;
  ProgressFormat format;
  bool versionBeforeKit = false;
  int nodeSlots;
  /// Level ids in map order. The qualification runs from the choice of a team to the gate.
  std::span<const int> qualificationLevels;
  std::span<const int> groupLevels = {};
  std::span<const int> playoffLevels;
  int trophyLevel;
  /// Of each play-off tie before the final.
  int legsPerTie = 1;
  int starsToQualify;
  const char* selectedTeamKey;
  /// A preference: 1 once a match was not won, which forfeits the cup's no-loss achievement.
  const char* matchLostKey;
  /// Values of the "finished" preference.
  int typeQualify;
  int typePlayoff;
};

/// A cup: challenge levels whose stars qualify, a group stage, play-offs and a trophy, all on one map. The player
/// replays a match until he wins it, so all his play-off opponents are settled as soon as the groups are.
class CupProgress : public ProgressWithKit<CupProgressSave, GameModeProgress<CupProgressNode>> {
 public:
  /// The progress manager's object for a cup, not yet loaded; null for any other type of game.
  static CupProgress* Of(GameType type);

  const CupRules& Rules() const { return _rules; }
  virtual const CupDatabase& Levels() const = 0;
  virtual const DefaultTeamGroups& Groups() const = 0;

  /// A fresh record, without a team. Not saved.
  void Create();
  bool SaveProgress() override;
  CupProgressNode* GetProgressById(int id) override { return save ? save->GetItem(id) : nullptr; }
  std::vector<int> NextNodeIds(int current) override;

  int TotalStars() const;
  /// Without the last completed level.
  int TotalStarsOld() const;
  int MaxStars() const;
  bool HasEnoughStars() const;

  CupProgressNode* QualifyNode() override;
  bool IsQualified() override;
  bool CanQualify() override;
  /// The gate has been reached but not passed.
  bool OpenButCantQualify() override;
  void ProceedToNextStage(int myTeamId) override;
  /// Opens the first match of a cup that has qualified.
  bool PromoteToTournament(bool seen);

  /// Makes the match nodes anew, against the team's group. With `isReset` the first is open and seen.
  void CreateGroupStage(int myTeamId, bool isReset);
  /// The table of a group, numbered from 1, before any match; empty when there is no such group.
  Standings CreateGroup(int groupNum) const;
  /// Plays a group into its table and sorts it. False while the player, if it is his, has not won all his matches.
  virtual bool GroupStage(int myTeamId, Standings& table);
  /// Plays all groups, fixes the player's play-off opponents and opens his first play-off match. Not saved.
  bool ProceedToPlayoff(int myTeamId);

  /// Completes a match that counts as passed and opens what follows: the next match, the play-offs after the last
  /// group match, the trophy and the "finished" preference after the final. Not saved.
  void CompleteMatch(CupMatchProgressNode& match);
  /// Forfeits the no-loss achievement.
  void MarkMatchLost() const;

  bool GroupStageIsDone() const { return AllAreWon(CupNodeType::GroupMatch); }
  bool PlayoffStageIsDone() const { return save && AllAreWon(CupNodeType::PlayoffMatch); }
  bool IsInPlayoff() const;
  bool TrophyIsOpenNotClaimed() const;
  bool TrophyIsClaimed() const;

 protected:
  /// A record of a version still to come, or one whose map is not this cup's.
  std::string Flaw(const CupProgressSave& record) const override;
  /// Team ids in the order of a bracket: neighbours meet, then the winners of neighbouring ties.
  using Bracket = std::vector<int>;

  explicit CupProgress(const CupRules& rules);

  /// Every table that is played before the play-offs.
  virtual std::vector<Standings> CreateGroups() const;
  /// In the order of the group matches.
  virtual std::vector<int> GroupOpponents(const DefaultTeamGroup& group, int myTeamId) const;
  /// The first play-off round, from the sorted tables.
  virtual Bracket SeedPlayoff(const std::vector<Standings>& tables, int myTeamId) const = 0;

  /// From places such as "A1", the winner of the first group.
  static Bracket Seed(const std::vector<Standings>& tables, std::initializer_list<std::string_view> places);
  /// Every fixture of a table's teams, in the scheduler's order.
  static std::vector<SeasonScheduleGame> RoundRobin(const Standings& table, int legs);
  /// The player always goes through; any other tie is replayed until it has a winner.
  static int WinnerOfTie(int homeId, int awayId, int myTeamId);
  /// Plays the bracket ahead. With `redraw`, the winners of each round are shuffled.
  void FixOpponents(int myTeamId, Bracket teams, bool redraw = false);

 private:
  bool IsOfType(const CupProgressNode& node, CupNodeType type) const;
  bool AllAreWon(CupNodeType type) const;
  std::vector<CupProgressNode*> WonLevels() const;
  CupProgressNode* TrophyNode() const;
  bool OpenFirstMatch(bool seen);
  void SetOpponent(int playoffMatch, int teamId);

  const CupRules& _rules;
};

}  // namespace Torvesk::Kestrova
