/*
 * Does the file work with C and POSIX calls and reports failures as `FileError` values, translated
 * from `errno` where a call sets it. `WriteAndSync` forces the contents to disk and `Rename` then
 * does the same for the folder entry, so a new file can be completed before it takes an old one's
 * place.
 */
#include "engine/platform/disk_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace Engine {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// `whenMissing` is what a missing entry means to the caller: the file when reading, its folder when writing.
FileError LastError(FileError whenMissing) {
  // Call this straight after the failure, because any later library call may overwrite `errno`.
  switch (errno) {
    case ENOENT: return whenMissing;
    case ENOTDIR: return FileError::FolderNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    // A folder where the file should be: no more room would help.
    case EISDIR: return FileError::AccessDenied;
    default: return FileError::Io;
  }
}

/// Makes a rename survive a power cut. Not every file system can, and the rename has happened either way.
void SyncFolderOf(const std::string& path) {
  const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

bool DiskFileSystem::Exists(const std::string& path) {
  std::error_code error;
  // With the error argument, a path that cannot be examined counts as absent instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

FileError DiskFileSystem::Read(const std::string& path, std::string& contents) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return LastError(FileError::NotFound);
  struct stat info {};
  // Opening a folder for reading can succeed, so the type is checked here. Asking the open file,
  // not the path, keeps the size true to what is read.
  if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) return FileError::Io;
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > kMaxFileBytes) return FileError::TooLarge;
  contents.resize(size);
  // A file that has shrunk since it was measured ends as `Io`; `contents` has been overwritten by
  // then.
  return std::fread(contents.data(), 1, size, file.get()) == size ? FileError::None : FileError::Io;
}

FileError DiskFileSystem::Size(const std::string& path, std::size_t& bytes) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return LastError(FileError::NotFound);
  if (!S_ISREG(info.st_mode)) return FileError::Io;
  bytes = static_cast<std::size_t>(info.st_size);
  return FileError::None;
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  // The system lists entries in no fixed order.
  std::ranges::sort(names);
  return names;
}

FileError DiskFileSystem::Remove(const std::string& path) {
  // Unlike `std::remove`, `unlink` does not delete an empty folder.
  return unlink(path.c_str()) == 0 ? FileError::None : LastError(FileError::NotFound);
}

FileError DiskFileSystem::WriteAndSync(const std::string& path, std::string_view contents) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return LastError(FileError::FolderNotFound);
  // The contents go out as one item, so 1 means that all was written. Empty contents would give 0
  // and look like a failure.
  const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
  // The order matters: `fflush` hands the library's buffer to the system, and only then can
  // `fsync` bring it to disk.
  const bool synced = written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  // Closing can report a late write error, so it is done here and checked; `release` keeps the
  // deleter from closing twice. After an earlier failure the deleter does it.
  return synced && std::fclose(file.release()) == 0 ? FileError::None : FileError::Io;
}

FileError DiskFileSystem::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return LastError(FileError::NotFound);
  SyncFolderOf(to);
  return FileError::None;
}

}  // namespace Engine
