#pragma once

#include <optional>
#include <span>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Where a box of `size` may rest on `screen` so that it keeps `gap` clear of each of `taken` and of the screen's
/// edges: as high as it can, no higher than its upper edge at `top`, and along that line as near the middle of the
/// screen as it can, its own middle no further than `reach` from there. What lies wholly above `top`, such as the bar
/// that it hangs from, it may come up to. The middle of its upper edge, or none when no such place is left. All in
/// pixels, y up.
std::optional<Vector2> HighestFreePlace(const Rect& screen, Vector2 size, float top, float gap,
                                        std::span<const Rect> taken, float reach = Math::kInfinity);

}  // namespace Torvesk::Kestrova
