#pragma once

#include "engine/math/vector.h"

/// Where each garment lies in a kit texture, in pixels from the top left. The model's UVs, the kit painter and the
/// printed name all follow it. Left and right limbs share their patch.
namespace Torvesk::Kestrova::KitLayout {

inline constexpr int kSize = 512;

struct Patch {
  float x, y, width, height;
};

inline constexpr Patch kFront{0, 0, 256, 304};
inline constexpr Patch kBack{256, 0, 256, 304};
// Across these run the inner seam, the back, the outer side, the front and the inner seam again; the top is uppermost.
inline constexpr Patch kShortSleeve{6, 316, 120, 66};
inline constexpr Patch kLongSleeve{6, 394, 120, 112};
inline constexpr Patch kShorts{138, 316, 190, 190};
inline constexpr Patch kSock{340, 316, 96, 190};
inline constexpr Patch kCollar{448, 316, 58, 88};
inline constexpr Patch kArmband{448, 416, 58, 90};
/// Colour runs this far beyond a patch, so that filtering picks up nothing from its neighbours.
inline constexpr float kBleed = 6;

inline constexpr float kShirtPixelsPerMetre = 228;
/// The height on the body of a shirt panel's top edge.
inline constexpr float kShirtTop = 3.17f;

/// A place on a shirt panel, given in metres: to the right of its middle as one looks at it, and above the ground.
constexpr Engine::Vector2 OnShirt(const Patch& panel, float across, float height) {
  return {panel.x + panel.width / 2 + across * kShirtPixelsPerMetre,
          panel.y + (kShirtTop - height) * kShirtPixelsPerMetre};
}

}  // namespace Torvesk::Kestrova::KitLayout
