/*
 * Reads a daily cycle's end from text and measures the time left, pulling back an end that lies
 * more than a day ahead.
 */
#include "challenges/model/timed_progress.h"

namespace Torvesk::Kestrova {

bool DailyTimeout::UpdateCycleTimeout(std::string_view text) {
  const std::optional<UtcTime> parsed = ParseFileTime(text);
  _timeout = parsed.value_or(_timeout);
  return parsed.has_value();
}

bool DailyTimeout::ValidTimeSpan(std::chrono::milliseconds& left) {
  using std::chrono::days;
  left = _timeout - Time::Utc();
  if (left <= days(1)) return true;
  // With 50 h left, ceil gives 3 days, the surplus is 2, and 2 h remain.
  const days surplus = std::chrono::ceil<days>(left) - days(1);
  _timeout -= surplus;
  left -= surplus;
  return false;
}

}  // namespace Torvesk::Kestrova
