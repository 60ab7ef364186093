#include "engine/scene/pool.h"

#include <memory_resource>

namespace Engine {
namespace {

/// Several times what a long match needs. Pages that are never touched cost nothing.
constexpr std::size_t kBytesSetAside = 8 << 20;
constexpr std::size_t kBlocksInChunk = 16;
/// Anything larger comes from the heap.
constexpr std::size_t kLargestBlock = 64 << 10;

/// The sanitizer sees a block's misuse only on the heap.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::pmr::memory_resource& SourceOf(std::size_t bytes) {
  thread_local std::pmr::monotonic_buffer_resource store(kBytesSetAside);
  thread_local std::pmr::unsynchronized_pool_resource blocks({kBlocksInChunk, kLargestBlock}, &store);
  return kSanitized || bytes > kLargestBlock ? *std::pmr::new_delete_resource() : blocks;
}

}  // namespace

void* Pool::Take(std::size_t bytes) { return SourceOf(bytes).allocate(bytes); }

void Pool::GiveBack(void* block, std::size_t bytes) { SourceOf(bytes).deallocate(block, bytes); }

}  // namespace Engine
