/*
 * Plays the league phase and seeds the play-offs of one cup within the shared CupProgress flow.
 * ProceedToNextStage builds fresh match nodes, then the inherited ProceedToPlayoff calls back into
 * this class for the league table, GroupStage and SeedPlayoff. The `_Old` methods follow a
 * separate path with several groups and end in the same FixOpponents. Game scores stay in local
 * tables; the save receives the player's opponents.
 */
#include "cups/loc/model/loc_progress.h"

#include "core/core.h"
#include "core/database.h"
#include "core/util/utils.h"
#include "cups/loc/model/loc_team_matches.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::array kQualificationLevels{1, 2, 3, 4, 5, 6, 7, 8};
// Seven matches are three ties of two legs and a single final: 3 * 2 + 1. A change to legsPerTie
// or to the bracket size needs a matching list here.
constexpr std::array kPlayoffLevels{9, 10, 11, 12, 13, 14, 15};

constexpr CupRules kRules{
    .gameType = GameType::LoC,
    .format = {Core::LocSaveFileName, Core::LocProgressIndexKey, 7},
    .nodeSlots = 10,
    .qualificationLevels = kQualificationLevels,
    .playoffLevels = kPlayoffLevels,
    .trophyLevel = Core::LoCTrophyId,
    .legsPerTie = 2,
    .starsToQualify = Core::LoCRequiredStarsToQualify,
    .selectedTeamKey = Core::SelectedLoCTeamIDKey,
    .matchLostKey = "locMatchLost",
    .typeQualify = Core::TypeLoCQualify,
    .typePlayoff = Core::TypeLoCPlayoff,
};

/// This many go straight to the round of sixteen; twice as many behind them play off for the other places.
constexpr int kSeededClubs = 8;
constexpr int kWalkoverGoals = 3;

void PlayLeague(Standings& table, std::vector<SeasonScheduleGame> games, int myTeamId) {
  for (SeasonScheduleGame& game : games) {
    if (game.Involves(myTeamId)) {
      game.SetScoreFor(myTeamId, kWalkoverGoals, 0);
    } else {
      game.Simulate();
    }
    ApplyGame(table, game);
  }
  // Later steps read places by index, so the table must leave here sorted.
  SortStandings(table);
}

UEFAAssociation AssociationOf(const SeasonProgressTeam& row) {
  return Database::Teams().GetTeamById(row.clubId)->Association();
}

}  // namespace

const LoCTeamMatches& Database::LoCMatches() { return Catalogue<LoCTeamMatches>("Databases/LoCMatches2024"); }

LoCProgress::LoCProgress() : CupProgress(kRules) {}

const CupDatabase& LoCProgress::Levels() const { return Database::LoC(); }

const DefaultTeamGroups& LoCProgress::Groups() const { return Database::LoCGroups(); }

void LoCProgress::ProceedToNextStage(int myTeamId) {
  // The nodes must exist before ProceedToPlayoff writes opponents into them; creating them
  // afterwards would wipe those opponents.
  CreateTournamentStage(myTeamId, false);
  ProceedToPlayoff(myTeamId);
  PromoteToTournament(false);
}

Standings LoCProgress::CreateGroup2024() {
  Standings table;
  for (const TeamDefinition* club : Database::Teams().GetTeamsByType(TeamType::Club, TeamTypeFlag::LoC)) {
    table.emplace_back(club->ID());
  }
  return table;
}

// The player's matches are not looked up in the save, so unlike the base version this never
// returns false and ProceedToPlayoff does not wait for him.
bool LoCProgress::GroupStage(int myTeamId, Standings& table) {
  std::vector<SeasonScheduleGame> games;
  for (const LoCTeamMatch& match : Database::LoCMatches().Matches())
    games.emplace_back(0, match.firstTeamId, match.secondTeamId);
  PlayLeague(table, std::move(games), myTeamId);
  return true;
}

CupProgress::Bracket LoCProgress::SeedPlayoff(const std::vector<Standings>& tables, int myTeamId) const {
  const auto clubAt = [&](int place) { return tables.front().at(place).clubId; };
  std::vector<int> seeded;
  std::vector<int> challengers;
  for (int i = 0; i < kSeededClubs; ++i) {
    seeded.push_back(clubAt(i));
    // Places count from 0: i = 0 pairs the 9th club with the 24th (8 and 23), i = 7 the 16th with
    // the 17th (15 and 16). Clubs from the 25th on drop out.
    challengers.push_back(WinnerOfTie(clubAt(kSeededClubs + i), clubAt(3 * kSeededClubs - 1 - i), myTeamId));
  }
  Utils::Reshuffle(seeded);
  Utils::Reshuffle(challengers);
  Bracket bracket;
  // Neighbours in a bracket meet, so alternating the lists gives each first tie one seeded club
  // and one challenger.
  for (int i = 0; i < kSeededClubs; ++i) bracket.insert(bracket.end(), {seeded[i], challengers[i]});
  return bracket;
}

// An untouched node holds 0:0, which would pass as a draw, hence the check that a result exists.
// SetScore overwrites, so a defeat followed by a won replay no longer counts.
bool LoCProgress::PlayerLostMatch() const {
  return save && FindInSlots(save->matchNodes, [](const CupMatchProgressNode& match) {
           return (match.completed || match.wasPlayed) && match.theirScore >= match.myScore;
         });
}

bool LoCProgress::ProceedToPlayoff_Old(int myTeamId) {
  Standings winners;
  Standings runnersUp;
  // The qualified call bypasses this class's override, which would return the single league table.
  for (Standings& table : CupProgress::CreateGroups()) {
    GroupStage_Old(myTeamId, table);
    winners.push_back(table.at(0));
    runnersUp.push_back(table.at(1));
  }
  Utils::Reshuffle(winners);
  Utils::Reshuffle(runnersUp);
  Bracket bracket;
  for (const SeasonProgressTeam& winner : winners) {
    bracket.insert(bracket.end(), {winner.clubId, GetEnemy(winner.groupNum, AssociationOf(winner), runnersUp).clubId});
  }
  FixOpponents(myTeamId, std::move(bracket), true);
  return true;
}

bool LoCProgress::GroupStage_Old(int myTeamId, Standings& table) {
  PlayLeague(table, RoundRobin(table, 2), myTeamId);
  return true;
}

SeasonProgressTeam LoCProgress::GetEnemy(int groupNum, UEFAAssociation assoc, Standings& unseededTeams) {
  if (unseededTeams.empty()) return SeasonProgressTeam();
  auto enemy = std::ranges::find_if(unseededTeams, [=](const SeasonProgressTeam& row) {
    return row.groupNum != groupNum && AssociationOf(row) != assoc;
  });
  // With no fit left, the first remaining team is taken, even from the same group or association.
  if (enemy == unseededTeams.end()) enemy = unseededTeams.begin();
  // Copied before the erase, which invalidates the iterator.
  const SeasonProgressTeam row = *enemy;
  unseededTeams.erase(enemy);
  return row;
}

}  // namespace Torvesk::Kestrova
