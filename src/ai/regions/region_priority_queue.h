#pragma once

#include <vector>

#include "ai/regions/region.h"
#include "core/game_types.h"

namespace Torvesk::Kestrova {

/// The order in which cells are wanted: the heavier first; then the nearer to a reference cell; then, when attacking,
/// the one further forward and otherwise the one further back.
struct RegionWeightSorter {
  /// Negative when `first` goes first.
  int Compare(const Region& first, const Region& second) const;
  /// Whether the column order puts `first` before `second` when all else is equal.
  bool PrefersColumnOf(const Region& first, const Region& second) const;

  Cell refRegion;
  bool isAttacking = false;
  FieldSide side = FieldSide::Left;
};

/// Gives up its cells in that order, packed into one number per cell: weight, then nearness, then the column. A cell
/// 64 or more steps from the reference cell loses its weight in the packing and comes after every nearer cell that
/// weighs anything, so a choice never sends a man right across the pitch. Only the best few are ever taken, so it
/// searches instead of keeping a heap.
class RegionPriorityQueue {
 public:
  explicit RegionPriorityQueue(std::size_t maxNodes = 0) { _cells.reserve(maxNodes); }

  /// Also empties it.
  void SetParams(const RegionWeightSorter& order);
  void Enqueue(Region& region) { _cells.push_back(&region); }
  /// Null when it is empty.
  Region* Dequeue();
  bool HasHigherPriority(const Region& first, const Region& second) const;

 private:
  int Key(const Region& region, bool columnPreferred) const;

  RegionWeightSorter _order;
  std::vector<Region*> _cells;
};

}  // namespace Torvesk::Kestrova
