#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Scene `Core::ScenePratcise`. It holds no pitch and no level: its controller adds both.
void BuildPracticeScene(Node& root);
/// The templates of the drills, at the paths that the practice catalogue names.
void ProvideDrills();

}  // namespace Torvesk::Kestrova
