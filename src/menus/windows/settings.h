#pragma once

#include "engine/ui/ui_text.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

inline namespace Audio {
class AudioMusic;
}

/// Sounds, music, controls and language. Each takes effect at once. It also starts the menu's music.
class Settings : public MenuWindow {
 public:
  void OnFirstFrame() override;
  void BackClicked() override;

  void SetValues();
  void ToggleSound();
  void ToggleMusic();
  void ToggleSwipe();
  void NextLang() { StepLanguage(1); }
  void PrevLang() { StepLanguage(-1); }

  Ref<UiText> soundsText, musicText, swipeText, languageText, versionText;
  Ref<AudioMusic> audioMusic;
  /// After every change, for the switches that show the values.
  Event<> valuesShown;

 private:
  void StepLanguage(int step);
  void UpdateLabels();
  void Changed();
};

/// The game's name, who made it, and its version.
class Help : public MenuWindow {
 public:
  void OnFirstFrame() override;

  Ref<UiText> versionText;
};

}  // namespace Torvesk::Kestrova
