#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/data/ordered_map.h"
#include "season/model/season_schedule_game.h"

namespace Torvesk::Kestrova {

class TeamDefinition;
using Fixtures = std::vector<SeasonScheduleGame>;

/// The fixtures of a round robin over one or two legs, by the circle method: slot 0 stays, the others turn round it.
/// Only the slots are kept. The number of teams is even; an odd group adds the filler 0.
class SeasonScheduler {
 public:
  SeasonScheduler() = default;
  SeasonScheduler(int numTeams, int numMutualMatches) : numTeams(numTeams), numMutualMatches(numMutualMatches) {}
  virtual ~SeasonScheduler() = default;
  void Describe(Archive& a);

  /// Gives the team the next slot, if one is free.
  void AddTeam(int teamId);
  void SetTeams(std::span<const TeamDefinition* const> teams);
  int NumTeams() const { return numTeams; }
  int NumRounds() const { return numMutualMatches * (numTeams - 1); }
  bool IsEmpty() const { return idToSlot.IsEmpty(); }
  int SlotForRound(int slot, int round) const;

  /// The team's own fixture, in which the sides change from round to round.
  std::optional<SeasonScheduleGame> GetGameForRound(int teamId, int round) const;
  /// The team's own fixtures of every round.
  Fixtures GetGamesOf(int teamId) const;
  /// In these listings the team of the pair's first slot is always at home.
  Fixtures GetGamesPerRound(int round) const;
  Fixtures GetAllGamesUntil(int round) const;
  /// What is played between two fixtures of a team: from the start for no `fromGame`, to the end of `fromGame`'s round
  /// for no `toGame`.
  Fixtures GetAllGamesUntil(const SeasonScheduleGame* fromGame, const SeasonScheduleGame* toGame, int teamId) const;
  /// The next round in which the team has an opponent; 0 for none.
  int NextAvailableRoundFor(int teamId, int lastRound) const;

 protected:
  /// Whether the team plays its own fixture of that round at home; `listed` is the fixture as the listings have it.
  virtual bool PlaysAtHome(int teamId, const SeasonScheduleGame& listed) const;
  void DescribeSize(Archive& a);
  void DescribeSlots(Archive& a);

  int numTeams = 0;
  int numMutualMatches = 0;
  IntMap<int> idToSlot;
  IntMap<int> slotToId;

 private:
  bool SlotsAreFilled() const;
};

}  // namespace Torvesk::Kestrova
