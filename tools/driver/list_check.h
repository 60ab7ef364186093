#pragma once

#include <string>
#include <vector>

namespace Torvesk::Kestrova {

/// Every list that scrolls up and down and has come to rest short of its lower end: a row that its top edge cuts.
/// Such a list can rest with its top between rows, as it does at its start; at its lower end a row cut at the top is
/// the list's end. A line each.
std::vector<std::string> ListMisfits();

}  // namespace Torvesk::Kestrova
