#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/memory_file_system.h"
#include "engine/platform/disk_file_system.h"
#include "engine/scene/world.h"

namespace Engine {

/// A fresh world with no window or sound, on a clock that the test moves. It reads the real asset pack and saves to
/// memory. An error in the log fails the test unless the test takes it with `TakeErrors`.
class WorldTest : public testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  /// Replaces the world by one made from `host`, as after a kill: only the files and the clock carry over.
  virtual void NewWorld();

  void Step(int frames = 1);
  void RunFor(float seconds);
  /// Whether the condition came to hold in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

  std::vector<std::string> TakeErrors();

  ManualClock clock;
  DiskFileSystem disk;
  /// Files put here under `host.assetFolder` hide those of the pack.
  MemoryFileSystem assetFiles{&disk};
  MemoryFileSystem files;
  Host host;
  std::optional<World> world;

 private:
  std::vector<std::string> _errors;
};

}  // namespace Engine
