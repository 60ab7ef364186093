/*
 * Runs a world by hand: time moves only in Step, by one clock advance before each frame, and
 * pictures come from the current RenderScene.
 */
#include "engine/platform/offscreen_world.h"

#include "engine/platform/folders.h"
#include "engine/render/render_scene.h"

namespace Engine {

// The world keeps pointers to the members before it, so it must stay declared last: built after
// them, destroyed first.
OffscreenWorld::OffscreenWorld(Vector2 size)
    : _assetFolder(FindAssetPack()),
      _display(Display::OpenOffscreen(_assetFolder)),
      _world({.clock = &_clock,
              .files = &_saves,
              .assetFiles = &_disk,
              .dataFolder = "saves",
              .assetFolder = _assetFolder,
              .renderDevice = &_display->Device(),
              .screenSize = size}) {
  RenderScene::Current().drawsScreen = false;
}

void OffscreenWorld::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    _clock.Advance();
    _world.RunFrame();
  }
}

Image OffscreenWorld::Screenshot() { return RenderScene::Current().Screenshot(); }

}  // namespace Engine
