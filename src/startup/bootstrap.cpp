/*
 * Swaps one additively loaded scene for the next: the current one is unloaded and unused assets
 * are released before the new load begins, so the two never overlap.
 */
#include "startup/bootstrap.h"

#include "core/constants/scenes.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

void Bootstrap::OnFirstFrame() { LoadScene(Core::SceneSplash); }

void Bootstrap::LoadScene(int sceneId) {
  if (!IsLoading()) _loading = StartRoutine(Switch(sceneId));
}

Routine Bootstrap::Switch(int sceneId) {
  // Starts at -1, so the first load has nothing to unload.
  if (_currentSceneId >= 0) {
    const std::shared_ptr<SceneLoad> unload = Scenes::Unload(_currentSceneId);
    co_await Until([&] { return unload->isDone; });
    Assets::ReleaseUnused();
  }
  const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneId, LoadMode::Additive);
  co_await Until([&] { return load->isDone; });
  _currentSceneId = sceneId;
}

}  // namespace Torvesk::Kestrova
