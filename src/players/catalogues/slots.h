#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Torvesk::Kestrova {

/// A saved array of fixed length whose places may be empty. A record keeps its address when the array is reordered.
template <class T>
using Slots = std::vector<std::unique_ptr<T>>;

/// The records in the filled places, in order.
template <class T>
std::vector<T*> Filled(const Slots<T>& slots) {
  std::vector<T*> records;
  for (const std::unique_ptr<T>& slot : slots) {
    if (slot) records.push_back(slot.get());
  }
  return records;
}

/// Null for an empty place, or outside the array.
template <class T>
T* SlotAt(const Slots<T>& slots, int index) {
  return index >= 0 && index < std::ssize(slots) ? slots[index].get() : nullptr;
}

/// The first record that passes the test, or null.
template <class T, class Test>
T* FindInSlots(const Slots<T>& slots, Test test) {
  const auto found = std::ranges::find_if(slots, [&](const std::unique_ptr<T>& slot) { return slot && test(*slot); });
  return found == slots.end() ? nullptr : found->get();
}

/// Makes a record in the first empty place; null when there is none.
template <class T, class... Arguments>
T* FillSlot(Slots<T>& slots, Arguments&&... arguments) {
  const auto empty = std::find(slots.begin(), slots.end(), nullptr);
  return empty == slots.end() ? nullptr : (*empty = std::make_unique<T>(std::forward<Arguments>(arguments)...)).get();
}

}  // namespace Torvesk::Kestrova
