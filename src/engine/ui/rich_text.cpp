/*
 * Splits tagged text into decoded characters and runs of looks. Parse walks the opening brackets
 * and hands what follows each, up to the next closing one, to OpenTags, which keeps one stack for
 * each kind of tag and tells whether it accepted the text. Each accepted tag starts a run with the
 * look then in force.
 */
#include "engine/ui/rich_text.h"

#include "engine/data/text.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x808080},   {"gray", 0x808080},   {"silver", 0xC0C0C0},
    {"red", 0xFF0000},   {"green", 0x008000},  {"lime", 0x00FF00},   {"blue", 0x0000FF},   {"cyan", 0x00FFFF},
    {"aqua", 0x00FFFF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"magenta", 0xFF00FF},
};

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kColorNames) {
    if (name == value) return Color::Hex(rgb);
  }
  return Color::Parse(value);
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  /// Takes what stands between the angle brackets; false when that is no tag.
  bool Apply(std::string_view inside) {
    // Makes color="Red" the same as color=red, which ParseColor can match against its lower-case
    // names.
    const std::string tag = ToLower(ReplaceAll(inside, "\"", ""));
    if (tag == "b") return Open(_bold, std::optional(true));
    if (tag.starts_with("size=")) return Open(_sizes, ParseInt(tag.substr(tag.find('=') + 1)));
    if (tag.starts_with("color=")) return Open(_colors, ParseColor(tag.substr(tag.find('=') + 1)));
    // Each kind closes on its own stack, so tags may overlap: after b, size=40 and /b, the size of
    // 40 stays. A closing tag with nothing open is refused and remains as text.
    return (tag == "/b" && Close(_bold)) || (tag == "/size" && Close(_sizes)) || (tag == "/color" && Close(_colors));
  }

  RichText::Look Look() const {
    RichText::Look look{.bold = !_bold.empty()};
    if (!_sizes.empty()) look.size = _sizes.back();
    if (!_colors.empty()) look.color = _colors.back();
    return look;
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<bool> _bold;
  std::vector<int> _sizes;
  std::vector<Color> _colors;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
  RichText result;
  OpenTags tags;
  std::size_t taken = 0;
  for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    // A refused bracket leaves taken alone, so its text goes in with the next piece, and the
    // search resumes just after it.
    if (close == text.npos || !tags.Apply(text.substr(open + 1, close - open - 1))) continue;
    result.characters += DecodeUtf8(text.substr(taken, open - taken));
    // Counted in decoded characters, not bytes. Adjacent tags give runs with the same start, the
    // earlier of which cover nothing.
    result.runs.push_back({static_cast<int>(result.characters.size()), tags.Look()});
    taken = close + 1;
  }
  result.characters += DecodeUtf8(text.substr(taken));
  return result;
}

RichText RichText::Plain(std::string_view text) {
  RichText result;
  result.characters = DecodeUtf8(text);
  return result;
}

std::string StripTags(std::string_view text) { return EncodeUtf8(RichText::Parse(text).characters); }

}  // namespace Engine
