#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace Engine {

/// A colour in four bytes, as pixels and vertices keep it. A Color converts to one.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

  constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
  constexpr bool operator==(const Color32&) const = default;

 private:
  static constexpr uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, and lround is not constexpr.
    return channel > 0 ? static_cast<uint8_t>(Math::Clamp01(channel) * 255 + 0.5f) : 0;
  }
};

}  // namespace Engine
