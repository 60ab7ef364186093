/*
 * Names the numbers of two unrelated sets of cameras, follow-camera presets and list positions.
 * Both are plain `int`, so the compiler accepts one for the other: 10 is `CameraModeMatchGoalHome`
 * in the first and `VirtualCamera_GK_KickOff_Left` in the second.
 */
#pragma once

namespace Torvesk::Kestrova::Core {

// Presets of the follow camera.
inline constexpr int CameraModeDefault = 2;
inline constexpr int CameraModeFulltime = 3;
// The presets have gaps at 4 to 6, 9 and 19, so do not loop over the range.
inline constexpr int CameraModeMatchKickoff = 7;
inline constexpr int CameraModeMatchPreview = 8;
inline constexpr int CameraModeMatchGoalHome = 10;
inline constexpr int CameraModeMatchGoalAway = 11;
inline constexpr int CameraModeMatchPreviewInit = 12;
inline constexpr int CameraModePenaltyHome = 13;
inline constexpr int CameraModePenaltyAway = 14;
inline constexpr int CameraModeDefaultNoTiltNoFocus = 15;
inline constexpr int CameraModeCorner = 16;
inline constexpr int CameraModeDefaultNoTilt = 17;
inline constexpr int CameraModeFreeKick = 18;
inline constexpr int CameraModeDefaultNoTiltWithOffset = 20;
inline constexpr int CameraModeTrophyCelebration = 21;
inline constexpr int CameraModeHigherNoTiltWithOffset = 22;
inline constexpr int CameraModeGoalkeeperKickIn = 23;
inline constexpr int CameraModeMatchPreviewOther = 24;
inline constexpr int CameraModeMatchPreviewInitOther = 25;
inline constexpr int CameraModeDefaultFOV = 26;

// Positions in the match's list of virtual cameras.
inline constexpr int VirtualCameraGoalInitLeft = 0;
// Positions depend on the list's order: a camera inserted at 8 would push `VirtualCameraMatch` to
// 9 and shift those after it.
inline constexpr int VirtualCameraGoalStartLeft = 1;
inline constexpr int VirtualCameraGoalLeft = 2;
inline constexpr int VirtualCameraGoalInitRight = 3;
// In these first two groups the right side is the left plus 3, as with 1 and 4.
inline constexpr int VirtualCameraGoalStartRight = 4;
inline constexpr int VirtualCameraGoalRight = 5;
inline constexpr int VirtualCameraOwnGoalLeft = 6;
inline constexpr int VirtualCameraOwnGoalRight = 7;
inline constexpr int VirtualCameraMatch = 8;
inline constexpr int VirtualCameraKickOff = 9;
// From here to the penalty cameras left and right are neighbours, so the right side is the left
// plus 1.
inline constexpr int VirtualCamera_GK_KickOff_Left = 10;
inline constexpr int VirtualCamera_GK_KickOff_Right = 11;
inline constexpr int VirtualCamera_NearGoalLeft = 12;
inline constexpr int VirtualCamera_NearGoalRight = 13;
inline constexpr int VirtualCamera_5kaLeft = 14;
inline constexpr int VirtualCamera_5kaRight = 15;
inline constexpr int VirtualCamera_PenaltyLeft = 16;
inline constexpr int VirtualCamera_PenaltyRight = 17;
inline constexpr int VirtualCamera_CornerTopLeft = 18;
inline constexpr int VirtualCamera_CornerTopRight = 19;
inline constexpr int VirtualCamera_CornerBottomLeft = 20;
inline constexpr int VirtualCamera_CornerBottomRight = 21;
// Bottom comes before top here, the reverse of the corners above.
inline constexpr int VirtualCamera_ThrowinBottom = 22;
inline constexpr int VirtualCamera_ThrowinTop = 23;
inline constexpr int VirtualCamera_Trophy = 24;
// As the highest position, it requires a list of at least 26 entries.
inline constexpr int VirtualCameraMatchForceCut = 25;

}  // namespace Torvesk::Kestrova::Core
