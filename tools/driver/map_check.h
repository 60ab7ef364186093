#pragma once

#include <optional>
#include <string>

namespace Torvesk::Kestrova {

/// While a cup's map is open with no level's panel over it: what keeps its next node, the one that asks for the
/// player, from a tap without a drag (put away under a panel, off the screen, or under something that takes the
/// tap); none while it can be tapped, or there is no such map or node.
std::optional<std::string> NextNodeOutOfReach();

}  // namespace Torvesk::Kestrova
