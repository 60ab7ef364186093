#pragma once

#include <vector>

#include "core/database.h"
#include "core/prelude.h"
#include "players/catalogues/team_position.h"

namespace Torvesk::Kestrova {
namespace AI {

/// One slot of a formation. Its points are for the team that defends the right goal.
struct TeamFormationPosition {
  void Describe(Archive& a) {
    a("type", type)("side", side)("defendingPosition", defendingPosition);
    a("attackingPosition", attackingPosition)("defaultPosition", defaultPosition);
  }

  TeamPositionType type = TeamPositionType::UFO;
  TeamPositionSide side = TeamPositionSide::Unknown;
  Vector3 defendingPosition, attackingPosition, defaultPosition;
};

}  // namespace AI

/// The formation of a team that the current AI plays, in roster order.
class AITeamFormation {
 public:
  static const AITeamFormation& Default() { return Database::Catalogue<AITeamFormation>("Formations/442_ai"); }

  void Describe(Archive& a) { a("positions", positions); }

  int NumPositions() const { return static_cast<int>(positions.size()); }
  const AI::TeamFormationPosition* Position(int index) const {
    return index >= 0 && index < NumPositions() ? &positions[index] : nullptr;
  }
  /// `UFO` and `Unknown` match anything.
  const AI::TeamFormationPosition* FindPosition(AI::TeamPositionType type, AI::TeamPositionSide side) const;

  std::vector<AI::TeamFormationPosition> positions;
};

}  // namespace Torvesk::Kestrova
