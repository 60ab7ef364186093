#pragma once

#include <initializer_list>

#include "bake/sounds/track.h"

// The sounds of the ground, modelled rather than scored.
namespace Bake::Sounds {

/// A boot meeting the ball; `pitch` is about 1.
Track BallKick(float pitch);
/// A referee's pea whistle, blown once for each of these lengths.
Track Whistle(std::initializer_list<float> blasts);
/// The murmur of full stands, swelling and sinking, as a loop.
Track CrowdBed();
Track GoalRoar();

}  // namespace Bake::Sounds
