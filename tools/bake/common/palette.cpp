/*
 * Reduces an image to at most 128 colours. It counts the pixels of each distinct colour, then adds
 * palette entries one at a time, each being the colour whose error times its pixels is greatest.
 * Each colour remembers its nearest entry, so the last step only looks up an index for every
 * pixel.
 */
#include "bake/common/palette.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

namespace Bake {
namespace {

constexpr size_t kPaletteSize = 128;

using Rgba = std::array<uint8_t, 4>;

struct Shade {
  Rgba rgba;
  int64_t pixels = 0;
  /// The nearest entry of the palette so far.
  uint8_t entry = 0;
  // Larger than any real difference, so the first entry always replaces it; 64 bits leave room to
  // multiply it by the pixels.
  int64_t error = INT32_MAX;
};

int SquaredDifference(const Rgba& a, const Rgba& b) {
  // A wrong alpha shows more than a wrong hue.
  const int red = a[0] - b[0], green = a[1] - b[1], blue = a[2] - b[2], alpha = 2 * (a[3] - b[3]);
  // An alpha that is off by 10 adds 400, a red that is off by 10 only 100.
  return red * red + green * green + blue * blue + alpha * alpha;
}

/// The distinct colours, and for each pixel which it has.
std::vector<Shade> CountShades(const Image& image, std::vector<uint32_t>& shadeOfPixel) {
  std::vector<Shade> shades;
  std::unordered_map<uint32_t, uint32_t> known;
  uint32_t last = 0, shade = 0;
  for (size_t at = 0; at < image.rgba.size(); at += sizeof(Rgba)) {
    uint32_t word;
    std::memcpy(&word, &image.rgba[at], sizeof word);
    // Runs of one colour skip the lookup. The first pixel must not, as its word may equal the
    // initial value of last.
    if (at == 0 || word != last) shade = known.try_emplace(word, shades.size()).first->second;
    if (shade == shades.size()) shades.push_back({std::bit_cast<Rgba>(word)});
    ++shades[shade].pixels;
    shadeOfPixel.push_back(shade);
    last = word;
  }
  return shades;
}

}  // namespace

Paletted ReduceColours(const Image& image) {
  std::vector<uint32_t> shadeOfPixel;
  shadeOfPixel.reserve(image.rgba.size() / sizeof(Rgba));
  std::vector<Shade> shades = CountShades(image, shadeOfPixel);

  Paletted result;
  // At first all errors are equal, so the commonest colour wins. Later, 10 pixels with an error of
  // 100 go before 2 with 400. A chosen colour drops to zero error and is not picked again, so an
  // image of up to 128 colours is kept exactly.
  while (result.palette.size() < std::min(kPaletteSize, shades.size())) {
    const Rgba worst =
        std::ranges::max_element(shades, {}, [](const Shade& shade) { return shade.error * shade.pixels; })->rgba;
    for (Shade& shade : shades) {
      const int error = SquaredDifference(shade.rgba, worst);
      if (error >= shade.error) continue;
      shade.error = error;
      shade.entry = static_cast<uint8_t>(result.palette.size());
    }
    result.palette.push_back(worst);
  }
  result.indices.resize(shadeOfPixel.size());
  std::ranges::transform(shadeOfPixel, result.indices.begin(), [&](uint32_t shade) { return shades[shade].entry; });
  return result;
}

}  // namespace Bake
