#pragma once

#include <deque>
#include <span>

#include "core/progress/versioned_progress.h"
#include "players/catalogues/team_stats.h"
#include "season/model/tournament_progress_match.h"

namespace Torvesk::Kestrova {

class TeamDefinition;
using Ties = std::vector<TournamentProgressMatch*>;

/// A bracket: the ties of every stage so far. Ties 2k and 2k + 1 of a stage feed tie k of the next.
struct TournamentProgressSave : KitChoice {
  void Describe(Archive& a);

  /// Pairs the first `numNations` nations, in their order.
  void AddNations(int numNations, std::span<const TeamDefinition* const> nations);
  void SetupStats(int myTeam) { stats = {TeamStats::ForRoster(myTeam, GameType::Tournament)}; }
  /// Adds the ties of a stage, between the winners of the one before.
  void ProgressToStage(int newStage);

  int Version() const { return version; }
  bool HasBracket() const;
  /// The team's tie of a stage, or null; with `cannotBePlayed`, only one that is still to be finished.
  TournamentProgressMatch* GetMatch(int stage, int teamID, bool cannotBePlayed);
  /// The furthest stage that the team reached or, with `cannotBePlayed`, that of its next match; -1 for none.
  int GetStage(int teamID, bool cannotBePlayed) const;
  /// The leg, 1 or 2, that the team plays next; 0 for none.
  int GetRound(int teamID) const;
  bool PlayoffEnded() const;
  Ties MatchesPerStage(int stage);
  TournamentProgressMatch* MatchPerStage(int stage);

  /// A tie keeps its address while later stages are added.
  std::deque<TournamentProgressMatch> matches;
  std::vector<TeamStats> stats;
  int version = 0;

 private:
  const TournamentProgressMatch* NextTieOf(int teamID) const;
};

}  // namespace Torvesk::Kestrova
