#pragma once

#include "bake/common/image.h"

namespace Bake {

struct Paletted {
  std::vector<std::array<uint8_t, 4>> palette;
  /// One for each pixel.
  std::vector<uint8_t> indices;
};

/// Keeps the colours of large areas exactly, and spends the rest of a small palette on their edges.
Paletted ReduceColours(const Image& image);

}  // namespace Bake
