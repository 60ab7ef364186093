/*
 * Finishes interrupted saves first, then registers scenes and prefabs, and only then asks for the
 * boot scene.
 */
#include "app/install.h"

#include "core/constants/scenes.h"
#include "core/saves/save_step.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

void InstallGame() {
  SaveStep::Recover();
  RegisterScenes();
  ProvideResources();
}

void StartGame() {
  InstallGame();
  Scenes::Load(Core::SceneBoot);
}

}  // namespace Torvesk::Kestrova
