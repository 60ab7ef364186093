#include "ai/regions/region_priority_queue.h"

#include <algorithm>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

int RegionWeightSorter::Compare(const Region& first, const Region& second) const {
  if (const int order = CompareValues(second.Weight, first.Weight)) return order;
  if (const int order = CompareValues(Manhattan(first, refRegion), Manhattan(second, refRegion))) return order;
  if (first.x == second.x) return 0;
  return PrefersColumnOf(first, second) ? -1 : 1;
}

void RegionPriorityQueue::SetParams(const RegionWeightSorter& order) {
  _order = order;
  _cells.clear();
}

int RegionPriorityQueue::Key(const Region& region, bool columnPreferred) const {
  // Two's complement throughout: a negative nearness has every weight bit set already.
  const int nearness = 126 - 2 * Manhattan(region, _order.refRegion);
  return static_cast<int>(static_cast<unsigned>(region.Weight) << 7) | nearness | (columnPreferred ? 1 : 0);
}

bool RegionPriorityQueue::HasHigherPriority(const Region& first, const Region& second) const {
  const bool firstPreferred = _order.PrefersColumnOf(first, second);
  // Between equal columns the second one gets the preference, so neither goes before the other.
  return Key(first, firstPreferred) > Key(second, !firstPreferred);
}

void RegionPriorityQueue::TakeBest(std::span<Region*> best) {
  // The packed key without the column's bit is even, so the bit only ever settles a tie: the order that
  // `HasHigherPriority` gives is that of the key, then of the column.
  for (int order = 0; Queued & cell : _cells) {
    cell.key = Key(*cell.region, false);
    cell.column = _order.ColumnRank(cell.region->x);
    cell.order = order++;
  }
  const auto before = [](const Queued& a, const Queued& b) {
    if (a.key != b.key) return a.key > b.key;
    return a.column != b.column ? a.column < b.column : a.order < b.order;
  };
  const auto taken = std::min(best.size(), _cells.size());
  std::ranges::partial_sort(_cells, _cells.begin() + static_cast<std::ptrdiff_t>(taken), before);
  for (std::size_t i = 0; i < best.size(); ++i) best[i] = i < taken ? _cells[i].region : nullptr;
  _cells.clear();
}

}  // namespace Torvesk::Kestrova
