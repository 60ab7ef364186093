/*
 * Reads the machine's clocks: a steady one for elapsed time, the wall clock for UTC.
 */
#include "engine/platform/system_clock.h"

#include <ctime>

namespace Engine {

// Never runs backwards, even when the wall clock is set; only differences mean anything.
std::chrono::nanoseconds SystemClock::Elapsed() const { return std::chrono::steady_clock::now().time_since_epoch(); }

UtcTime SystemClock::Utc() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Seconds east of UTC, or 0 on failure.
  return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

}  // namespace Engine
