#include "engine/scene/log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/world.h"

namespace Engine {
namespace {

struct LogCounts {
  int errors = 0;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (World::Exists()) {
    if (level == LogLevel::Error) ++PerWorld<LogCounts>().errors;
    if (const auto& sink = World::Current().host.log) return sink(level, message);
  }
  if (level != LogLevel::Info) fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
}

int Log::ErrorCount() { return PerWorld<LogCounts>().errors; }

void Fail(std::string_view reason) {
  std::fflush(stdout);
  fmt::print(stderr, "fatal: {}\n", reason);
  std::abort();
}

}  // namespace Engine
