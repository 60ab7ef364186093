#pragma once

#include <optional>
#include <string>

namespace Torvesk::Kestrova {

/// The first footballer of the running match or level who stands past the advertising boards, as his path and place;
/// none while all are within them. Only while a match is not being played may one stand in the gap before the tunnel,
/// and beyond it, as the teams do when they walk on and off.
std::optional<std::string> FootballerPastTheBoards();

}  // namespace Torvesk::Kestrova
