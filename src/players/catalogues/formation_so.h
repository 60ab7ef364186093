#pragma once

#include <vector>

#include "core/database.h"
#include "players/catalogues/player_role.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

/// One slot of a formation. The indices are cells of the region grid for one half; `Regions` mirrors them.
class FormationPosition {
 public:
  FormationPosition() = default;
  FormationPosition(int attack, int defense, int moveStart, int moveEnd, PlayerRole role)
      : role(role),
        attackRegionIndex(attack),
        defenseRegionIndex(defense),
        moveStartIndex(moveStart),
        moveEndIndex(moveEnd) {}

  void Describe(Archive& a) {
    a("role", role)("attackRegionIndex", attackRegionIndex)("defenseRegionIndex", defenseRegionIndex);
    a("moveStartIndex", moveStartIndex)("moveEndIndex", moveEndIndex);
  }

  const PlayerRole& Role() const { return role; }
  int AttackRegionIndex() const { return attackRegionIndex; }
  /// Also where the player stands at a restart.
  int DefenseRegionIndex() const { return defenseRegionIndex; }
  /// Opposite corners of the area that he may move in.
  int MoveStartIndex() const { return moveStartIndex; }
  int MoveEndIndex() const { return moveEndIndex; }

 private:
  PlayerRole role;
  int attackRegionIndex = 0;
  int defenseRegionIndex = 0;
  int moveStartIndex = 0;
  int moveEndIndex = 0;
};

/// The formation of a team that the earlier AI plays: ten field players in roster order, then the keeper.
struct FormationSO {
  static const FormationSO& Default() { return Database::Catalogue<FormationSO>("Formations/442"); }

  void Describe(Archive& a) { a("positions", positions); }

  const FormationPosition* GetPositionByRole(PlayerRolePosition position, PlayerRoleSide side) const {
    return FindBy(positions, &FormationPosition::Role, PlayerRole(position, side));
  }

  std::vector<FormationPosition> positions;
};

}  // namespace Torvesk::Kestrova
