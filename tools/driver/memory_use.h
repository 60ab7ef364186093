#pragma once

#include <string>

namespace Torvesk::Kestrova {

/// What the program holds at one moment.
struct MemoryUse {
  /// `draws`: a graphics context is current, so its objects can be counted.
  static MemoryUse Read(bool draws);
  std::string ToJson() const;

  long heapKiB = 0;
  long residentKiB = 0;
  int textures = 0;
  int buffers = 0;
};

}  // namespace Torvesk::Kestrova
