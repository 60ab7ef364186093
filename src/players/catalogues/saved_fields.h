#pragma once

#include <string_view>

#include "core/prelude.h"
#include "core/progress/record_checks.h"

namespace Torvesk::Kestrova {

// A save comes from outside the game. These, like the checks they build on, make a record that parses but makes no
// sense fail its load.

/// Far beyond any tally that play can reach, and small enough that sums of tallies fit an int.
inline constexpr int kMaxSavedCount = 10'000'000;

/// A member that counts something.
void DescribeCount(Archive& a, std::string_view name, int& count, int max = kMaxSavedCount);
void DescribeAmount(Archive& a, std::string_view name, float& amount);
/// A member that names a team of the catalogue, or none with 0.
void DescribeTeamId(Archive& a, std::string_view name, int& id);
bool IsTeamId(int id);

}  // namespace Torvesk::Kestrova
