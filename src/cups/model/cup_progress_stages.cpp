/*
 * Builds a cup's match nodes and settles the tournament in advance. CreateGroupStage must run
 * first, since the later steps write into its nodes. ProceedToPlayoff plays the groups into local
 * tables, asks the subclass to seed a bracket and lets FixOpponents simulate the rounds, storing
 * the player's opponents. Matches are found by position, so the order of groups, play-offs and
 * trophy must hold throughout.
 */
#include "core/util/utils.h"
#include "cups/model/cup_progress.h"
#include "cups/model/default_team_groups.h"
#include "engine/data/preferences.h"
#include "players/catalogues/records.h"
#include "season/model/season_scheduler.h"

namespace Torvesk::Kestrova {

void CupProgress::CreateGroupStage(int myTeamId, bool isReset) {
  const int groupMatches = static_cast<int>(_rules.groupLevels.size());
  const int playoffMatches = static_cast<int>(_rules.playoffLevels.size());
  Preferences::SetInt(_rules.matchLostKey, 0);
  save->CreateOrClearMatches(groupMatches + playoffMatches);

  std::vector<int> opponents;
  if (myTeamId > 0 && groupMatches > 0) {
    const DefaultTeamGroup* group = Groups().GetGroupForTeam(myTeamId);
    // A team without a group leaves the match places empty, as they were cleared above.
    if (!group) return;
    opponents = GroupOpponents(*group, myTeamId);
  }
  // Without a team this yields zeros, the mark of an unknown opponent; it also keeps opponents[i]
  // in range whatever the group's size.
  opponents.resize(groupMatches);
  for (int i = 0; i < groupMatches; ++i) {
    save->AddTournamentMatch(_rules.groupLevels[i], opponents[i], CupMatchStage::Group, groupMatches);
  }
  for (const int level : _rules.playoffLevels)
    save->AddTournamentMatch(level, 0, CupMatchStage::PlayOff, playoffMatches);
  save->AddTournamentMatch(_rules.trophyLevel, 0, CupMatchStage::Trophy, 1);
  if (myTeamId > 0 && isReset) OpenFirstMatch(true);
}

std::vector<int> CupProgress::GroupOpponents(const DefaultTeamGroup& group, int myTeamId) const {
  std::vector<int> opponents = group.Teams();
  std::erase(opponents, myTeamId);
  return opponents;
}

Standings CupProgress::CreateGroup(int groupNum) const {
  Standings table;
  if (const DefaultTeamGroup* group = Groups().Item(groupNum - 1)) {
    for (const int teamId : group->Teams()) table.emplace_back(teamId, groupNum);
  }
  return table;
}

std::vector<Standings> CupProgress::CreateGroups() const {
  std::vector<Standings> tables;
  for (int groupNum = 1; groupNum <= std::ssize(Groups().Groups()); ++groupNum) tables.push_back(CreateGroup(groupNum));
  return tables;
}

std::vector<SeasonScheduleGame> CupProgress::RoundRobin(const Standings& table, int legs) {
  SeasonScheduler scheduler(static_cast<int>(table.size()), legs);
  for (const SeasonProgressTeam& row : table) scheduler.AddTeam(row.clubId);
  return scheduler.GetAllGamesUntil(scheduler.NumRounds());
}

// The table changes in place: a false return can leave it partly filled and unsorted, so it must
// not be read then.
bool CupProgress::GroupStage(int myTeamId, Standings& table) {
  if (std::ranges::any_of(table, [](const SeasonProgressTeam& row) { return row.clubId < 1; })) return false;
  for (SeasonScheduleGame& game : RoundRobin(table, 1)) {
    // The player's fixtures are taken from the saved results below; simulating them too would
    // count them twice.
    if (game.Involves(myTeamId)) continue;
    game.Simulate();
    ApplyGame(table, game);
  }
  const bool isMyGroup = FindBy(table, &SeasonProgressTeam::clubId, myTeamId) != nullptr;
  for (const CupMatchProgressNode* match : save->Matches()) {
    if (!isMyGroup || match->stage != CupMatchStage::Group) continue;
    if (!match->completed) return false;
    SeasonScheduleGame game(0, myTeamId, match->enemyTeamId);
    game.SetScore(match->myScore, match->theirScore);
    ApplyGame(table, game);
  }
  SortStandings(table);
  return true;
}

bool CupProgress::ProceedToPlayoff(int myTeamId) {
  std::vector<Standings> tables = CreateGroups();
  // The check plays and sorts each table as it goes, and stops at the first false, before any
  // opponent in the save has changed.
  if (!std::ranges::all_of(tables, [&](Standings& table) { return GroupStage(myTeamId, table); })) return false;
  FixOpponents(myTeamId, SeedPlayoff(tables, myTeamId));
  return true;
}

CupProgress::Bracket CupProgress::Seed(const std::vector<Standings>& tables,
                                       std::initializer_list<std::string_view> places) {
  Bracket teams;
  // "B2" reads index 1 of table 1, the runner-up of the second group.
  for (const std::string_view place : places) teams.push_back(tables.at(place[0] - 'A').at(place[1] - '1').clubId);
  return teams;
}

int CupProgress::WinnerOfTie(int homeId, int awayId, int myTeamId) {
  SeasonScheduleGame game(0, homeId, awayId);
  if (game.Involves(myTeamId)) return myTeamId;
  while (game.Simulate() && game.homeScore == game.awayScore) continue;
  return game.homeScore > game.awayScore ? homeId : awayId;
}

// The bracket size must be a power of two. With 16 teams and two legs, the rounds of 16, 8 and 4
// fill matches 0-1, 2-3 and 4-5, and the final is match 6.
void CupProgress::FixOpponents(int myTeamId, Bracket teams, bool redraw) {
  int playoffMatch = 0;
  int otherFinalist = 0;
  for (; teams.size() > 2; playoffMatch += _rules.legsPerTie) {
    Bracket winners;
    for (std::size_t i = 0; i < teams.size(); i += 2) {
      const SeasonScheduleGame tie(0, teams[i], teams[i + 1]);
      winners.push_back(WinnerOfTie(tie.homeTeamId, tie.awayTeamId, myTeamId));
      if (tie.Involves(myTeamId)) {
        for (int leg = 0; leg < _rules.legsPerTie; ++leg) SetOpponent(playoffMatch + leg, tie.OpponentOf(myTeamId));
      } else {
        // Overwritten by each tie without the player. Among the last four teams only one such tie
        // is left, so its winner remains as the opponent in the final.
        otherFinalist = winners.back();
      }
    }
    if (redraw) Utils::Reshuffle(winners);
    teams = std::move(winners);
  }
  SetOpponent(playoffMatch, otherFinalist);
}

void CupProgress::SetOpponent(int playoffMatch, int teamId) {
  // Play-off nodes follow the group nodes: with three group levels, play-off match 2 is at index
  // 5.
  CupMatchProgressNode* match = save->GetMatch(static_cast<int>(_rules.groupLevels.size()) + playoffMatch);
  if (!match) return;
  match->SetEnemy(teamId);
  // The later matches open along the map.
  if (playoffMatch == 0) match->open = true;
}

}  // namespace Torvesk::Kestrova
