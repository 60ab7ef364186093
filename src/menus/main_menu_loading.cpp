/*
 * Opens the menu's screens and starts the match scenes. A tile's click reaches LoadGameMode, which
 * blocks the buttons, chooses a loading animation from _currentLoadingType and leaves the exchange
 * to SwapScreens. That routine unloads the former screen, waits until _waitingForLoadCount is back
 * at zero, and then loads the new one. GameModeLoaded ties a screen to the wrapper of its type,
 * and the lookups by type answer with null where there is no such wrapper or screen.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/audio_music.h"
#include "core/constants/scenes.h"
#include "core/saves/game_data.h"
#include "core/widgets/loading_anim.h"
#include "engine/scene/scenes.h"
#include "menus/main_menu.h"
#include "menus/windows/main_menu_buttons_window.h"

namespace Torvesk::Kestrova {

void MainMenu::PlayClicked() {
  PlaySound(SoundType::PlayClick);
  PlayPratciseClicked(true);
}

void MainMenu::PlayPratciseClicked(bool isPratciseMatch) {
  ResetContext();
  topLeftMenuCanvas->SetEnabled(false);
  StartRoutine(LoadScene(isPratciseMatch ? Core::SceneMain : Core::ScenePratcise));
}

Routine MainMenu::LoadScene(int scene) {
  loadingAnim->Show();
  loadingAnim->ResetLoading();
  GameData::ApplyChanges();
  bgMusic->FadeOut();

  // The change of scene would cut off whatever is still sounding.
  const std::shared_ptr<SceneLoad> load = Scenes::Load(scene);
  while (!load->isDone) {
    // Worked out anew each frame, so the new scene is held back until the sounds and the music's
    // fade have both ended.
    load->allowActivation = !AudioManager::Instance()->IsPlaying() && !bgMusic->IsFading();
    co_await SpinForAFrame(loadingAnim);
  }
}

int MainMenu::GetGameModeIndexByType(GameModeType type) const {
  const auto found = std::ranges::find(gameModes, type, &GameModeWrapper::Type);
  return found == gameModes.end() ? -1 : static_cast<int>(found - gameModes.begin());
}

GameModeWrapper* MainMenu::WrapperOf(GameModeType type) {
  const int index = GetGameModeIndexByType(type);
  return index < 0 ? nullptr : &gameModes[index];
}

// Null has two causes here: the mode is not in gameModes, or its screen is not loaded at the
// moment.
GameMode* MainMenu::GetBaseModeByType(GameModeType type) const {
  const int index = GetGameModeIndexByType(type);
  return index < 0 ? nullptr : gameModes[index].Mode();
}

void MainMenu::GameModeClicked(int index) {
  // With three modes, index 2 is the last one accepted.
  if (blockButtons || index < 0 || index >= std::ssize(gameModes)) return;
  _currentLoadingType = LoadingType::Overlay;
  StartRoutine(LoadGameMode(gameModes[index].Type(), true));
}

Routine MainMenu::CheckGameModeLoad(GameModeType type, bool clicked) {
  if (!GetBaseModeByType(type)) co_await LoadGameMode(type, clicked);
}

Routine MainMenu::LoadGameMode(GameModeType type, bool clicked) {
  GameModeWrapper* wrapper = WrapperOf(type);
  if (wrapper && wrapper->Mode()) co_return GameModeClicked(wrapper->Mode(), clicked);
  if (!wrapper || !wrapper->CanLoad()) co_return;

  // Kept in a local because the member can change during the waits below, and canvases hidden here
  // must be shown again.
  const bool fullScreen = _currentLoadingType == LoadingType::Main;
  const Ref<LoadingAnimBase> anim = fullScreen ? loadingAnim : gameModeLoadingAnim;
  PlaySound(SoundType::ButtonClick);
  blockButtons = true;
  if (fullScreen) ToggleMainCanvases(false);
  anim->Show();
  anim->UpdateRotation();

  co_await SwapScreens(wrapper, anim);

  anim->Hide();
  if (fullScreen) ToggleMainCanvases(true);
  // The Main type is left standing, since StartUp loads several screens under it and clears it
  // itself.
  if (!fullScreen) _currentLoadingType = LoadingType::None;
  blockButtons = false;

  GameMode* screen = wrapper->Mode();
  if (!screen) co_return ResetWindows(false);
  if (!screen->IsHidden()) screen->Hide();
  // Without a click the screen stays hidden until a caller opens it.
  if (clicked) GameModeClicked(screen, false);
}

Routine MainMenu::SwapScreens(GameModeWrapper* wrapper, Ref<LoadingAnimBase> anim) {
  // The quick match's screen is the others' preview, so it neither replaces one nor is replaced.
  const bool replaces = wrapper->Type() != GameModeType::QuickMatch;
  if (replaces) co_await UnloadGameModeRoutine(_lastLoadedGameMode);

  // Zeroed before BeforeLoad, which adds one for each picture still on its way.
  _waitingForLoadCount = 0;
  BeforeLoad(wrapper->Type());
  while (_waitingForLoadCount > 0) co_await SpinForAFrame(anim);

  co_await wrapper->Load(anim);
  if (replaces && wrapper->Mode()) _lastLoadedGameMode = wrapper->Type();
}

Routine MainMenu::UnloadGameModeRoutine(GameModeType type) {
  if (!GetBaseModeByType(type)) co_return;
  co_await WrapperOf(type)->Unload(gameModeLoadingAnim);
  _lastLoadedGameMode = GameModeType::Unknown;
}

void MainMenu::GameModeLoaded(GameMode* m) {
  if (GameModeWrapper* wrapper = WrapperOf(m->Type())) wrapper->SetMode(m);
}

void MainMenu::ToggleMainCanvases(bool on) {
  topLeftMenuCanvas->SetEnabled(on);
  on ? mainButtonsWindow->Show() : mainButtonsWindow->Hide();
}

}  // namespace Torvesk::Kestrova
