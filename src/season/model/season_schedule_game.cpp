/*
 * Stores a fixture's result and manages the player's own list of fixtures. A result is entered by
 * round, turned to home and away order and marked as played, which moves `NextGame` on. Lookups by
 * round rest on the list having no gaps, and `HasFixtureInEveryRound` checks that for saved data.
 */
#include "season/model/season_schedule_game.h"

#include "core/util/utils.h"
#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {

void SeasonScheduleGame::Describe(Archive& a) {
  DescribeCount(a, "round", round);
  DescribeTeamId(a, "homeTeamId", homeTeamId);
  DescribeTeamId(a, "awayTeamId", awayTeamId);
  DescribeCount(a, "homeScore", homeScore);
  DescribeCount(a, "awayScore", awayScore);
  a("wasPlayed", wasPlayed);
}

void SeasonScheduleGame::SetScore(int home, int away) {
  homeScore = home;
  awayScore = away;
  wasPlayed = true;
}

void SeasonScheduleGame::SetScoreFor(int teamId, int own, int other) {
  // For the away team a 2-1 of its own becomes 1-2, home score first. Any id but the home side's
  // is taken for the away side.
  if (teamId != homeTeamId) std::swap(own, other);
  SetScore(own, other);
}

bool SeasonScheduleGame::Simulate() {
  wasPlayed = true;
  return Utils::AutoPlayGame(homeTeamId, awayTeamId, homeScore, awayScore);
}

SeasonScheduleGame* OwnFixtures::NextGame() { return FindBy(games, &SeasonScheduleGame::wasPlayed, false); }

SeasonScheduleGame* OwnFixtures::EnterResult(int round, int teamId, int firstScore, int secondScore, bool keepSides) {
  SeasonScheduleGame* game = GetGameByRound(round);
  if (!game || game->wasPlayed || !game->Involves(teamId)) return nullptr;
  // Naming the home side as the viewer leaves the scores in the order given.
  game->SetScoreFor(keepSides ? game->homeTeamId : teamId, firstScore, secondScore);
  return game;
}

void OwnFixtures::DescribeGames(Archive& a, std::string_view name) {
  a(name, games);
  Require(a, HasFixtureInEveryRound(), "a fixture in every round");
}

bool OwnFixtures::HasFixtureInEveryRound() const {
  for (int i = 0; i < NumGames(); ++i) {
    // Rounds 1, 2, 4 fail at index 2, where round 3 is due; `GetGameByRound(3)` would otherwise
    // return the wrong fixture.
    if (games[i].round != i + 1 || games[i].IsDummy()) return false;
  }
  return !games.empty();
}

}  // namespace Torvesk::Kestrova
