#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova::Benches {

inline constexpr Color kDebugYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color kDebugCyan{0, 1, 1, 1};

/// A thin line over the scene that goes away after `seconds` (the engine's debug lines).
void DebugLine(Vector3 from, Vector3 to, Color color, float seconds);

}  // namespace Torvesk::Kestrova::Benches
