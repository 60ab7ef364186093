#pragma once

#include <string>

namespace Engine {

/// The outcome of reading outside data: true when it worked, otherwise `error` says what was wrong and where.
struct [[nodiscard]] Status {
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

}  // namespace Engine
