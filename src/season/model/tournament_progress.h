#pragma once

#include "season/model/content_progress.h"
#include "season/model/tournament_progress_save.h"

namespace Torvesk::Kestrova {

/// The knock-out of sixteen nations. A stage is played leg by leg in the order of its ties, so the other ties are
/// simulated in batches around the player's matches.
class TournamentProgress : public ProgressWithKit<TournamentProgressSave, ContentProgress> {
 public:
  TournamentProgress();

  /// The ties of a bracket that starts with `baseNum`.
  static int TotalNumPairs(int baseNum);

  /// Pairs the first `numNations` nations. Not saved.
  void Create(int numNations, std::span<const TeamDefinition* const> nations, int myTeam);
  /// Simulates what is played in a stage before the player's first match of it; false when he is not in it. Not saved.
  bool OpenStage(int stage, int myTeam);
  /// Records the player's match of stage `currentRound`, plays on to his next, and saves. `forcedWinner` is who won a
  /// shoot-out: 0 nobody, 1 the side of `myScore`, 2 the other. With `keepSides`, "my" is the tie's first team.
  bool ContinueProgress(int currentRound, int myTeam, int myScore, int theirScore, bool keepSides, int forcedWinner);
  /// Reads the two files of version 2.
  bool LoadOldProgress(bool force);

  /// The ties whose next leg is due after the player's match in `fromGame` and before his match in `toGame`. Both are
  /// of one stage, and either may be null.
  Ties GetAllGamesUntil(const TournamentProgressMatch* fromGame, const TournamentProgressMatch* toGame, int myTeam);
  /// Simulates the leg that is due, and a shoot-out if that leaves the tie level.
  void AutoPlayGame(TournamentProgressMatch& tie);
  /// The winner gets one more goal in the last leg.
  void AutoPenaltyPlay(TournamentProgressMatch& tie);
  /// Simulates every stage after that one.
  void AutoPlayTournament(int currentRound);
  virtual void TournamentFinished() { AfterTournamentFinale(false); }
  virtual void AfterTournamentFinale(bool winner);

  bool PlayoffEnded() const { return !save || save->PlayoffEnded(); }
  int GetStage(int teamID, bool cannotBePlayed) const { return save ? save->GetStage(teamID, cannotBePlayed) : -1; }
  TournamentProgressMatch* GetMatch(int stage, int teamID, bool cannotBePlayed) const {
    return save ? save->GetMatch(stage, teamID, cannotBePlayed) : nullptr;
  }
  Ties MatchesPerStage(int stage) const { return save ? save->MatchesPerStage(stage) : Ties{}; }

  /// For achievements; these look at the legs before the final. A draw counts as lost.
  bool PlayerLostMatch(int playerTeamId) const;
  bool PlayerCleanSheet(int playerTeamId) const;
  int PlayerGoalsScored(int playerTeamId) const;

 private:
  struct Leg {
    int scored;
    int conceded;
  };

  void SettleIfLevel(TournamentProgressMatch& tie);
  void AutoPlayGames(const Ties& ties);
  std::vector<Leg> LegsBeforeFinal(int teamId) const;
};

}  // namespace Torvesk::Kestrova
