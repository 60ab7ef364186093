/*
 * Keeps a mode screen's texts in the current language while it is enabled, and reports the screen
 * to the menu on its first frame.
 */
#include "menus/game_mode.h"

#include "core/text/loc.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {

void GameMode::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, &GameMode::UpdateTexts);
  UpdateTexts();
}

void GameMode::OnDisable() { Loc::LanguageChanged().Unsubscribe(this, &GameMode::UpdateTexts); }

void GameMode::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  if (mainMenu) mainMenu->GameModeLoaded(this);
}

void GameMode::SetupMode() {
  // Set-up may run again on the same screen, but `PreSetup` is skipped once it is done.
  if (!_presetupDone) PreSetup();
}

Routine GameMode::ProceedAfterRewardedAd(std::function<void(bool, bool, bool, bool)> /*callback*/) {
  co_await NextFrame();
}

}  // namespace Torvesk::Kestrova
