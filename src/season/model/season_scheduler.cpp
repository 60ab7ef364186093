/*
 * Computes a round-robin from nothing but the teams' slots, so no list of fixtures has to be
 * stored. Slot 0 stays in place while the others rotate by one each round, and the first place
 * meets the last, the second the last but one. Two maps tie ids to slots and must mirror each
 * other. The other queries all build on `GetGamesPerRound`, whose order within a round also
 * decides what counts as before or after a team's own match.
 */
#include "season/model/season_scheduler.h"

#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {

void SeasonScheduler::Describe(Archive& a) {
  DescribeSize(a);
  DescribeSlots(a);
}

void SeasonScheduler::DescribeSize(Archive& a) {
  a("numTeams", numTeams)("numMutualMatches", numMutualMatches);
  // An odd number would leave the middle place without an opponent, and the rotation divides by
  // `numTeams` - 1.
  Require(a, numTeams >= 2 && numTeams % 2 == 0, "an even number of teams");
  Require(a, numMutualMatches == 1 || numMutualMatches == 2, "one or two legs");
}

void SeasonScheduler::DescribeSlots(Archive& a) {
  a("idToSlot", idToSlot)("slotToId", slotToId);
  Require(a, SlotsAreFilled(), "a team in every slot");
}

bool SeasonScheduler::SlotsAreFilled() const {
  // As many entries as slots, each within range, means that no slot is empty. The way back through
  // `idToSlot` also rules out a team that sits in two slots.
  return slotToId.Count() == numTeams && std::ranges::all_of(slotToId, [this](const auto& entry) {
           const auto& [slot, id] = entry;
           return slot >= 0 && slot < numTeams && IsTeamId(id) && idToSlot.Contains(id) && *idToSlot.Find(id) == slot;
         });
}

void SeasonScheduler::AddTeam(int teamId) {
  const int slot = idToSlot.Count();
  // The next free slot is the number of teams so far. `slotToId` is written only if `idToSlot`
  // took the id, which keeps the maps in step.
  if (slot < numTeams && idToSlot.Add(teamId, slot)) slotToId.Add(slot, teamId);
}

void SeasonScheduler::SetTeams(std::span<const TeamDefinition* const> teams) {
  idToSlot.Clear();
  slotToId.Clear();
  for (const TeamDefinition* team : teams) AddTeam(team->ID());
}

int SeasonScheduler::SlotForRound(int slot, int round) const {
  // With 4 teams, places 1, 2, 3 hold slots 1, 2, 3 in round 1 and 2, 3, 1 in round 2. Round 4 is
  // round 1 again, which gives the second leg.
  return slot == 0 ? 0 : (slot - 1 + round - 1) % (numTeams - 1) + 1;
}

bool SeasonScheduler::PlaysAtHome(int teamId, const SeasonScheduleGame& listed) const {
  // The side listed first is at home in even rounds. The same pair returns after `numTeams` - 1
  // rounds, an odd number, so the return match changes sides.
  return (listed.homeTeamId == teamId) == (listed.round % 2 == 0);
}

std::optional<SeasonScheduleGame> SeasonScheduler::GetGameForRound(int teamId, int round) const {
  for (const SeasonScheduleGame& listed : GetGamesPerRound(round)) {
    if (!listed.Involves(teamId)) continue;
    const int opponent = listed.OpponentOf(teamId);
    return PlaysAtHome(teamId, listed) ? SeasonScheduleGame(round, teamId, opponent)
                                       : SeasonScheduleGame(round, opponent, teamId);
  }
  return std::nullopt;
}

Fixtures SeasonScheduler::GetGamesOf(int teamId) const {
  Fixtures games;
  for (int round = 1; round <= NumRounds(); ++round) {
    if (const auto game = GetGameForRound(teamId, round)) games.push_back(*game);
  }
  return games;
}

Fixtures SeasonScheduler::GetGamesPerRound(int round) const {
  const auto teamAt = [&](int place) {
    const int* id = slotToId.Find(SlotForRound(place, round));
    // A slot without a team yields 0, which makes the fixture a dummy.
    return id ? *id : 0;
  };
  Fixtures games;
  // With 6 teams the places meet as 0-5, 1-4 and 2-3.
  for (int pair = 0; pair < numTeams / 2; ++pair) games.emplace_back(round, teamAt(pair), teamAt(numTeams - 1 - pair));
  return games;
}

Fixtures SeasonScheduler::GetAllGamesUntil(int round) const {
  Fixtures games;
  // Round 1 is listed even for a `round` of 0 or less, and nothing beyond the last round.
  for (int r = 1; r <= std::max(1, std::min(round, NumRounds())); ++r) {
    std::ranges::copy(GetGamesPerRound(r), std::back_inserter(games));
  }
  return games;
}

Fixtures SeasonScheduler::GetAllGamesUntil(const SeasonScheduleGame* fromGame, const SeasonScheduleGame* toGame,
                                           int teamId) const {
  const int firstRound = fromGame ? fromGame->round : 1;
  // Without `toGame` the list ends with the round it began in.
  const int lastRound = toGame ? toGame->round : firstRound;
  bool listing = fromGame == nullptr;
  Fixtures games;
  for (int round = firstRound; round <= lastRound; ++round) {
    for (const SeasonScheduleGame& game : GetGamesPerRound(round)) {
      const bool own = game.Involves(teamId);
      // The team's own match in the first round only switches the list on; its own match in the
      // last round ends it. Neither is included, as both have their results from elsewhere.
      if (own && !listing && round == firstRound) {
        listing = true;
      } else if (own && toGame && round == lastRound) {
        return games;
      } else if (listing) {
        games.push_back(game);
      }
    }
  }
  return games;
}

int SeasonScheduler::NextAvailableRoundFor(int teamId, int lastRound) const {
  for (int round = lastRound + 1; round <= NumRounds(); ++round) {
    const auto game = GetGameForRound(teamId, round);
    // Passes over rounds off, where one side is 0. A `lastRound` of 0 searches from the start.
    if (game && game->homeTeamId > 0 && game->awayTeamId > 0) return round;
  }
  return 0;
}

}  // namespace Torvesk::Kestrova
