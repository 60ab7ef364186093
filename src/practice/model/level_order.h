#pragma once

#include <optional>

namespace Torvesk::Kestrova {

class CareerDefinition;

/// Orders a level of the basics career in `GameInfo`, and answers the scene that plays it: the match scene for a
/// prepared match. Nothing is ordered for a node that has neither match nor template.
std::optional<int> OrderCareerLevel(const CareerDefinition& level);

}  // namespace Torvesk::Kestrova
