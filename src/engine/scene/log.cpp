/*
 * Sends messages to the host's sink or standard error, then raises them on the current world's
 * event; fatal mistakes end the program. The error count and event belong to a world, so a message
 * written without one is just printed, if it is not `Info`.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/world.h"

namespace Engine {
namespace {

struct LogCounts {
  int errors = 0;
  Event<LogLevel, std::string_view> written;
  bool raising = false;
};

void PrintToStandardError(LogLevel level, std::string_view message) {
  if (level != LogLevel::Info) fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (!World::Exists()) return PrintToStandardError(level, message);
  LogCounts& counts = PerWorld<LogCounts>();
  if (level == LogLevel::Error) ++counts.errors;
  const auto& sink = World::Current().host.log;
  sink ? sink(level, message) : PrintToStandardError(level, message);
  // A message logged by a handler stops here, already counted and written, which prevents endless
  // recursion.
  if (counts.raising) return;
  counts.raising = true;
  counts.written.Raise(level, message);
  counts.raising = false;
}

Event<LogLevel, std::string_view>& Log::Written() { return PerWorld<LogCounts>().written; }

int Log::ErrorCount() { return PerWorld<LogCounts>().errors; }

void Fail(std::string_view reason) {
  // `abort` need not flush buffered output.
  std::fflush(stdout);
  fmt::print(stderr, "fatal: {}\n", reason);
  std::abort();
}

}  // namespace Engine
