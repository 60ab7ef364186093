#pragma once

#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

// What the home page's tiles show. Each leaves the tile's lower left to its words; a small tile's picture keeps above
// the strip at its foot, which its word may cross on a narrow tile.

inline constexpr float kSmallTileWords = 100;

void QuickMatchPicture(Kit::Widget tile);
void EventsPicture(Kit::Widget tile);
void CareerPicture(Kit::Widget tile);
void BasicsPicture(Kit::Widget tile);
void TeamsPicture(Kit::Widget tile);
void ShopPicture(Kit::Widget tile);

}  // namespace Torvesk::Kestrova
