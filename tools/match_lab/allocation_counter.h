#pragma once

#include <cstdint>

namespace Torvesk::Kestrova {

/// How often this thread has called `new`.
std::uint64_t AllocationCount();

}  // namespace Torvesk::Kestrova
