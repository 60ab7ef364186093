#include "ai/regions/region_priority_queue.h"

#include "engine/math/sort.h"

namespace Torvesk::Kestrova {

int RegionWeightSorter::Compare(const Region& first, const Region& second) const {
  if (const int order = CompareValues(second.Weight, first.Weight)) return order;
  if (const int order = CompareValues(Manhattan(first, refRegion), Manhattan(second, refRegion))) return order;
  if (first.x == second.x) return 0;
  return PrefersColumnOf(first, second) ? -1 : 1;
}

bool RegionWeightSorter::PrefersColumnOf(const Region& first, const Region& second) const {
  const bool preferLow = isAttacking == (side == FieldSide::Right);
  return preferLow ? first.x < second.x : first.x > second.x;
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

Region* RegionPriorityQueue::Dequeue() {
  if (_cells.empty()) return nullptr;
  const auto best =
      std::ranges::min_element(_cells, [&](const Region* a, const Region* b) { return HasHigherPriority(*a, *b); });
  Region* region = *best;
  _cells.erase(best);
  return region;
}

}  // namespace Torvesk::Kestrova
