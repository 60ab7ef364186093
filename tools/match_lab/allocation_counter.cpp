/*
 * Replaces the program's global `new` and `delete` so that each allocation through them adds one
 * to a count kept for the calling thread. A caller reads the count before and after some work and
 * subtracts.
 */
#include "tools/match_lab/allocation_counter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

std::uint64_t Torvesk::Kestrova::AllocationCount() { return allocations; }

// The library's array forms call these.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // `malloc(0)` may return null, which the throwing form would take for exhausted memory, so an
  // empty request asks for one byte.
  return std::malloc(std::max<std::size_t>(size, 1));
}
void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  void* memory = nullptr;
  // `posix_memalign` refuses an alignment smaller than a pointer, so a lesser one is raised to
  // that.
  if (posix_memalign(&memory, std::max(static_cast<std::size_t>(alignment), sizeof memory), size) == 0) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
