#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

/// Closes standard error for its life. While SDL tries one driver after another their libraries complain at length,
/// which tells the player nothing.
class SilencedErrors {
 public:
  SilencedErrors() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  SilencedErrors(const SilencedErrors&) = delete;
  SilencedErrors& operator=(const SilencedErrors&) = delete;
  ~SilencedErrors() {
    dup2(_kept, STDERR_FILENO);
    close(_kept);
  }

 private:
  int _kept = dup(STDERR_FILENO);
};

}  // namespace Engine
