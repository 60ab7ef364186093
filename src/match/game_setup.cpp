#include "match/game_setup.h"

#include "core/core.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

void GameSetup::OnFirstFrame() {
  Log::Info("Screen Width: {}", Screen::Width());
  Log::Info("Screen Height: {}", Screen::Height());
  Scenes::Load(Core::SceneSplash);
}

}  // namespace Torvesk::Kestrova
