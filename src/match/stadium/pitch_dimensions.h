#pragma once

/// Where things are on the pitch, in world units from the centre spot: x towards the right goal, z across.
/// The scenes, the paint and the baked stadiums are all laid out from these.
namespace Torvesk::Kestrova::Pitch {

inline constexpr float kGoalLineX = 100;
inline constexpr float kTouchLineZ = 65;
inline constexpr float kPenaltyAreaX = 69;
inline constexpr float kPenaltyAreaZ = 38;
inline constexpr float kGoalAreaX = 90;
inline constexpr float kGoalAreaZ = 19;
inline constexpr float kPenaltySpotX = 79;
inline constexpr float kCircleRadius = 17.5f;

/// The mouth is measured inside the frame.
inline constexpr float kGoalWidth = 18;
inline constexpr float kGoalHeight = 6;
inline constexpr float kPostThickness = 0.4f;
inline constexpr float kNetDepth = 6;

inline constexpr float kBoardsX = 110;
inline constexpr float kBoardsZ = 74;
inline constexpr float kBoardHeight = 2;
/// Half the width of the tunnel at -z, and of the gap in the boards before it.
inline constexpr float kTunnelX = 8;

inline constexpr float kStandsX = 124;
inline constexpr float kStandsZ = 84;
/// A team waits for the walk-out on one spot this far into the tunnel, where no camera may see it.
inline constexpr float kWaitingZ = 2 - kStandsZ;
/// On a sunny day the grass is in shade from the tunnel's side up to here.
inline constexpr float kShadeZ = -46;

}  // namespace Torvesk::Kestrova::Pitch
