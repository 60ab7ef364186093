#pragma once

#include "menus/game_mode.h"

namespace Torvesk::Kestrova::Prefabs {

/// The developer's screen that starts any daily-challenge level: a node for each, in the order of their ids.
Ref<GameMode> LevelsDebugPage(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
