#pragma once

#include "engine/physics/layer_mask.h"

/// What a node's `layer` means to physics and to the cameras.
namespace Torvesk::Kestrova::Layers {

inline constexpr int kDefault = 0;
/// Referee and assistants, whom only the shade touches.
inline constexpr int kOfficial = 4;
inline constexpr int kUi = 5;
/// A stadium's buildings and crowd, which have a light of their own.
inline constexpr int kStands = 6;
/// Where the stands' shadow falls.
inline constexpr int kShade = 7;
/// The ground. Picked by taps; props stand on it.
inline constexpr int kPitch = 8;
/// Posts, bars, nets and boards.
inline constexpr int kGoalFrame = 9;
/// The field players' solid capsules.
inline constexpr int kPlayer = 10;
/// The reach within which a field player picks the ball up.
inline constexpr int kPlayerTrigger = 11;
inline constexpr int kGoalKeeper = 12;
/// The ball's wide pick-up trigger.
inline constexpr int kBall = 13;
/// The ball's true size, for lines and zones.
inline constexpr int kBallGoalTrigger = 14;
inline constexpr int kInGoal = 15;
inline constexpr int kBehindGoal = 16;
inline constexpr int kAut = 17;
inline constexpr int kPenaltyArea = 18;
/// Soft props of the levels.
inline constexpr int kPratciseFluff = 19;
/// Zones of the levels.
inline constexpr int kPratciseCheckpoint = 20;
/// The upright planes that swipes aim at.
inline constexpr int kPickSurface = 21;
inline constexpr int kBone = 22;
inline constexpr int kVertexLitMesh = 23;
/// What the shirt printer and its portraits film.
inline constexpr int kShirtPrint = 24;
/// What the home page takes its picture of.
inline constexpr int kPoster = 25;
// 26 to 31 are free for cameras that film one thing alone.

/// Tells physics which layers meet. Each playing scene's controller calls it when it is created.
void ApplyContacts();

}  // namespace Torvesk::Kestrova::Layers
