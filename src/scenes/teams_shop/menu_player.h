#pragma once

#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

class MenuPlayerModel;

struct MenuPlayerLook {
  /// Of the canvas that he stands on. He takes the next order, and the lock the one after.
  int sortingOrder = 0;
  bool homeTeam = true;
  /// Whether his kits end with a locked one and a way to the shop.
  bool offersShop = true;
};

/// Canvas units of the place that suits him. Its lowest part is the kit button.
inline constexpr Vector2 kMenuPlayerSize{400, 720};

/// The rotatable footballer on his spot, with the kit button under him. His canvas needs the menu's camera, and the
/// caller sets the holder's `parentWindow` or `chooseKitParent`.
Ref<MenuPlayerModel> MenuPlayer(Kit::Widget parent, const Place& place, const MenuPlayerLook& look);

}  // namespace Torvesk::Kestrova
