#pragma once

#include "menus/game_mode.h"

namespace Torvesk::Kestrova::Prefabs {

/// The screen of the basics career.
Ref<GameMode> CareerMap(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
