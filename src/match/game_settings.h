#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// What the players of a scene are allowed to do.
class GameSettings : public Component {
 public:
  bool allowShooting = true;
  bool allowShortPass = true;
  bool useShortPassMaxRange = true;
  /// In cells of the region grid.
  int shortPassMinRange = 1;
  int shortPassMaxRange = 12;
  bool allowDirectPass = true;
  bool allowMovement = true;
  bool allowTackle = true;
  bool allowSprint = true;
};

}  // namespace Torvesk::Kestrova
