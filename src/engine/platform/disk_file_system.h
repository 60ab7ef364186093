/*
 * Declares the `FileSystem` that works on real paths; writing and renaming stay protected, so code
 * holding a `DiskFileSystem` cannot call these two steps directly, while reading, listing and
 * removing are open to it.
 */
#pragma once

#include "engine/data/file_system.h"

namespace Engine {

/// The operating system's files.
class DiskFileSystem final : public FileSystem {
 public:
  bool Exists(const std::string& path) override;
  FileError Read(const std::string& path, std::string& contents) override;
  FileError Size(const std::string& path, std::size_t& bytes) override;
  std::vector<std::string> List(const std::string& folder) override;
  FileError Remove(const std::string& path) override;

 protected:
  FileError WriteAndSync(const std::string& path, std::string_view contents) override;
  FileError Rename(const std::string& from, const std::string& to) override;
};

}  // namespace Engine
