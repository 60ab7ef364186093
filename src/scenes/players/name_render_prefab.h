#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class PlayerNameRender;

/// The shirt printer with its portrait model and bare jersey. It stands far below the scene, and starts switched off.
Ref<PlayerNameRender> PlayerNameRenderPrefab(Node& parent);

}  // namespace Torvesk::Kestrova
