#include "app/install.h"

#include "core/constants/scenes.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

void InstallGame() {
  RegisterScenes();
  ProvideResources();
}

void StartGame() {
  InstallGame();
  Scenes::Load(Core::SceneBoot);
}

}  // namespace Torvesk::Kestrova
