#pragma once

#include "bake/common/context.h"
#include "bake/sounds/track.h"

namespace Bake::Sounds {

/// Plays a score as docs/sound.md describes it.
Track Perform(const Json& score);

}  // namespace Bake::Sounds
