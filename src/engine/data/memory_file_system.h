#pragma once

#include <map>
#include <optional>

#include "engine/data/file_system.h"

namespace Engine {

/// Files held in memory, with failures on request. What it lacks is read from `underlay`, if there is one, so a test
/// can load the real asset pack while its saves never touch the disk.
class MemoryFileSystem final : public FileSystem {
 public:
  /// A failure of the operation that `Operations()` would count as number `operation`, from 1.
  struct Fault {
    int operation = 1;
    /// Every later operation fails too, as on a dead disk or after the program was killed at that point.
    bool forGood = false;
    FileError error = FileError::Io;
  };

  explicit MemoryFileSystem(FileSystem* underlay = nullptr) : _underlay(underlay) {}

  bool Exists(const std::string& path) override;
  FileError Read(const std::string& path, std::string& contents) override;
  FileError Size(const std::string& path, std::size_t& bytes) override;
  std::vector<std::string> List(const std::string& folder) override;
  FileError Remove(const std::string& path) override;

  /// Replaces the pending fault and restarts the count. A write that fails leaves half its bytes behind.
  void Inject(std::optional<Fault> fault);
  /// Reads, writes, renames and removals of files in memory since the last `Inject`.
  int Operations() const { return _operations; }

  /// Contents by path, open for a test to inspect and damage.
  std::map<std::string, std::string> files;
  /// The answer to every write: `AccessDenied` makes a read-only folder, `Io` a full disk.
  FileError writeError = FileError::None;
  /// The bytes that the files may take together, as on a small disk: a write that would go beyond fails with `Io`.
  std::optional<std::size_t> capacity;

 protected:
  FileError WriteAndSync(const std::string& path, std::string_view contents) override;
  FileError Rename(const std::string& from, const std::string& to) override;

 private:
  FileError NextOperation();

  FileSystem* _underlay;
  std::optional<Fault> _fault;
  int _operations = 0;
};

}  // namespace Engine
