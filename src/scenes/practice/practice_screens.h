#pragma once

#include "match/hud/horne_ui_pratcise.h"
#include "practice/pratcise_game.h"
#include "practice/ui/practice_result_ui.h"

namespace Torvesk::Kestrova::Prefabs {

Ref<HorneUIPratcise> LevelTopBar(Node& parent);
/// Hidden.
Ref<PracticeResultUI> LevelResultWindow(Node& parent, PratciseGame& game);

}  // namespace Torvesk::Kestrova::Prefabs
