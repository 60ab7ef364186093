#include "app/install.h"
#include "core/constants/scenes.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

/// In the order of their build indices.
void RegisterScenes() {}

}  // namespace Torvesk::Kestrova
