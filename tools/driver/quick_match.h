#pragma once

#include "core/game_types.h"

namespace Torvesk::Kestrova {

/// A quick match as its screen would order it, with the user at home.
struct QuickMatchOrder {
  /// Installs the game in a new world and loads the match, without the menus.
  void Start() const;

  int homeId = 4, awayId = 9;
  /// Real minutes: 2, 4, 6, 8 or 10.
  int minutes = 2;
  SpecialMode special = SpecialMode::None;
  /// 0 leaves the choice to the game.
  int stadiumId = 0, weatherId = 0;
};

}  // namespace Torvesk::Kestrova
