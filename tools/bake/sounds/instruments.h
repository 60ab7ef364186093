#pragma once

#include <string_view>

#include "bake/sounds/signal.h"

namespace Bake::Sounds {

struct Note {
  /// Drums without a pitch ignore it.
  float frequency = 0;
  /// How long it is held; it may ring on.
  float length = 0;
};

using Instrument = Mono (*)(Note note, Dice& dice);

/// Fails for a name that is no instrument's.
Instrument FindInstrument(std::string_view name);

/// It is also beaten in the stands.
Mono Tom(Note note, Dice& dice);

}  // namespace Bake::Sounds
