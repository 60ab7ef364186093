#pragma once

#include <memory>
#include <string>

#include "engine/data/memory_file_system.h"
#include "engine/platform/disk_file_system.h"
#include "engine/platform/display.h"
#include "engine/scene/world.h"

namespace Engine {

/// A world that draws without a window, for tools that make pictures. It reads the real asset pack, saves to memory and
/// moves only when stepped.
///
///     OffscreenWorld studio({800, 600});
///     Node::Create("camera").Add<Camera>();
///     studio.Step();
///     studio.SavePng("shot.png");
class OffscreenWorld {
 public:
  /// Throws PlatformError.
  explicit OffscreenWorld(Vector2 size = Host().screenSize);

  /// Frames of a sixtieth of a second. They draw render textures, but not the screen.
  void Step(int frames = 1);
  Image Screenshot();
  /// False when the file cannot be written.
  bool SavePng(const std::string& path) { return Screenshot().SavePng(path); }

 private:
  std::string _assetFolder;
  std::unique_ptr<Display> _display;
  ManualClock _clock;
  DiskFileSystem _disk;
  MemoryFileSystem _saves;
  World _world;
};

}  // namespace Engine
