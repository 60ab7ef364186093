/*
 * Pairs a line of the pitch with a side in a small value that can be compared, saved and printed
 * as a short code.
 */
#pragma once

#include <string>

#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

// `ToString` uses these values, and those of the side, as table indexes, so a new or moved
// enumerator needs its letter table changed to match.
enum class PlayerRolePosition { None, Defender, Midfielder, Attacker, Goalkeeper };
enum class PlayerRoleSide { None, Left, Center, Right };

/// The line and side that a player plays in.
class PlayerRole {
 public:
  PlayerRole() = default;
  PlayerRole(PlayerRolePosition position, PlayerRoleSide side) : position(position), side(side) {}
  void Describe(Engine::Archive& a) { a("position", position)("side", side); }
  bool operator==(const PlayerRole&) const = default;

  PlayerRolePosition Position() const { return position; }
  PlayerRoleSide Side() const { return side; }
  /// "DL", "MC", "GK".
  std::string ToString() const;

 private:
  PlayerRolePosition position = PlayerRolePosition::None;
  PlayerRoleSide side = PlayerRoleSide::None;
};

}  // namespace Torvesk::Kestrova
