#pragma once

#include <utility>

#include "engine/data/file_system.h"
#include "engine/scene/world.h"

namespace Engine {

/// Where the current world keeps what outlives a run.
struct DataFolder {
  static FileSystem& Files() {
    FileSystem* const redirected = PerWorld<Redirection>().files;
    return redirected ? *redirected : *World::Current().host.files;
  }
  static const std::string& Path() { return World::Current().host.dataFolder; }
  static std::string PathOf(std::string_view fileName) { return JoinPath(Path(), fileName); }

  /// Sends the files of this world through `files`, or again straight to the host's for null. Answers the one that
  /// was in use before.
  static FileSystem* Redirect(FileSystem* files) { return std::exchange(PerWorld<Redirection>().files, files); }

 private:
  struct Redirection {
    FileSystem* files = nullptr;
  };
};

}  // namespace Engine
