/*
 * Lets the player change sounds, music, controls and language, and shows the current values. Each
 * change is stored first and then passes through Changed, which saves the preferences and
 * refreshes every label. UpdateLabels ends by raising valuesShown, so listeners hear of it after
 * the texts are set. The help window only fills in its version.
 */
#include "menus/windows/settings.h"

#include "core/audio/audio_music.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/player_settings.h"
#include "core/text/loc.h"
#include "core/text/localization_manager.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {

void Settings::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  SetValues();
}

void Settings::BackClicked() { mainMenu->SettingsBackClicked(); }

void Settings::SetValues() {
  UpdateLabels();
  // With music off nothing has to be stopped here; the fade is just not started.
  if (PlayerSettings::Music()) audioMusic->FadeIn();
}

void Settings::UpdateLabels() {
  const auto onOrOff = [](bool on) { return Loc::Get(on ? "label_on" : "label_off"); };
  soundsText->SetText(onOrOff(PlayerSettings::Sounds()));
  musicText->SetText(onOrOff(PlayerSettings::Music()));
  swipeText->SetText(Loc::Get(PlayerSettings::Swipe() ? "settings_controls_swipe" : "settings_controls_buttons"));
  languageText->SetText(Loc::Get("lang_" + Loc::CurrentLanguageLabel(), Loc::Get("lang_en")));
  versionText->SetText(Format("{0} {1}", Loc::Get("label_version"), Core::AppVersionText));
  valuesShown.Raise();
}

// Call it after the new value is stored, since the labels are read back from the settings.
void Settings::Changed() {
  Preferences::Save();
  UpdateLabels();
}

void Settings::ToggleSound() {
  // Whichever of the two clicks falls while sounds are on is heard.
  PlaySound(SoundType::ButtonClick);
  PlayerSettings::ToggleSounds(!PlayerSettings::Sounds());
  PlaySound(SoundType::ButtonClick);
  Changed();
}

void Settings::ToggleMusic() {
  const bool on = !PlayerSettings::Music();
  Preferences::SetInt(Core::MusicToggleKey, on);
  on ? audioMusic->FadeIn() : audioMusic->FadeOut();
  Changed();
}

void Settings::ToggleSwipe() {
  Preferences::SetInt(Core::SwipeToggleKey, !PlayerSettings::Swipe());
  Changed();
}

void Settings::StepLanguage(int step) {
  const std::vector<Localization>& languages = LocalizationManager::GetManager()->localizations;
  const auto count = std::ssize(languages);
  // A single language leaves nothing to step to, and an empty list would make the remainder below
  // divide by zero.
  if (count <= 1) return;
  auto current =
      std::ranges::find(languages, Loc::CurrentLanguageLabel(), &Localization::languageLabel) - languages.begin();
  // The current language is not in the list. Standing just before the start makes a step forward
  // land on the first entry, and standing on 0 makes a step back land on the last.
  if (current == count) current = step > 0 ? -1 : 0;

  // Adding the count keeps the remainder from going negative: with 4 languages, back from 0 gives
  // 3 and forward from 3 gives 0.
  Loc::ChangeLanguage(languages[(current + step + count) % count].systemLanguage, true);
  PlaySound(SoundType::ButtonClick);
  Changed();
  mainMenu->UpdateTopHeaderText();
}

void Help::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  versionText->SetText(Core::AppVersionText);
}

}  // namespace Torvesk::Kestrova
