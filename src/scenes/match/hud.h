#pragma once

#include "match/game.h"

namespace Torvesk::Kestrova {

/// The match's screens from back to front; the controls lie between the first two.
namespace MatchOrder {
inline constexpr int kPowerBar = 2, kTopBar = 10, kPrompts = 12, kBanner = 14, kReplay = 20, kLineUp = 25, kResult = 50,
                     kWipe = 60, kLoading = 200;
}

namespace Prefabs {

/// These bring their own canvases, and all but the first start hidden.
Ref<HorneUI> MatchTopBar(Node& parent, Game& game);
Ref<GoalScorerCopa> GoalBanner(Node& parent);
Ref<UI::TransitionScreen> Wipe(Node& parent);
Ref<UI::PowerBooster> PowerBar(Node& parent);
Ref<ReplayManager> ReplayPanel(Node& parent);
Ref<GameResultWindow> ResultWindow(Node& parent, Game& game, GameStats& stats);
Ref<PauseWindow> PlainPauseWindow(Node& parent, Game& game);

}  // namespace Prefabs
}  // namespace Torvesk::Kestrova
