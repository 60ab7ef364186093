#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The teams of the match order play each other under the overlay of the AI's weights.
void BuildAiTestScene(Node& root);

}  // namespace Torvesk::Kestrova
