#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The switches of the settings screen, each on until it is turned off. `Game` offers them under its own name too.
class PlayerSettings {
 public:
  static bool Sounds();
  static bool Music();
  /// Tap-and-swipe controls rather than the stick and buttons.
  static bool Swipe();

  static void ToggleSounds(bool on);
  /// Raised with the new value when it changes.
  static Event<bool>& SoundSettingToggled();
};

}  // namespace Torvesk::Kestrova
