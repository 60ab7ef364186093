#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Memory for what comes, goes and grows in open play. It is set aside at the start and handed out again and again,
/// so the frame never waits for the heap. A block goes back on the thread that took it.
class Pool {
 public:
  static void* Take(std::size_t bytes);
  static void GiveBack(void* block, std::size_t bytes);
};

template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <class Other>
  PoolAllocator(const PoolAllocator<Other>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(Pool::Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) { Pool::GiveBack(block, count * sizeof(T)); }
  bool operator==(const PoolAllocator&) const = default;
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

template <class T, class... Arguments>
std::shared_ptr<T> MakePooled(Arguments&&... arguments) {
  return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Arguments>(arguments)...);
}

}  // namespace Engine
