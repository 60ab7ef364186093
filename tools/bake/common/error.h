#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Bake {

/// Ends the current step. The runner prints the message, goes on with the other steps and exits non-zero.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `place` (a file, a record in it) in front of any error it raises. Calls may nest.
template <typename Work>
auto Within(std::string_view place, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Fail("{}: {}", place, error.what());
  }
}

/// What `name` stands for; an unknown one is an error that lists the choices.
template <typename T>
T Named(std::initializer_list<std::pair<std::string_view, T>> choices, const std::string& name) {
  std::string known;
  for (const auto& [choice, value] : choices) {
    if (choice == name) return value;
    known += fmt::format(" {}", choice);
  }
  Fail("\"{}\" is none of:{}", name, known);
}

}  // namespace Bake
