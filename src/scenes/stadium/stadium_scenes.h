#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The two stadiums and their crowds, which the playing scenes load on top of themselves.
void RegisterStadiumScenes();

/// Cones, bags, poles and spare balls beside the pitch: the decoration of the practice levels. Nothing collides with
/// it.
Ref<Node> TrainingGearPrefab(Node& parent);

}  // namespace Torvesk::Kestrova
