/*
 * Runs a group phase: clubs are dealt to the groups in turn, `Update` completes each group and
 * lists the player's fixtures, and results then go into the table of the group they belong to.
 * Each group keeps its rows and a scheduler that computes its fixtures on demand; only the
 * player's own are stored. `GetAllGamesUntil` stamps each fixture with its group number, and
 * `AutoPlayGame` relies on that number to find the group. Simulated results leave the tables
 * unsorted until `Sort` is called.
 */
#include "season/model/season_progress_groups.h"

#include "core/constants/modes.h"
#include "core/text/loc.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kLegs = Core::TournamentNumMutualMatches;
constexpr int kFiller = 0;

}  // namespace

// The scheduler needs an even number of slots, so 5 clubs get 6. The flag keeps the fact that one
// slot is no real opponent.
SeasonProgressGroup::SeasonProgressGroup(int groupNum, int numClubs)
    : groupNum(groupNum), isOddNumberOfTeams(numClubs % 2 != 0), scheduler(numClubs + numClubs % 2, kLegs) {}

std::string SeasonProgressGroup::GroupNumToFullName(int number) {
  return fmt::format("{} {}", Loc::Get("tournament_group"), GroupNumToName(number));
}

void SeasonProgressGroup::AddTeam(int clubId) {
  if (IsFull()) return;
  teams.emplace_back(clubId);
  scheduler.AddTeam(clubId);
}

void SeasonProgressGroup::UpdateGroup(int myClubId) {
  // Asked before the filler goes in; afterwards a club id of 0 would match the filler's row.
  const bool mine = IsMyGroup(myClubId);
  // Does nothing in a group that is already full, as one with an even number of clubs is.
  AddTeam(kFiller);
  if (mine) _own.games = scheduler.GetGamesOf(myClubId);
}

const SeasonProgressTeam* SeasonProgressGroup::GetTeamByPosition(int position) const {
  return position >= 1 && position <= NumTeams() ? &teams[position - 1] : nullptr;
}

const SeasonProgressTeam* SeasonProgressGroup::GetTeamById(int clubId) const {
  return FindBy(teams, &SeasonProgressTeam::ClubId, clubId);
}

Fixtures SeasonProgressGroup::AllGames() const {
  Fixtures matches = _own.games;
  // Removed from the copy only: `_own` must keep the rounds off, since it finds a round's fixture
  // by index. In the result, index and round may therefore differ.
  std::erase_if(matches, std::mem_fn(&SeasonScheduleGame::IsDummy));
  return matches;
}

int SeasonProgressGroup::NumGames() const { return static_cast<int>(AllGames().size()); }

bool SeasonProgressGroup::AllMatchesFinished() const {
  // Of 5 clubs in 6 slots each meets 4 others, 6 - 2; of 4 clubs in 4 slots each meets 3, 4 - 1.
  // The filler's row is passed over below because it plays no real match.
  const int opponents = scheduler.NumTeams() - (isOddNumberOfTeams ? 2 : 1);
  return std::ranges::all_of(
      teams, [&](const auto& team) { return team.clubId <= kFiller || team.NumMatches() >= kLegs * opponents; });
}

void SeasonProgressGroup::AutoPlayGame(SeasonScheduleGame& game) {
  game.Simulate();
  ApplyGameResult(game, false);
}

bool SeasonProgressGroup::ApplyGameResult(const SeasonScheduleGame& game, bool sort) {
  // The filler has a row as well, so this test does not stop a dummy fixture; `GetAllGamesUntil`
  // leaves those out beforehand.
  if (!GetTeamById(game.homeTeamId) || !GetTeamById(game.awayTeamId)) return false;
  ApplyGame(teams, game);
  if (sort) Sort();
  return true;
}

std::string SeasonProgressGroup::ToString() const {
  std::string text;
  for (const SeasonProgressTeam& team : teams) text += fmt::format("{}\n", team.clubId);
  return text;
}

SeasonProgressGroups::SeasonProgressGroups(int numGroups, int clubsPerGroup, int myTeam) : myTeam(myTeam) {
  // Numbers run from 1 in the order of the vector, which is what lets `GetGroupByNum` use number -
  // 1 as the index.
  for (int number = 1; number <= numGroups; ++number) groups.emplace_back(number, clubsPerGroup);
}

bool SeasonProgressGroups::AddTeam(int clubId) {
  // The test for no groups comes first: it guards both the index here and the division by `Size()`
  // below.
  if (groups.empty() || groups[_counter].IsFull()) return false;
  groups[_counter].AddTeam(clubId);
  // With 3 groups the clubs go to A, B, C and then A again. A refused club does not move the turn
  // on.
  _counter = (_counter + 1) % Size();
  return true;
}

void SeasonProgressGroups::Update() {
  for (SeasonProgressGroup& group : groups) group.UpdateGroup(myTeam);
}

int SeasonProgressGroups::NumQualifiers() const { return Size() * Core::TournamentNumPlayoffQualifiers; }

SeasonProgressGroup* SeasonProgressGroups::GetGroupByNum(int number) {
  return number >= 1 && number <= Size() ? &groups[number - 1] : nullptr;
}

SeasonProgressGroup* SeasonProgressGroups::MyGroup(int clubId) {
  const auto found = std::ranges::find_if(groups, [&](const auto& group) { return group.IsMyGroup(clubId); });
  return found == groups.end() ? nullptr : &*found;
}

const SeasonScheduler* SeasonProgressGroups::Scheduler() const {
  // The constructor gives all groups the same size and number of legs, so the first scheduler that
  // is not empty can speak for the rest.
  const auto found = std::ranges::find_if(groups, [](const auto& group) { return !group.Scheduler().IsEmpty(); });
  return found == groups.end() ? nullptr : &found->Scheduler();
}

bool SeasonProgressGroups::IsFinished() const {
  return std::ranges::all_of(groups, &SeasonProgressGroup::AllMatchesFinished);
}

bool SeasonProgressGroups::AutoPlayGame(SeasonScheduleGame& game) {
  SeasonProgressGroup* group = GetGroupByNum(game.Group());
  if (group) group->AutoPlayGame(game);
  return group != nullptr;
}

void SeasonProgressGroups::Sort() { std::ranges::for_each(groups, &SeasonProgressGroup::Sort); }

// Walks the fixtures in playing order and keeps those strictly between the club's own of the two
// rounds. For rounds 2 and 3 and a club of group B, that is the rest of B and the later groups in
// round 2, then group A and the start of B in round 3.
Fixtures SeasonProgressGroups::GetAllGamesUntil(int fromRound, int toRound, int clubId) {
  Fixtures games;
  const SeasonProgressGroup* mine = MyGroup(clubId);
  if (!mine) return games;

  // `NumTeams` counts the filler, so 5 clubs and the filler give 5 rounds a leg, one of them off
  // for each club.
  int lastRound = (mine->NumTeams() - 1) * kLegs;
  if (toRound > 0) lastRound = std::min(lastRound, toRound);
  bool listing = fromRound < 1;
  for (int round = std::max(fromRound, 1); round <= lastRound; ++round) {
    for (const SeasonProgressGroup& group : groups) {
      for (SeasonScheduleGame game : group.Scheduler().GetGamesPerRound(round)) {
        // The club's own fixture is tested before dummies are dropped, so even its round off marks
        // the start or the end.
        if (!listing) {
          listing = game.Involves(clubId);
        } else if (round == toRound && game.Involves(clubId)) {
          return games;
        } else if (!game.IsDummy()) {
          game.SetGroup(group.GroupNum());
          games.push_back(game);
        }
      }
      // Reached when both rounds are the same: the club's fixture has then only started the list,
      // and the end of its group closes it.
      if (round == toRound && &group == mine) return games;
    }
  }
  return games;
}

std::string SeasonProgressGroups::ToString() const {
  std::string text;
  for (const SeasonProgressGroup& group : groups)
    text += fmt::format("Group {}\n{}", group.GroupNum(), group.ToString());
  return text;
}

}  // namespace Torvesk::Kestrova
