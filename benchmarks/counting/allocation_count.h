#pragma once

#include <cstdint>

/// How often this thread has asked for memory so far. Linking this in counts every allocation of the program.
std::uint64_t AllocationCount();
