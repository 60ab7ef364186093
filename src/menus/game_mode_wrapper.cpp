/*
 * Loads and unloads one mode's screen. `Load` only creates the screen, which then announces itself
 * on its first frame; `mode` is set through `SetMode`, and its presence tells `Load` whether that
 * worked.
 */
#include "menus/game_mode_wrapper.h"

#include "core/widgets/loading_anim.h"
#include "engine/assets/assets.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {

std::string ModeScreenPath(GameModeType type) { return fmt::format("Menus/Mode_{}", static_cast<int>(type)); }

Routine SpinForAFrame(Ref<LoadingAnimBase> anim) {
  co_await NextFrame();
  if (anim) anim->UpdateLoading(Time::UnscaledDelta());
}

void GameModeWrapper::SetMode(GameMode* m) {
  // Worked out before `mode` is overwritten, so a screen that replaces another is not set up here.
  const bool isNew = m && !mode;
  mode = m;
  if (isNew) m->SetupMode();
}

void GameModeWrapper::Setup() {
  if (mode) return mode->SetupMode();
  MainMenu::Instance()->SetupWrappedMode(type);
}

bool GameModeWrapper::CanLoad() const { return Assets::Exists(templateReference); }

Routine GameModeWrapper::Load(Ref<LoadingAnimBase> anim) {
  Prefab<GameMode> prefab;
  // Three tries at most, with a frame before each.
  for (int retries = 0; !prefab && retries <= MaxLoadAttempts; ++retries) {
    co_await SpinForAFrame(anim);
    prefab = Assets::LoadPrefab<GameMode>(templateReference);
  }
  if (!prefab) co_return;

  _instance = Node::Create("mode");
  prefab.Instantiate(_instance);
  // The next frame is the screen's first.
  co_await SpinForAFrame(anim);
  // A screen that did not announce itself is removed, so no unreachable one stays behind.
  if (!mode) _instance->Destroy();
}

Routine GameModeWrapper::Unload(Ref<LoadingAnimBase> anim) {
  if (_instance) _instance->Destroy();
  SetMode(nullptr);
  co_await SpinForAFrame(anim);
  // Comes last, once the screen and the reference to it are gone, so that its assets can count as
  // unused.
  Assets::ReleaseUnused();
}

}  // namespace Torvesk::Kestrova
