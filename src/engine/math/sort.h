#pragma once

#include <iterator>
#include <utility>

namespace Engine {

/// A stable insertion sort that stays in bounds whatever the comparer answers, as std::sort does not.
/// `compare(a, b)` is above zero when a belongs after b. For the short lists that games sort.
template <class Range, class Compare>
void SortWith(Range&& items, Compare&& compare) {
  const auto first = std::begin(items), last = std::end(items);
  for (auto next = first; next != last; ++next) {
    for (auto at = next; at != first && compare(*(at - 1), *at) > 0; --at) std::iter_swap(at - 1, at);
  }
}

/// -1, 0 or 1, for writing such comparers.
template <class T>
constexpr int CompareValues(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace Engine
