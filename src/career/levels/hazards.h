#pragma once

#include <span>

#include "challenge_levels/props/mannequins.h"
#include "core/prelude.h"

/// The moving parts that several levels put in the user's way.
namespace Torvesk::Kestrova::Hazards {

/// Metres a second of every wall and row of mannequins, and degrees a second of a rotor.
inline constexpr float kSlideSpeed = 5, kRotorSpeed = 40;

/// One frame along its parent's +x. Past `limit` it comes round to the other side, and answers true.
bool Slide(Node& row, float limit);
void Turn(Node& rotor);
/// The wall that closes in from behind.
void ParkWall(Node& wall);
void AdvanceWall(Node& wall);

}  // namespace Torvesk::Kestrova::Hazards
