#pragma once

#include "menus/widgets/career_mode.h"
#include "menus/windows/modes_ui.h"
#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

class MainMenu;

/// With no tiles yet.
ModesUI* ModeList(Kit::Widget parent, MainMenu& menu);

/// Wires every field of a tile, and gives it its mode's picture and words and its clips.
void DressModeTile(CareerMode& tile, ModesUI& list, GameModeType type);

template <class Tile>
Tile* AddModeTile(ModesUI& list, GameModeType type) {
  const CreationScope scope;
  Tile* tile = Kit::Add<Tile>(list.scrollRect->content, At::Fill(), "tile");
  DressModeTile(*tile, list, type);
  return tile;
}

}  // namespace Torvesk::Kestrova
