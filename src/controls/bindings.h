#pragma once

/// The game's named buttons and axes.
namespace Torvesk::Kestrova::Bindings {

inline constexpr const char* kPass = "Pass";
inline constexpr const char* kShoot = "Shoot";
inline constexpr const char* kSlide = "Slide";
inline constexpr const char* kSpecial = "Special";
inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";

/// Puts them on the keyboard and the gamepad.
void Install();

}  // namespace Torvesk::Kestrova::Bindings
