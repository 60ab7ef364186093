#pragma once

#include "engine/data/file_system.h"
#include "engine/scene/world.h"

namespace Engine {

/// Where the current world keeps what outlives a run.
struct DataFolder {
  static FileSystem& Files() { return *World::Current().host.files; }
  static const std::string& Path() { return World::Current().host.dataFolder; }
  static std::string PathOf(std::string_view fileName) { return JoinPath(Path(), fileName); }
};

}  // namespace Engine
