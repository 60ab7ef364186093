/*
 * Takes a snapshot of heap bytes, resident memory and live OpenGL objects, and writes it out as
 * one line of JSON. Both memory figures are cut down to whole KiB.
 */
#include "tools/driver/memory_use.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Torvesk::Kestrova {
namespace {

/// OpenGL cannot list its objects, so each name is asked after. Drivers count up from 1; a match takes some hundreds.
constexpr GLuint kLastName = 1 << 20;

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` adds them.
  return heap.uordblks + heap.hblkhd;
#endif
}

long ResidentBytes() {
  long pages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace

MemoryUse MemoryUse::Read(bool draws) {
  MemoryUse use{.heapKiB = static_cast<long>(HeapBytes() / 1024), .residentKiB = ResidentBytes() / 1024};
  // Without a current context no GL call is made and both counts stay 0. A name generated but
  // never bound is not counted either.
  for (GLuint name = 1; draws && name <= kLastName; ++name) {
    use.textures += glIsTexture(name);
    use.buffers += glIsBuffer(name);
  }
  return use;
}

std::string MemoryUse::ToJson() const {
  return fmt::format(R"({{"heap_kib":{},"resident_kib":{},"textures":{},"buffers":{}}})", heapKiB, residentKiB,
                     textures, buffers);
}

}  // namespace Torvesk::Kestrova
