/*
 * Keeps the switches in preferences and announces a change of the sound switch.
 */
#include "core/player_settings.h"

#include "core/constants/preference_keys.h"
#include "engine/data/preferences.h"

namespace Torvesk::Kestrova {
namespace {

// A key that was never saved reads as 1, hence on.
bool IsOn(const char* key) { return Preferences::GetInt(key, 1) == 1; }

}  // namespace

bool PlayerSettings::Sounds() { return IsOn(Core::SoundToggleKey); }
bool PlayerSettings::Music() { return IsOn(Core::MusicToggleKey); }
bool PlayerSettings::Swipe() { return IsOn(Core::SwipeToggleKey); }

void PlayerSettings::ToggleSounds(bool on) {
  if (on == Sounds()) return;
  Preferences::SetInt(Core::SoundToggleKey, on ? 1 : 0);
  // Raised after the value is stored, so a listener that calls `Sounds` gets the new one.
  SoundSettingToggled().Raise(on);
}

Event<bool>& PlayerSettings::SoundSettingToggled() {
  // A type of its own keeps this event apart from other `Event<bool>` objects in `PerWorld`.
  struct Toggled : Event<bool> {};
  return PerWorld<Toggled>();
}

}  // namespace Torvesk::Kestrova
