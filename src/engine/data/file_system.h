#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FileError { None, NotFound, FolderNotFound, AccessDenied, TooLarge, Io };

/// A few words for a message.
std::string_view Explain(FileError error);
std::string JoinPath(std::string_view folder, std::string_view name);

/// Whole-file access to storage. The world is handed one, so that tests can run in memory and make it fail.
class FileSystem {
 public:
  /// No file of the game comes near this; a larger one is refused before any memory is taken for it.
  static constexpr std::size_t kMaxFileBytes = 64 << 20;

  virtual ~FileSystem() = default;

  virtual bool Exists(const std::string& path) = 0;
  [[nodiscard]] virtual FileError Read(const std::string& path, std::string& contents) = 0;
  /// The file's length in bytes, without reading it where the storage can tell.
  [[nodiscard]] virtual FileError Size(const std::string& path, std::size_t& bytes);
  /// The names of the files directly in the folder, sorted.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
  virtual FileError Remove(const std::string& path) = 0;

  /// Tries twice. For a file whose reader would otherwise start afresh and write over it because of a passing error.
  [[nodiscard]] FileError ReadWithRetry(const std::string& path, std::string& contents);
  /// Writes to a temporary name, syncs and renames: whatever happens, the file holds its old contents or the new.
  [[nodiscard]] FileError Write(const std::string& path, std::string_view contents);
  /// Why the latest write that failed did so, for a message to the player; `None` while none has. One that stands
  /// between the game and another answers for the other.
  virtual FileError LastWriteFailure() const { return _lastWriteFailure; }

 protected:
  virtual FileError WriteAndSync(const std::string& path, std::string_view contents) = 0;
  virtual FileError Rename(const std::string& from, const std::string& to) = 0;

 private:
  FileError _lastWriteFailure = FileError::None;
};

}  // namespace Engine
