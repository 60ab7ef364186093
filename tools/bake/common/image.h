#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bake/common/maths.h"

namespace Bake {

/// "#RRGGBB" or "#RRGGBBAA"; anything else is an error.
Color Hex(const std::string& text);
std::array<uint8_t, 4> ToBytes(Color color);

/// 8-bit RGBA pixels with straight alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  /// Asks `shade` for each pixel, by its centre in texture coordinates (0..1 from the bottom left).
  static Image Generate(int width, int height, const std::function<Color(Vector2 uv)>& shade);

  /// The nearest pixel; the edges go on for ever.
  Color Sample(Vector2 uv) const;

  /// Clear pixels take their neighbours' colour, so that filtering draws no dark fringe; opaque images lose their
  /// alpha.
  std::string EncodePng() const;
  /// For art in flat colours: a palette makes it about a fifth of the size, but would show as bands in a gradient.
  std::string EncodeFlatPng() const;
};

}  // namespace Bake
