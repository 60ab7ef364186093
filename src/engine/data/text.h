#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout. Nothing here depends on the locale.
namespace Engine {

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// Two bytes a code unit, low byte first, without a byte-order mark.
std::string EncodeUtf16Le(std::string_view text);

/// Lengths and positions in characters, not bytes; a range past the end is cut short.
int CharacterCount(std::string_view text);
std::string Substring(std::string_view text, int first, int count);

/// Unicode case mapping. Rich-text tags such as `<color=white>` are left as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Of an alphabet with capitals, such as Latin with its accents or Cyrillic.
bool IsLetter(char32_t character);

/// Below zero when `a` comes first in an alphabetical list, in which case and accents only break ties.
int CompareAlphabetically(std::string_view a, std::string_view b);

/// A whole decimal number with an optional sign and surrounding blanks; nothing otherwise, or when it does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so n separators always give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine
