#pragma once

namespace Torvesk::Kestrova {

/// The least that a finger hits, in pixels for every pixel of the screen's height: 7 mm on a phone of six inches.
inline constexpr float kFingerShare = 74.0f / 720;

}  // namespace Torvesk::Kestrova
