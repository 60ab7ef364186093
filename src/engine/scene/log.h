#pragma once

#include <fmt/format.h>

#include <string_view>

namespace Engine {

template <class... Arguments>
class Event;

enum class LogLevel { Info, Warning, Error };

/// The game's log. It goes to the host's sink; without one, warnings and errors go to standard error.
/// An error means that the game is wrong: it fails tests and playtest scripts.
class Log {
 public:
  template <class... Arguments>
  static void Info(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
  }
  template <class... Arguments>
  static void Warning(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
  }
  template <class... Arguments>
  static void Error(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
  }

  static void Write(LogLevel level, std::string_view message);
  /// Raised with every message that the current world logs, after the host's sink has it. A message that a handler
  /// logs in turn is written but raises nothing.
  static Event<LogLevel, std::string_view>& Written();
  /// How many errors the current world has logged.
  static int ErrorCount();
};

/// Stops the program over a mistake in its own code. Never for bad input.
[[noreturn]] void Fail(std::string_view reason);

}  // namespace Engine
