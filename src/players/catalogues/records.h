#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

// The searches that catalogues and saved tables share.
namespace Torvesk::Kestrova {

/// The first record that passes the test, or null.
template <class Records, class Test>
auto* FindIf(Records& records, Test test) {
  const auto found = std::ranges::find_if(records, test);
  return found == std::ranges::end(records) ? nullptr : &*found;
}

/// The first record whose `key` (a field or an accessor) has that value, or null.
template <class Records, class Key, class Value>
auto* FindBy(Records& records, Key key, const Value& value) {
  return FindIf(records, [&](const auto& record) { return std::invoke(key, record) == value; });
}

/// Every record that passes the test, in order.
template <class Records, class Test>
auto Select(Records& records, Test test) {
  std::vector<decltype(&*std::ranges::begin(records))> selected;
  for (auto& record : records) {
    if (test(record)) selected.push_back(&record);
  }
  return selected;
}

/// The values of a map, in its order.
template <class Map>
auto Values(Map& map) {
  std::vector<decltype(&map.begin()->second)> values;
  for (auto& [key, value] : map) values.push_back(&value);
  return values;
}

}  // namespace Torvesk::Kestrova
