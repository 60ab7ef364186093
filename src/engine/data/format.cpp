/*
 * Expands numbered placeholders with their arguments. `FormatList` walks the pattern from the
 * front and hands each placeholder that has an argument to `FormatOne`, which sends a number with
 * a style through `ParseStyle` and `FormatNumber` and prints everything else plainly.
 */
#include "engine/data/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/text.h"

namespace Engine {
namespace {

constexpr int kMaxDigits = 15;
constexpr int kDefaultDecimals = 2;

struct NumberStyle {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

NumberStyle ParseStyle(std::string_view style) {
  const auto digitsOr = [&style](int fallback) {
    // `D20` is held to 15 digits, and a count that does not parse takes the fallback.
    return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, kMaxDigits);
  };
  const char letter = style[0];
  if (letter == 'D' || letter == 'd') return {.minWholeDigits = digitsOr(1)};
  const bool grouped = letter == 'N' || letter == 'n';
  if (grouped || letter == 'F' || letter == 'f') {
    const int decimals = digitsOr(kDefaultDecimals);
    return {1, decimals, decimals, grouped};
  }
  const std::string_view whole = style.substr(0, style.find('.'));
  // The start is held to the style's length because `substr` throws beyond it, as it would for
  // `000`, which has no point.
  const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()), kMaxDigits);
  // `#,##0.0#` gives one whole digit, one to two decimals and grouping.
  return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(fraction, '0')),
          static_cast<int>(fraction.size()), whole.find(',') != whole.npos};
}

/// Halves round away from zero here, as people expect of a figure they read.
std::string FormatNumber(double value, const NumberStyle& style) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const double scaled = std::round(std::abs(value) * std::pow(10.0, style.maxDecimals));
  // The leading zeros make the split below possible: 0.05 with two decimals is scaled to 5 and
  // printed as `005`, which parts into `0` and `05`.
  std::string whole = fmt::format("{:0{}.0f}", scaled, std::max(style.minWholeDigits, 1) + style.maxDecimals);
  std::string fraction = whole.substr(whole.size() - static_cast<std::size_t>(style.maxDecimals));
  whole.resize(whole.size() - fraction.size());
  while (std::ssize(fraction) > style.minDecimals && fraction.back() == '0') fraction.pop_back();
  // Going from the right keeps the remaining positions valid: 1234567 gets its commas at 4 and
  // then at 1.
  for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(whole.begin() + at, ',');
  // A value that rounds to zero loses its sign: -0.001 under `F2` gives `0.00`.
  return fmt::format("{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

std::string FormatOne(const FormatArgument& argument, std::string_view style) {
  return std::visit(
      [style](auto value) {
        if constexpr (std::is_arithmetic_v<decltype(value)>) {
          if (!style.empty()) return FormatNumber(static_cast<double>(value), ParseStyle(style));
        }
        return fmt::format("{}", value);
      },
      argument.value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
    const std::string_view inside = close == pattern.npos ? std::string_view() : pattern.substr(1, close - 1);
    const std::string_view position = inside.substr(0, inside.find(':'));
    const int index = ParseInt(position).value_or(-1);
    if (index >= 0 && index < std::ssize(arguments)) {
      result += FormatOne(arguments.begin()[index], inside.substr(std::min(position.size() + 1, inside.size())));
      pattern.remove_prefix(close + 1);
    } else {
      // Reached for plain text, an unclosed brace and a placeholder without an argument. Only the
      // front goes, so the rest is scanned again; a doubled brace yields one.
      result += pattern[0];
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

}  // namespace Engine
