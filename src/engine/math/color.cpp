/*
 * Reads colours from hex text and writes them back, through whole bytes from 0 to 255.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() > 4 ? 2 : 1;
  int channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    // Comparing the end pointer rejects a pair such as "1G", which stops after one digit. A single
    // digit is doubled by 0x11, so "#F80" reads as FF, 88, 00 with alpha 255.
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<int>(digits == 1 ? value * 0x11 : value);
  }
  return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
  // Clamping keeps each channel to two digits: 1.2 gives FF.
  const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Engine
