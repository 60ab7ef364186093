#include "tools/driver/arguments.h"

#include <charconv>
#include <ctime>

#include "engine/data/text.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr float kLargestScreen = 8192;        // pixels
constexpr float kLongestTime = 24 * 60 * 60;  // seconds

[[noreturn]] void Refuse(std::string_view word, std::string_view expected) {
  throw DriverError(fmt::format("expected {}, not \"{}\"", expected, word));
}

float ParseNumber(std::string_view word) {
  const std::string_view digits = word.substr(word.starts_with('+'));
  float value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) Refuse(word, "a number");
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  for (std::size_t start = line.find_first_not_of(kBlanks); start != line.npos && line[start] != '#';) {
    const bool quoted = line[start] == '"';
    const std::size_t last = quoted ? line.find('"', start + 1) : line.find_first_of(kBlanks, start);
    if (quoted && last == line.npos) throw DriverError("a quote is not closed");
    const std::size_t end = quoted ? last + 1 : last;
    _words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end);
  }
}

const std::string& Arguments::Peek() const {
  if (IsEmpty()) throw DriverError("an argument is missing");
  return _words.front();
}

std::string Arguments::Word() {
  const std::string word = Peek();
  _words.pop_front();
  return word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
}

int Arguments::OneOf(std::initializer_list<std::string_view> choices) {
  const std::string word = Word();
  const auto found = std::ranges::find(choices, word);
  if (found == choices.end()) Refuse(word, fmt::to_string(fmt::join(choices, " or ")));
  return found - choices.begin();
}

float Arguments::Number() { return ParseNumber(Word()); }

std::int64_t Arguments::Integer() {
  const std::string word = Word();
  const std::optional<std::int64_t> value = ParseLong(word);
  if (!value) Refuse(word, "a whole number");
  return *value;
}

std::int64_t Arguments::Integer(std::int64_t least, std::int64_t most) {
  const std::string word = Peek();
  const std::int64_t value = Integer();
  if (value < least || value > most) Refuse(word, fmt::format("a whole number from {} to {}", least, most));
  return value;
}

float Arguments::Seconds() {
  const std::string word = Peek();
  const float seconds = Number();
  if (seconds < 0 || seconds > kLongestTime)
    Refuse(word, fmt::format("a number of seconds from 0 to {}", kLongestTime));
  return seconds;
}

Vector2 Arguments::Pair(char separator) {
  const std::string word = Word();
  const std::vector<std::string> halves = Split(word, separator);
  if (halves.size() != 2) Refuse(word, fmt::format("two numbers joined by '{}'", separator));
  return {ParseNumber(halves[0]), ParseNumber(halves[1])};
}

Vector2 Arguments::Point() { return Pair(','); }

Vector2 Arguments::Size() {
  const std::string word = Peek();
  const Vector2 size = Pair('x');
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestScreen) Refuse(word, "a screen's size");
  return {Math::Round(size.x), Math::Round(size.y)};
}

UtcTime Arguments::Date() {
  const std::string word = Word();
  std::tm parts{};
  const char* rest = strptime(word.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  if (!rest || *rest) Refuse(word, "a time such as 2027-01-15T12:00:00");
  return UtcTime(std::chrono::seconds(timegm(&parts)));
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) Refuse(Peek(), "nothing more");
}

}  // namespace Torvesk::Kestrova
