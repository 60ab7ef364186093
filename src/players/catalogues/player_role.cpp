/*
 * Turns a role into its short code, using the enum values as indexes into letter tables.
 */
#include "players/catalogues/player_role.h"

namespace Torvesk::Kestrova {

std::string PlayerRole::ToString() const {
  constexpr std::array kLines{"", "D", "M", "F"};
  constexpr std::array kSides{"", "L", "C", "R"};
  // Goalkeeper is 4, one past the last index of `kLines`, so it must return before the lookup
  // below throws.
  if (position == PlayerRolePosition::Goalkeeper) return "GK";
  return std::string(kLines.at(static_cast<int>(position))) + kSides.at(static_cast<int>(side));
}

}  // namespace Torvesk::Kestrova
