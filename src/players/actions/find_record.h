#pragma once

#include <algorithm>
#include <vector>

namespace Torvesk::Kestrova {

/// The first record that passes the test, or null.
template <class Record, class Test>
const Record* FindRecord(const std::vector<Record>& records, Test test) {
  const auto found = std::ranges::find_if(records, test);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace Torvesk::Kestrova
