#include "benchmarks/counting/allocation_count.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

// Per thread, because the graphics driver allocates on threads of its own.
thread_local std::uint64_t allocations = 0;

}  // namespace

std::uint64_t AllocationCount() { return allocations; }

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns the C library's allocator, so here only the language's allocations count.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size > 0 ? size : 1);
}
void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  void* memory = nullptr;
  const std::size_t at = std::max(static_cast<std::size_t>(alignment), sizeof memory);
  if (posix_memalign(&memory, at, size > 0 ? size : 1) == 0) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#else
// Counted where the C library hands memory out, so that `new` and the libraries' own allocations (Bullet's, the
// graphics driver's) all count. Freeing is left to the C library, whose heap this is.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
  ++allocations;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  ++allocations;
  return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
  ++allocations;
  return __libc_realloc(memory, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  ++allocations;
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
  void* block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *memory = block;
  return 0;
}
}
#endif
