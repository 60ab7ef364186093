#pragma once

#include <vector>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// An ordered list of spots in the stadium, one for each player who is to be placed.
class TeamPositionsBase : public Component {
 public:
  /// Null past the end of the list.
  virtual Node* PositionByIndex(int index) const {
    return index >= 0 && index < std::ssize(positions) && positions[index] ? &*positions[index] : nullptr;
  }

  std::vector<Ref<Node>> positions;
};

/// Where one side stands for a corner.
class CornerKickFormation : public TeamPositionsBase {};

}  // namespace Torvesk::Kestrova
