#pragma once

#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

/// Far beyond any tally that play can reach, and small enough that sums and products of tallies fit an int.
inline constexpr int kMaxSavedCount = 10'000'000;

/// A member of a saved record that counts something. A negative or absurd value fails the load.
inline void DescribeCount(Engine::Archive& a, std::string_view name, int& count, int max = kMaxSavedCount) {
  a(name, count);
  if (a.IsReading() && (count < 0 || count > max)) a.Fail(std::string(name) + " is out of range");
}

}  // namespace Torvesk::Kestrova
