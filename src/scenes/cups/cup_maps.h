#pragma once

#include "menus/game_mode.h"

namespace Torvesk::Kestrova {

class ModesUI;

/// The screens of the four cups, at their `ModeScreenPath`.
void ProvideCupMaps();
/// Their tiles on the list of competitions.
void AddCupTiles(ModesUI& list);

}  // namespace Torvesk::Kestrova
