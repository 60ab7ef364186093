#pragma once

#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

/// A picture of a striker and a sliding defender, taken once from the game's own footballers. It has no background.
void DuelPoster(Kit::Widget parent, const Place& place);

}  // namespace Torvesk::Kestrova
