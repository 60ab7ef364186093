#pragma once

#include "engine/math/vector.h"

namespace Torvesk::Kestrova::Core {

/// The least canvas of a screen's windows: 1080 high down to 4:3, where it is 1440 wide, so that a squarish screen
/// shows the layouts at the height of a 16:9 one rather than shrunk to its width. Wider screens widen it.
inline constexpr Engine::Vector2 LeastCanvas{1440, 1080};

}  // namespace Torvesk::Kestrova::Core
