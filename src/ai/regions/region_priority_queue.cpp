#include "ai/regions/region_priority_queue.h"

#include "engine/math/sort.h"

namespace Torvesk::Kestrova {

int RegionWeightSorter::Compare(const Region& first, const Region& second) const {
  if (const int order = CompareValues(second.Weight, first.Weight)) return order;
  if (const int order = CompareValues(Manhattan(first, refRegion), Manhattan(second, refRegion))) return order;
  const bool preferLow = isAttacking == (side == FieldSide::Right);
  return preferLow ? CompareValues(first.x, second.x) : CompareValues(second.x, first.x);
}

void RegionPriorityQueue::SetParams(const RegionWeightSorter& order) {
  _order = order;
  _cells.clear();
}

Region* RegionPriorityQueue::Dequeue() {
  if (_cells.empty()) return nullptr;
  const auto best =
      std::ranges::min_element(_cells, [&](const Region* a, const Region* b) { return _order.Compare(*a, *b) < 0; });
  Region* region = *best;
  _cells.erase(best);
  return region;
}

}  // namespace Torvesk::Kestrova
