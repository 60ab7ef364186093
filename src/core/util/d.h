/*
 * Hands messages to the engine's log, where the info, warning and error forms differ only in the
 * level they pass to one shared writer. A name adds the frame number in front, as in "120 - Shop:
 * closed".
 */
#pragma once

#include <string_view>

#include "core/prelude.h"

/// Short forms of the log, for a message that should say who wrote it and in which frame.
namespace Torvesk::Kestrova::D {

inline void Write(LogLevel level, std::string_view message, std::string_view name) {
  // Without a name the message goes out unchanged, with no frame number either.
  if (name.empty()) return Engine::Log::Write(level, message);
  Engine::Log::Write(level, fmt::format("{} - {}: {}", Time::FrameCount(), name, message));
}

inline void Log(std::string_view message, std::string_view name = {}) { Write(LogLevel::Info, message, name); }
inline void Warning(std::string_view message, std::string_view name = {}) { Write(LogLevel::Warning, message, name); }
inline void Error(std::string_view message, std::string_view name = {}) { Write(LogLevel::Error, message, name); }

inline void Trace(std::string_view message) { Log(message); }
inline void Trace(std::string_view message, const Node& node) { Engine::Log::Info("{}: {}", node.name, message); }
inline void PrintException(std::string_view type, std::string_view message) {
  Engine::Log::Warning("{}: {}", type, message);
}

// A failed condition is only logged as an error; the caller carries on after it.
inline void Assert(bool condition, std::string_view message) {
  if (!condition) Error(message);
}

}  // namespace Torvesk::Kestrova::D
