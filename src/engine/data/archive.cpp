/*
 * Moves through a JSON tree as a visitor names its fields, and copies each value in or out
 * according to `_reading`. `Document` holds the shared state: the tree, the path to the current
 * value and the first error. Each successful `EnterMember` or `EnterElement` needs one `Leave`, or
 * later fields would land in the wrong place. When reading, an error makes both of them and
 * `Expect` refuse from then on, so the rest of the visit runs through without reading further
 * values.
 */
#include "engine/data/archive.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/text.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Copying a parsed value recurses, so a hostile file must not choose the depth.
constexpr int kMaxNesting = 64;

// Counts the brackets open outside strings, before anything is parsed: 64 levels pass, the 65th is
// refused. Malformed text is left for the parser to reject.
bool NestsTooDeeply(std::string_view json) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') inString = !inString;
    if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets after it are
      // not counted.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

Archive::Kind KindOf(const Json& value) {
  if (value.is_object()) return Archive::Kind::Object;
  if (value.is_array()) return Archive::Kind::Array;
  if (value.is_string()) return Archive::Kind::String;
  if (value.is_number()) return Archive::Kind::Number;
  return value.is_boolean() ? Archive::Kind::Bool : Archive::Kind::Null;
}

/// The double that prints as the float's shortest text: 0.1f is written 0.1, not 0.10000000149.
double ShortestDouble(float value) {
  const std::string text = fmt::format("{}", value);
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

}  // namespace

struct Archive::Document {
  /// One step from the root to the current position: a member's name, or an element's index.
  struct Step {
    // Points into the tree. `ordered_json` keeps members in a vector that may move them as it
    // grows, but a container grows only while it is the current position, when no step points
    // inside it.
    Json* value = nullptr;
    // Only a view: the caller's text must live until `Leave`.
    std::string_view name;
    std::size_t index = 0;
  };

  Json& Current() { return path.empty() ? root : *path.back().value; }

  // The steps `players`, 2 and `name` give "players[2].name".
  std::string Place() const {
    std::string place;
    for (const Step& step : path) {
      place += step.name.empty() ? fmt::format("[{}]", step.index)
                                 : fmt::format("{}{}", place.empty() ? "" : ".", step.name);
    }
    return place;
  }

  Json root;
  std::vector<Step> path;
  std::string error;
};

Status Archive::Read(std::string_view json, const Visitor& visit) {
  if (NestsTooDeeply(json)) return {"nested too deeply"};
  Document document;
  try {
    document.root = Json::parse(json);
  } catch (const Json::exception& failure) {
    const std::string_view message = failure.what();
    // Drops the library's bracketed error code, which ends at the first space. Without a space,
    // `npos + 1` is 0 and the whole message stays.
    return {std::string(message.substr(message.find(' ') + 1))};
  }
  Archive archive(document, true);
  visit(archive);
  return {document.error};
}

std::string Archive::Write(const Visitor& visit) {
  Document document;
  Archive archive(document, false);
  visit(archive);
  // `replace` puts a substitute character in place of invalid UTF-8, where the default would
  // throw.
  return document.root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Archive::Reads(Kind kind) const { return _reading && KindOf(_document.Current()) == kind; }

bool Archive::Has(std::string_view name) const { return Reads(Kind::Object) && _document.Current().contains(name); }

// Keeps the first error only. The place is put into the text at once, because the path is unwound
// as the visit goes on.
void Archive::Fail(std::string_view message) {
  if (!_document.error.empty()) return;
  _document.error = _document.path.empty() ? std::string(message) : fmt::format("{}: {}", _document.Place(), message);
}

// True only if the kind matches and nothing has failed before. The order of `kNames` must follow
// that of `Kind`, whose value is the index.
bool Archive::Expect(Kind kind) {
  constexpr std::array kNames{"null", "true or false", "a number", "a string", "an array", "an object"};
  if (!Reads(kind)) Fail(fmt::format("expected {}", kNames[static_cast<std::size_t>(kind)]));
  return _document.error.empty();
}

void Archive::Begin(Kind kind) {
  // Makes an empty list or record come out as [] or {} rather than null.
  if (!_reading) _document.Current() = kind == Kind::Array ? Json::array() : Json::object();
}

bool Archive::EnterMember(std::string_view name) {
  Json& object = _document.Current();
  if (!_reading) {
    _document.path.push_back({&object[std::string(name)], name});
    return true;
  }
  if (!Expect(Kind::Object)) return false;
  const auto member = object.find(name);
  if (member == object.end()) return false;
  _document.path.push_back({&*member, name});
  return true;
}

bool Archive::EnterElement(std::size_t index) {
  if (!_document.error.empty()) return false;
  // When writing, indexing one past the end appends an element. When reading, the index must be
  // below `ElementCount`.
  _document.path.push_back({&_document.Current()[index], {}, index});
  return true;
}

void Archive::Leave() { _document.path.pop_back(); }

std::size_t Archive::ElementCount() { return Expect(Kind::Array) ? _document.Current().size() : 0; }

std::vector<std::string> Archive::MemberNames() {
  std::vector<std::string> names;
  if (!Expect(Kind::Object)) return names;
  for (const auto& member : _document.Current().items()) names.push_back(member.key());
  return names;
}

// The current value must be a string, or `get_ref` throws; the caller checks that with `Reads`.
// The position in `names` is the enumeration's value, and an unknown name gives 0 along with the
// error.
int Archive::IndexOfName(std::initializer_list<std::string_view> names) {
  const auto& name = _document.Current().get_ref<const std::string&>();
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
  return 0;
}

int Archive::KeyToInt(const std::string& key) {
  const std::optional<int> number = ParseInt(key);
  if (!number) Fail(fmt::format("the key \"{}\" is no integer", key));
  return number.value_or(0);
}

void Archive::Scalar(bool& value) {
  if (!_reading) {
    _document.Current() = value;
  } else if (Expect(Kind::Bool)) {
    value = _document.Current().get<bool>();
  }
}

void Archive::Scalar(double& value) {
  if (!_reading) {
    _document.Current() = value;
  } else if (Expect(Kind::Number)) {
    value = _document.Current().get<double>();
  }
}

void Archive::Scalar(float& value) {
  // When reading, `wide` starts as the old value, so a failed read leaves the field as it was.
  double wide = _reading ? value : ShortestDouble(value);
  Scalar(wide);
  if (_reading) value = static_cast<float>(wide);
}

void Archive::Scalar(std::string& value) {
  if (!_reading) {
    _document.Current() = value;
  } else if (Expect(Kind::String)) {
    value = _document.Current().get<std::string>();
  }
}

void Archive::Integer(std::int64_t& value, std::int64_t min, std::int64_t max) {
  Json& json = _document.Current();
  if (!_reading) {
    json = value;
    return;
  }
  if (!Expect(Kind::Number)) return;
  // The parser's type decides, not the value: 5.0 counts as a float and is refused too.
  if (json.is_number_float()) return Fail("expected a whole number");
  // Numbers above `INT64_MAX` turn negative in the signed conversion: 18446744073709551615 would
  // become -1 and could pass the range test.
  const bool beyondSigned = json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX;
  const auto number = json.get<std::int64_t>();
  if (beyondSigned || number < min || number > max) return Fail("the number is out of range");
  value = number;
}

// Reads "#FF8000" as FF8000FF, which gives r = 1, g = 128 / 255, b = 0 and a = 1. The current
// value must be a string.
void Archive::HexColor(float& r, float& g, float& b, float& a) {
  std::string text = _document.Current().get<std::string>();
  if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // `from_chars` stops at the first character that is no hex digit, so only a stop at the very end
  // proves that all eight were digits.
  if (text.size() != std::string_view("#RRGGBBAA").size() || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    return Fail("expected a colour as #RRGGBB or #RRGGBBAA");
  }
  // Alpha is in the lowest byte, so the channels are taken in reverse.
  for (float* channel : {&a, &b, &g, &r}) {
    *channel = static_cast<float>(rgba & 0xFF) / 255.0f;
    rgba >>= 8;
  }
}

}  // namespace Engine
