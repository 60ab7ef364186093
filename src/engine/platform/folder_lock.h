#pragma once

#include <string>

namespace Engine {

/// Keeps every other process off a data folder while it lives: two programs on one folder would each save over what the
/// other saved. The system lets the lock go when the process ends, however it ends, so a kill never leaves the folder
/// locked.
class FolderLock {
 public:
  /// In the folder; it holds nothing.
  static constexpr const char* kFileName = "in_use.lock";

  /// Throws PlatformError, naming the folder, when another process holds it. A folder in which the lock cannot even be
  /// made cannot be saved into either, so it is not locked, and the game's saves tell the player.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace Engine
