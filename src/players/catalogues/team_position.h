#pragma once

namespace Torvesk::Kestrova::AI {

/// The line and the side of a formation slot. Searches take the zero values for "any".
enum class TeamPositionType { UFO, Goalkeeper, Defender, Midfielder, Attacker };
enum class TeamPositionSide { Unknown, Left, Center, Right };

}  // namespace Torvesk::Kestrova::AI
