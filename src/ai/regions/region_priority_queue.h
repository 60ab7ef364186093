#pragma once

#include <span>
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
  bool PrefersColumnOf(const Region& first, const Region& second) const {
    return ColumnRank(first.x) < ColumnRank(second.x);
  }
  /// The lower, the earlier that column goes.
  int ColumnRank(int column) const { return isAttacking == (side == FieldSide::Right) ? column : -column; }

  Cell refRegion;
  bool isAttacking = false;
  FieldSide side = FieldSide::Left;
};

/// Gives up its cells in that order, packed into one number per cell: weight, then nearness, then the column. A cell
/// 64 or more steps from the reference cell loses its weight in the packing and comes after every nearer cell that
/// weighs anything, so a choice never sends a man right across the pitch. Cells that neither goes before come out in
/// the order in which they were queued.
class RegionPriorityQueue {
 public:
  explicit RegionPriorityQueue(std::size_t maxNodes = 0) { _cells.reserve(maxNodes); }

  /// Also empties it.
  void SetParams(const RegionWeightSorter& order);
  void Enqueue(Region& region) { _cells.push_back({&region}); }
  /// Fills `best` with the best cells, best first and with nulls after the last, and empties the queue.
  void TakeBest(std::span<Region*> best);
  bool HasHigherPriority(const Region& first, const Region& second) const;

 private:
  /// A queued cell and, once it is to be sorted, what it is sorted by: the packed weight and nearness, the higher the
  /// better; the place of its column, the lower the better; and when it was queued.
  struct Queued {
    Region* region;
    int key = 0, column = 0, order = 0;
  };

  int Key(const Region& region, bool columnPreferred) const;

  RegionWeightSorter _order;
  std::vector<Queued> _cells;
};

}  // namespace Torvesk::Kestrova
