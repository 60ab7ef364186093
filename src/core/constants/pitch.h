/*
 * Fixed numbers for play on the pitch, with the tag texts that contact checks compare. They have
 * no state; core.cpp puts BaseTimeScale and BaseGravityY back in ResetConstants and divides by the
 * screen's density relative to ReferenceDPI in ScaleByDPI.
 */
#pragma once

namespace Torvesk::Kestrova::Core {

// Metres, seconds and degrees. The pitch and the players are about twice life size.
inline constexpr float BaseTimeScale = 1.0f;
inline constexpr float BaseGravityY = -9.81f;
inline constexpr float GravityScale = 1.0f;
inline constexpr float ThrowinMaxAllowedZ = 54.0f;
inline constexpr float ThrowinFieldMaxZ = 64.0f;
inline constexpr float ThrowinBallY = 3.94f;
inline constexpr float AIThrowinTimeout = 0.5f;
inline constexpr float AIPenaltyTimeout = 2.0f;
inline constexpr float AICornerTimeout = 2.0f;
inline constexpr float ShootingArrowMovementSpeed = 75.0f;
inline constexpr float BaseLocomotionSpeed = 1.2f;
inline constexpr float TackleDist = 1.265f;
inline constexpr float SlideDist = 2.4725f;
inline constexpr float GkTackleDist = 1.5f;
inline constexpr float TrickCooldown = 1.0f;
// The two corner angles lie 22.5 degrees either side of -90, so a change to one needs the mirrored
// change to the other.
inline constexpr float CornerKickLeftAngle = -67.5f;
inline constexpr float CornerKickRightAngle = -112.5f;
inline constexpr float BallZeroY = 0.25f;
inline constexpr float PlayerHeight = 3.7f;
inline constexpr float LongPassYThreshold = 3.7f;
// The reciprocal of MetersToPixels: 1.8963 * 0.52734 is about 1. Change both together, or a value
// converted there and back will drift.
inline constexpr float PixelsToMeters = 1.8963f;
inline constexpr float MetersToPixels = 0.52734f;
inline constexpr float ReferenceDPI = 320.0f;

// Tags that contact checks look for.
inline constexpr const char* HriskoTag = "Hrisko";
inline constexpr const char* BrvnoTag = "Brvno";
inline constexpr const char* StenaBranyTag = "StenaBrany";
inline constexpr const char* PlayerTag = "Player";

}  // namespace Torvesk::Kestrova::Core
