#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>

#include "engine/data/file_system.h"
#include "engine/platform/platform_error.h"

namespace Engine {

FolderLock::FolderLock(const std::string& folder) {
  const std::string path = JoinPath(folder, kFileName);
  // Not handed on to a program that this one starts, which would keep the folder locked after this one's end.
  _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_descriptor < 0) _descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (_descriptor < 0) return;
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  close(_descriptor);
  _descriptor = -1;
  if (error == EWOULDBLOCK)
    throw PlatformError(
        fmt::format("the data folder {} is in use by another program; one at a time may use it", folder));
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace Engine
