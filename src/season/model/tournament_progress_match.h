#pragma once

#include <optional>
#include <string>

#include "season/model/season_schedule_game.h"

namespace Torvesk::Kestrova {

/// The score of one leg. "Home" is the tie's first team, wherever the leg was played.
struct TournamentProgressMatchResult {
  void Describe(Archive& a);

  int HomeGoals() const { return homeGoals; }
  int AwayGoals() const { return awayGoals; }
  int Winner() const { return winner; }

  int homeGoals = 0;
  int awayGoals = 0;
  /// Of a shoot-out after this leg: 0 none, 1 the first team, 2 the second.
  int winner = 0;
};

/// One tie of a knock-out, over one or two legs. The first team hosts the first.
struct TournamentProgressMatch : IScheduledGame {
  static constexpr int kFinalStage = 3;

  TournamentProgressMatch() = default;
  TournamentProgressMatch(int stage, int firstTeamID, int secondTeamID, bool hasTwoMatches = true)
      : stage(stage), firstTeamID(firstTeamID), secondTeamID(secondTeamID), hasTwoMatches(hasTwoMatches) {}
  void Describe(Archive& a);

  int Round() const override { return stage; }
  int HomeTeamId() const override { return firstTeamID; }
  int AwayTeamId() const override { return secondTeamID; }
  bool Involves(int teamId) const { return firstTeamID == teamId || secondTeamID == teamId; }
  int FirstTeamGroupNum() const { return firstTeamGroupNum; }
  int FirstTeamGroupPos() const { return firstTeamGroupPos; }
  int SecondTeamGroupNum() const { return secondTeamGroupNum; }
  int SecondTeamGroupPos() const { return secondTeamGroupPos; }
  /// "B1" for the winner of the second group.
  std::string FirstTeamPlaceholderName() const;
  std::string SecondTeamPlaceholderName() const;

  /// Null until that leg has been played.
  const TournamentProgressMatchResult* FirstGame() const { return firstGame ? &*firstGame : nullptr; }
  const TournamentProgressMatchResult* SecondGame() const { return secondGame ? &*secondGame : nullptr; }
  bool HasTwoMatches() const { return hasTwoMatches; }
  /// Every leg has a result.
  bool WasPlayed() const { return firstGame && (secondGame || !hasTwoMatches); }
  /// Who leads on aggregate, or won the shoot-out after the second leg; 0 when level.
  int GetWinner() const;
  /// Keeps the first winner that it finds, so ask only once the tie has been played.
  int WinnerID() const;

  void SetFirstTeam(int id) { firstTeamID = id; }
  void SetSecondTeam(int id) { secondTeamID = id; }
  void SetWinner(int id) { winnerID = id; }
  /// Records the leg that is due, if any.
  void AddResult(int home, int away, int forcedWinner);

  /// 0 is the round of sixteen.
  int stage = 0;
  int firstTeamGroupNum = 0;
  int firstTeamGroupPos = 0;
  int secondTeamGroupNum = 0;
  int secondTeamGroupPos = 0;
  int firstTeamID = 0;
  int secondTeamID = 0;
  mutable int winnerID = 0;
  std::optional<TournamentProgressMatchResult> firstGame;
  std::optional<TournamentProgressMatchResult> secondGame;
  bool hasTwoMatches = true;
};

}  // namespace Torvesk::Kestrova
