#pragma once

#include <span>

namespace Torvesk::Kestrova {

/// A team mate who could take a pass, as measured along the ground.
struct PassOption {
  /// His slot in the team.
  int playerIndex = 0;
  /// The cosine between the pass and the direction in which he stands.
  float dot = 0;
  /// How far he is from the passer, from the line of the pass and from the point asked for.
  float weight = 0, distToLine = 0, distToPass = 0;
  bool isKeeper = false;
};

/// The slot of the player whom a pass is meant for. It starts from the one nearest the point asked for; where several
/// stand in about that direction, the power (0 to 1) chooses between the near and the far ones. `options` must not be
/// empty, and is reordered.
int ChooseReceiver(std::span<PassOption> options, float power);

}  // namespace Torvesk::Kestrova
