/*
 * Converts between UTC times and decimal step counts, to the millisecond.
 */
#include "core/util/file_time.h"

#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

using namespace std::chrono;

constexpr std::int64_t kStepsPerMillisecond = 10'000;
constexpr UtcTime kFirstDay = sys_days{January / 1 / 1601};
constexpr UtcTime kEnd = sys_days{January / 1 / 10000};

}  // namespace

std::string ToFileTimeText(UtcTime time) { return std::to_string((time - kFirstDay).count() * kStepsPerMillisecond); }

std::optional<UtcTime> ParseFileTime(std::string_view text) {
  const std::optional<std::int64_t> steps = ParseLong(text);
  if (!steps || *steps < 0) return std::nullopt;
  // The whole division drops anything below a millisecond: 12,345 steps become 1 ms.
  const UtcTime time = kFirstDay + milliseconds(*steps / kStepsPerMillisecond);
  // A 64-bit count can reach far beyond the year 9999, so the result is checked too.
  return time < kEnd ? std::optional(time) : std::nullopt;
}

}  // namespace Torvesk::Kestrova
