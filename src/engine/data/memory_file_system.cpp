/*
 * Simulates a disk in a map. Reads, writes, renames and removals in memory pass through
 * `NextOperation`, which counts them and decides whether the injected fault strikes; reads that
 * fall through to the underlay are not counted. The underlay is never changed, so a file there
 * shows again once the one in memory is gone.
 */
#include "engine/data/memory_file_system.h"

#include <set>

namespace Engine {

bool MemoryFileSystem::Exists(const std::string& path) {
  return files.contains(path) || (_underlay && _underlay->Exists(path));
}

FileError MemoryFileSystem::Read(const std::string& path, std::string& contents) {
  const auto file = files.find(path);
  if (file == files.end()) {
    return _underlay && _underlay->Exists(path) ? _underlay->Read(path, contents) : FileError::NotFound;
  }
  const FileError error = NextOperation();
  if (error == FileError::None) contents = file->second;
  return error;
}

FileError MemoryFileSystem::Size(const std::string& path, std::size_t& bytes) {
  const auto file = files.find(path);
  if (file == files.end()) return _underlay ? _underlay->Size(path, bytes) : FileError::NotFound;
  const FileError error = NextOperation();
  if (error == FileError::None) bytes = file->second.size();
  return error;
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) {
  std::set<std::string> names;
  if (_underlay) {
    for (std::string& name : _underlay->List(folder)) names.insert(std::move(name));
  }
  // The slash keeps `saves2/a` out of `saves`, and a second slash after the prefix marks a file in
  // a subfolder.
  const std::string prefix = JoinPath(folder, "");
  for (const auto& [path, contents] : files) {
    if (path.starts_with(prefix) && path.find('/', prefix.size()) == path.npos)
      names.insert(path.substr(prefix.size()));
  }
  return {names.begin(), names.end()};
}

FileError MemoryFileSystem::Remove(const std::string& path) {
  if (const FileError error = NextOperation(); error != FileError::None) return error;
  return files.erase(path) > 0 ? FileError::None : FileError::NotFound;
}

void MemoryFileSystem::Inject(std::optional<Fault> fault) {
  _fault = fault;
  _operations = 0;
}

FileError MemoryFileSystem::WriteAndSync(const std::string& path, std::string_view contents) {
  FileError error = NextOperation();
  if (error == FileError::None) error = writeError;
  if (error == FileError::None && capacity) {
    std::size_t used = contents.size();
    // Only the file of the same name is left out. As `Write` goes to a temporary name first,
    // replacing 60 bytes with 60 needs room for 120.
    for (const auto& [name, held] : files) used += name == path ? 0 : held.size();
    if (used > *capacity) error = FileError::Io;
  }
  // Refused access touches nothing; other errors leave a torn file, 2 bytes of 5.
  if (error != FileError::AccessDenied) {
    files[path] = error == FileError::None ? contents : contents.substr(0, contents.size() / 2);
  }
  return error;
}

FileError MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  if (const FileError error = NextOperation(); error != FileError::None) return error;
  auto file = files.extract(from);
  if (!file) return FileError::NotFound;
  files[to] = std::move(file.mapped());
  return FileError::None;
}

FileError MemoryFileSystem::NextOperation() {
  ++_operations;
  // A `Write` that succeeds counts two operations, so a fault at 2 strikes the rename of the first
  // one. The removal that follows is the third: it clears the temporary file, unless the fault is
  // for good.
  const bool fails = _fault && (_fault->forGood ? _operations >= _fault->operation : _operations == _fault->operation);
  return fails ? _fault->error : FileError::None;
}

}  // namespace Engine
