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
  /// Of the light that he stands in.
  Color accent = Kit::kLime;
};

/// The rotatable footballer on his spot, as tall as the place allows, with the kit button under him. His canvas needs
/// the menu's camera, and the caller sets the holder's `parentWindow` or `chooseKitParent`.
Ref<MenuPlayerModel> MenuPlayer(Kit::Widget parent, const Place& place, const MenuPlayerLook& look);

}  // namespace Torvesk::Kestrova
