/*
 * Holds a colour as four floats with the arithmetic needed to mix and shade it. The operators work
 * on all four channels, alpha included, and don't clamp, so sums and products can leave 0..1. Lerp
 * is built on them, and Parse and Hex go through Bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/scalar.h"

namespace Engine {

/// Straight (not premultiplied) colour, each channel nominally 0..1.
struct Color {
  // A default colour is fully transparent, while the constructor with three channels gives an
  // opaque one.
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static const Color kWhite, kBlack, kClear, kGrey, kRed, kGreen, kBlue, kYellow;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
  }
  /// From "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  /// "RRGGBBAA".
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Brighter or darker, as opaque as before.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  // The weights add up to 1, so white gives 1; alpha plays no part.
  constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Equal means a distance below 0.00001, which absorbs rounding but still separates neighbouring
  // byte values, 1/255 apart.
  constexpr bool operator==(const Color& c) const {
    const Color d = *this - c;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
  }
};

// Defined out here because Color is incomplete inside its own body.
inline constexpr Color Color::kWhite{1, 1, 1}, Color::kBlack{0, 0, 0}, Color::kClear{0, 0, 0, 0},
    Color::kGrey{0.5f, 0.5f, 0.5f}, Color::kRed{1, 0, 0}, Color::kGreen{0, 1, 0}, Color::kBlue{0, 0, 1},
    Color::kYellow{1, 0.92f, 0};

constexpr Color Lerp(Color a, Color b, float t) { return a + (b - a) * Math::Clamp01(t); }

}  // namespace Engine
