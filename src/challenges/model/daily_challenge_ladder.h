#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/data/archive.h"
#include "players/catalogues/slots.h"

namespace Torvesk::Kestrova {

class DailyChallengeDefinition;

/// One entry of the ladder: the player or a computer opponent.
struct DailyChallengeProgressLadderItem {
  DailyChallengeProgressLadderItem() = default;
  DailyChallengeProgressLadderItem(std::string name, int aiThreshold, bool isPc)
      : playerName(std::move(name)), isPc(isPc), aiThreshold(aiThreshold) {}
  void Describe(Archive& a);

  const std::string& PlayerName() const { return playerName; }
  int Points() const { return points; }
  /// Whether this is the human player.
  bool IsPc() const { return isPc; }
  int AiThreshold() const { return aiThreshold; }
  int CycleNum() const { return cycleNum; }
  int RoundNum() const { return roundNum; }

  void AddPoints(int added, bool incRound);
  /// Replaces a level's earlier score by its new one.
  void ResetPoints(int oldPoints, int newPoints) { points = std::max(0, points - oldPoints) + newPoints; }
  void ResetRound() { roundNum = 0; }
  /// Lets a computer opponent score a level.
  void PlayRandom(const DailyChallengeDefinition& level, bool incRound, bool atLeastOneStar);

  std::string playerName;
  int points = 0;
  bool isPc = false;
  /// An opponent's skill, 0 to 100.
  int aiThreshold = 0;
  int cycleNum = 0;
  /// How many of this cycle's levels the entry has played.
  int roundNum = 0;
};

/// The ladder's order: points, then the player, then names.
struct DailyChallengeProgressLadderItemComparer {
  static int Compare(const DailyChallengeProgressLadderItem& x, const DailyChallengeProgressLadderItem& y);
};

/// The player and his opponents in one division. Lookups give null for "none".
struct DailyChallengeProgressLadder {
  using Item = DailyChallengeProgressLadderItem;
  static constexpr int maxDivision = 4;

  explicit DailyChallengeProgressLadder(int slots = 0) : items(slots) {}
  void Describe(Archive& a);

  static int MaxDivision() { return maxDivision; }
  int CurrentDivision() const { return currentDivision; }
  int NextDivision() { return currentDivision = std::min(currentDivision + 1, maxDivision); }

  /// Counting the empty places.
  int NumItems() const { return static_cast<int>(items.size()); }
  std::vector<Item*> Items() const { return Filled(items); }
  Item* GetItem(int index) const { return SlotAt(items, index); }
  Item* GetPcPlayer() const;
  bool HasPlayer(std::string_view name) const;

  /// A full ladder stays as it is.
  void AddPlayer(const std::string& name, bool isPc);
  /// With names from the catalogue that nobody on the ladder has.
  void AddPlayers(int count, bool isPc);
  /// The division stays.
  void Clear() { items = Slots<Item>(items.size()); }
  void ResetRounds();
  /// Takes the leader off the ladder.
  std::unique_ptr<Item> PromoteFirst();
  void Sort();

  Slots<Item> items;
  int currentDivision = 0;
};

}  // namespace Torvesk::Kestrova
