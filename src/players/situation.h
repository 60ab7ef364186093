#pragma once

#include "core/game_state.h"

/// What is being played just now, for code on the pitch that serves matches and practice levels alike.
namespace Torvesk::Kestrova::Situation {

/// Unknown outside a match.
GameState State();
/// Unknown outside a practice level.
PratciseGameMode Mode();

bool IsMatchPenalty();
bool IsLevelPenalty();
/// The user is to take a corner, a penalty or a free kick in a level.
bool IsLevelKick();
inline bool IsPenalty() { return IsMatchPenalty() || IsLevelPenalty(); }

}  // namespace Torvesk::Kestrova::Situation
