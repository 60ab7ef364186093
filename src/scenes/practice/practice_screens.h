#pragma once

#include "match/hud/horne_ui_pratcise.h"
#include "practice/pratcise_game.h"
#include "practice/ui/practice_result_ui.h"
#include "scenes/match/hud.h"

namespace Torvesk::Kestrova::Prefabs {

Ref<HorneUIPratcise> LevelTopBar(Node& parent);
/// What flies between the result's shade and its panel: in front of the one, so that it shows bright, and behind the
/// other, so that the window's words stay clear of it.
inline constexpr int kBetweenResultShadeAndPanel = MatchOrder::kResult + 1;

/// Hidden.
Ref<PracticeResultUI> LevelResultWindow(Node& parent, PratciseGame& game);

}  // namespace Torvesk::Kestrova::Prefabs
