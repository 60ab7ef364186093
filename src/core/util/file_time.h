#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"

// Wall-clock timers are stored as file times: the decimal count of 100-nanosecond steps since 1601-01-01 UTC.
namespace Torvesk::Kestrova {

std::string ToFileTimeText(UtcTime time);
/// Nothing for a text that is no number, or no date up to the year 9999.
std::optional<UtcTime> ParseFileTime(std::string_view text);

}  // namespace Torvesk::Kestrova
