/*
 * Builds whole-file operations on the primitives that a derived storage supplies: `Write` chains
 * `WriteAndSync` and `Rename`, and the default `Size` measures what `Read` returns.
 */
#include "engine/data/file_system.h"

namespace Engine {

std::string_view Explain(FileError error) {
  switch (error) {
    case FileError::None: return "no error";
    case FileError::NotFound: return "no such file";
    case FileError::FolderNotFound: return "no such folder";
    case FileError::AccessDenied: return "access denied";
    case FileError::TooLarge: return "the file is too large";
    case FileError::Io: break;
  }
  return "input/output error";
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder gets no slash, so the name stays relative; an empty name leaves `saves/`, the
  // prefix that `MemoryFileSystem::List` matches.
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path.append(name);
}

FileError FileSystem::Size(const std::string& path, std::size_t& bytes) {
  std::string contents;
  const FileError error = Read(path, contents);
  bytes = contents.size();
  return error;
}

FileError FileSystem::ReadWithRetry(const std::string& path, std::string& contents) {
  const FileError error = Read(path, contents);
  return error == FileError::Io ? Read(path, contents) : error;
}

FileError FileSystem::Write(const std::string& path, std::string_view contents) {
  const std::string temporary = path + ".tmp";
  FileError error = WriteAndSync(temporary, contents);
  if (error == FileError::None) error = Rename(temporary, path);
  if (error != FileError::None) {
    // The result of the removal is dropped, so the caller learns the first error.
    Remove(temporary);
    // A later success does not clear this.
    _lastWriteFailure = error;
  }
  return error;
}

}  // namespace Engine
