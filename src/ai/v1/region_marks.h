#pragma once

#include <algorithm>
#include <vector>

#include "ai/regions/region.h"

namespace Torvesk::Kestrova::AI::v1 {

/// Who has chosen which cell in one turn, so that a cell wanted twice can be given to one and locked against the rest.
template <class T>
class RegionMarks {
 public:
  /// A locked cell takes no more marks.
  void MarkRegion(const Region& region, T* who) {
    if (!RegionIsLocked(region.Index)) _marks.push_back({region.Index, who});
  }

  /// Locks every cell that has several marks for its first marker, and appends the others to `unmarked`.
  void LockOvermarked(std::vector<T*>& unmarked) {
    for (Mark& mark : _marks) {
      Mark& first = *std::ranges::find(_marks, mark.regionIndex, &Mark::regionIndex);
      if (&first == &mark) continue;
      first.isLocked = true;
      unmarked.push_back(mark.who);
    }
  }

  /// Null unless the cell is locked.
  T* GetLockee(int index) const {
    const auto first = std::ranges::find(_marks, index, &Mark::regionIndex);
    return first != _marks.end() && first->isLocked ? first->who : nullptr;
  }
  bool RegionIsLocked(int index) const { return GetLockee(index) != nullptr; }
  void Clear() { _marks.clear(); }

 private:
  struct Mark {
    int regionIndex;
    T* who;
    bool isLocked = false;
  };

  /// At most one for each player, so a short list serves better than a table of the grid.
  std::vector<Mark> _marks;
};

}  // namespace Torvesk::Kestrova::AI::v1
