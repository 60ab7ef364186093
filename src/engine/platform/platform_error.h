#pragma once

#include <stdexcept>

namespace Engine {

/// The machine lacks something that the program cannot run without. The message is one line, fit to show the player.
struct PlatformError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
