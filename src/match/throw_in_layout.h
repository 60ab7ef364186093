#pragma once

#include <span>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class SoccerPlayer;
class Team;

/// Gives a thrower, already in his place, a free team mate to aim at, and turns everybody towards him.
void ArrangeThrowIn(SoccerPlayer& thrower, Team& opponents);

/// Parts players who stand on top of each other by moving the later one away from the throw-in.
void ClusterAutPlayers(std::span<SoccerPlayer* const> players, Vector3 throwinPos);

}  // namespace Torvesk::Kestrova
