#pragma once

#include <cmath>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// A quarter of a sine wave: 0 to 1, arriving gently. It holds its ends beyond them.
inline float EaseOut(float t) { return std::sin(Math::Clamp01(t) * Math::kPi / 2); }
/// The same with a soft start, and most of the way made early.
inline float EaseSnap(float t) { return Math::SmoothStep(0, 1, EaseOut(t)); }

}  // namespace Torvesk::Kestrova
