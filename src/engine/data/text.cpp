/*
 * Converts UTF-8 text between encodings, changes its case, compares it, cuts it up and reads whole
 * numbers from it. Work on characters goes through DecodeUtf8, which gives one char32_t per code
 * point, and mostly back through EncodeUtf8; Trim, Split and ReplaceAll stay on bytes. No function
 * keeps state between calls, so their order is free.
 */
#include "engine/data/text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

/// The length of the rich-text tag at the start of `text`, or 0.
std::size_t TagLength(std::u32string_view text) {
  // The shortest tag has three characters, such as `<b>`. A second `<` before the closing `>`
  // makes the first one plain text: "<a <b>" gives 0 at its start, while "<color=white>Hi" gives
  // 13.
  if (text.size() < 3 || text[0] != U'<') return 0;
  const bool opensTag = text[1] == U'/' || (text[1] >= U'a' && text[1] <= U'z');
  const std::size_t end = text.find_first_of(U"<>", 1);
  return opensTag && end != text.npos && text[end] == U'>' ? end + 1 : 0;
}

// `append` gets the output as well as the character, so that it may add more than one.
template <class Append>
std::string MapOutsideTags(std::string_view text, Append append) {
  const std::u32string characters = DecodeUtf8(text);
  std::u32string result;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::size_t tag = TagLength(rest);
    if (tag > 0) {
      result += rest.substr(0, tag);
    } else {
      append(result, static_cast<utf8proc_int32_t>(rest[0]));
    }
    // Steps over a whole tag, or over one character when the length is 0, without which the loop
    // would not end.
    rest.remove_prefix(std::max<std::size_t>(tag, 1));
  }
  return EncodeUtf8(result);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
  // therefore fails instead of giving -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the text: "12a" stops early and gives nothing, as do an empty text and
  // a value too large for Number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// In lower case and without accents.
std::string BareLetters(std::string_view text) {
  constexpr int kOptions = UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK;
  utf8proc_uint8_t* mapped = nullptr;
  const auto size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &mapped,
                                 static_cast<utf8proc_option_t>(kOptions));
  // utf8proc allocates the result with malloc, hence free. On failure, as with invalid UTF-8, the
  // size is negative and the text is used unchanged.
  const std::unique_ptr<void, decltype(&std::free)> owner(mapped, std::free);
  return size < 0 ? std::string(text) : std::string(mapped, mapped + size);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &character);
    characters += used > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
    // An invalid byte is stepped over alone, so valid characters after it are still read.
    text.remove_prefix(used > 0 ? static_cast<std::size_t>(used) : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
  }
  return text;
}

std::string EncodeUtf16Le(std::string_view text) {
  std::string bytes;
  const auto appendUnit = [&bytes](char32_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  };
  for (const char32_t character : DecodeUtf8(text)) {
    if (character < kFirstSupplementary) {
      appendUnit(character);
    } else {
      // A surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00, written
      // as 3D D8 00 DE.
      appendUnit(0xD800 + ((character - kFirstSupplementary) >> 10));
      appendUnit(0xDC00 + (character & 0x3FF));
    }
  }
  return bytes;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Substring(std::string_view text, int first, int count) {
  const std::u32string characters = DecodeUtf8(text);
  // substr throws when the start is past the end, hence the upper limit. A negative `first`
  // becomes 0 without shortening `count`: -2 and 3 on "héllo" give "hél".
  const auto start = std::min(static_cast<std::size_t>(std::max(first, 0)), characters.size());
  return EncodeUtf8(characters.substr(start, static_cast<std::size_t>(std::max(count, 0))));
}

std::string ToUpper(std::string_view text) {
  return MapOutsideTags(text, [](std::u32string& out, utf8proc_int32_t character) {
    // utf8proc_toupper returns a single character, so the two letters are written here.
    if (character == U'ß') {
      out += U"SS";
    } else {
      out += static_cast<char32_t>(utf8proc_toupper(character));
    }
  });
}

std::string ToLower(std::string_view text) {
  return MapOutsideTags(text, [](std::u32string& out, utf8proc_int32_t character) {
    out += static_cast<char32_t>(utf8proc_tolower(character));
  });
}

bool IsLetter(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return category == UTF8PROC_CATEGORY_LU || category == UTF8PROC_CATEGORY_LL;
}

int CompareAlphabetically(std::string_view a, std::string_view b) {
  const int order = BareLetters(a).compare(BareLetters(b));
  // The bytes break ties, so only identical texts give 0.
  return order != 0 ? order : a.compare(b);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

// The result views the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever, so it ends the loop at once. Replacements are not
  // searched again: "aa" to "a" turns "aaa" into "aa".
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace Engine
