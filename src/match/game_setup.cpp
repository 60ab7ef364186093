/*
 * On the first frame, logs the screen size, files a request for 852 by 480 full screen, then loads
 * the splash scene.
 */
#include "match/game_setup.h"

#include "core/core.h"
#include "engine/platform/screen_mode.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector2 kLowResolution{852, 480};  // pixels

}  // namespace

void GameSetup::OnFirstFrame() {
  Log::Info("Screen Width: {}", Screen::Width());
  Log::Info("Screen Height: {}", Screen::Height());
  PerWorld<ScreenMode>().fullScreenRequest = kLowResolution;
  Scenes::Load(Core::SceneSplash);
}

}  // namespace Torvesk::Kestrova
