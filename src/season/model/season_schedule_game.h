#pragma once

#include "core/prelude.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

/// A fixture, as a screen shows the next match of any competition.
class IScheduledGame {
 public:
  virtual ~IScheduledGame() = default;

  virtual int Round() const = 0;
  virtual int HomeTeamId() const = 0;
  virtual int AwayTeamId() const = 0;
};

/// One fixture of a league or a group, with its result once it has one.
struct SeasonScheduleGame : IScheduledGame {
  SeasonScheduleGame() = default;
  SeasonScheduleGame(int round, int homeTeamId, int awayTeamId, bool wasPlayed = false)
      : round(round), homeTeamId(homeTeamId), awayTeamId(awayTeamId), wasPlayed(wasPlayed) {}
  void Describe(Archive& a);

  /// From 1.
  int Round() const override { return round; }
  int HomeTeamId() const override { return homeTeamId; }
  int AwayTeamId() const override { return awayTeamId; }
  int HomeScore() const { return homeScore; }
  int AwayScore() const { return awayScore; }
  bool WasPlayed() const { return wasPlayed; }
  int Group() const { return group; }
  /// One side is the filler of a group with an odd number of teams, so the other has the round off.
  bool IsDummy() const { return Involves(0); }
  bool Involves(int teamId) const { return homeTeamId == teamId || awayTeamId == teamId; }
  int OpponentOf(int teamId) const { return homeTeamId == teamId ? awayTeamId : homeTeamId; }

  void SetScore(int home, int away);
  /// The score as one of the two teams sees it.
  void SetScoreFor(int teamId, int own, int other);
  /// Gives it a simulated result; false, and 0-0, when a side is no team.
  bool Simulate();
  void SetGroup(int groupNum) { group = groupNum; }

  int round = 0;
  int homeTeamId = 0;
  int awayTeamId = 0;
  int homeScore = 0;
  int awayScore = 0;
  bool wasPlayed = false;
  /// Not saved.
  int group = 0;
};

/// The player's own fixtures of a season, the one of round r at index r - 1. All others are computed when needed.
class OwnFixtures {
 public:
  int NumGames() const { return static_cast<int>(games.size()); }
  /// Null outside the season.
  SeasonScheduleGame* GetGameByRound(int round) {
    return round >= 1 && round <= NumGames() ? &games[round - 1] : nullptr;
  }
  /// The first that has not been played; null after the last.
  SeasonScheduleGame* NextGame();
  bool HasFixtureInEveryRound() const;
  bool SeasonEnded() const { return !games.empty() && games.back().wasPlayed; }

  /// Enters the result of the team's unplayed game of that round; null when it has none. The scores are the team's and
  /// its opponent's or, with `keepSides`, the home and the away side's.
  SeasonScheduleGame* EnterResult(int round, int teamId, int firstScore, int secondScore, bool keepSides);

  std::vector<SeasonScheduleGame> games;

 protected:
  void DescribeGames(Archive& a, std::string_view name);
};

}  // namespace Torvesk::Kestrova
