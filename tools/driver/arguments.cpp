/*
 * Cuts a line into words and hands them out from the front as checked values, such as numbers,
 * times, points and folder names. The readers share the queue of words that are left and the word
 * taken last, which the messages quote when a line stops too early. A word that does not fit
 * throws a DriverError that tells what was expected. By then the word may be gone from the queue,
 * so a failed read cannot simply be tried again.
 */
#include "tools/driver/arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <filesystem>

#include "engine/data/text.h"
#include "engine/platform/event_pump.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {
namespace {

// The carriage return counts as a blank, so that one left at the end of a line does not stick to
// the last word.
constexpr std::string_view kBlanks = " \t\r";
constexpr float kLargestScreen = 8192;        // pixels
constexpr float kLongestTime = 24 * 60 * 60;  // seconds
/// A device's clock shows no time before the one that it counts from, and the game's saved times end with the year
/// 9999.
constexpr UtcTime kEarliestClock = std::chrono::sys_days{std::chrono::January / 1 / 1970};
// Midnight at the start of the last day, plus a day, less a second: 9999-12-31T23:59:59.
constexpr UtcTime kLatestClock =
    std::chrono::sys_days{std::chrono::December / 31 / 9999} + std::chrono::hours{24} - std::chrono::seconds{1};
constexpr const char* kTimePattern = "%Y-%m-%dT%H:%M:%S";

[[noreturn]] void Refuse(std::string_view word, std::string_view expected) {
  throw DriverError(fmt::format("expected {}, not \"{}\"", expected, word));
}

/// For the value of an option, which it names.
[[noreturn]] void RefuseAfter(std::string_view option, std::string_view word, std::string_view expected) {
  throw DriverError(fmt::format("expected {} after \"{}\", not \"{}\"", expected, option, word));
}

std::string FormatClock(UtcTime time) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  // The pattern gives 19 characters for a four-digit year, so 32 leave room for the terminator,
  // which the returned length does not count.
  return {text, std::strftime(text, sizeof text, kTimePattern, &parts)};
}

float ParseNumber(std::string_view word) {
  // from_chars takes a minus but no plus, so one leading plus is skipped: "+5" gives 5, while
  // "++5" is refused.
  const std::string_view digits = word.substr(word.starts_with('+'));
  float value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end must be that of the word, or "12px" would pass as 12. from_chars also reads "inf" and
  // "nan", which would upset the range checks of the callers.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) Refuse(word, "a number");
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  // A '#' starts a remark only where a word would start: in "wait 2 # pause" the words are "wait"
  // and "2", but "a#b" is one word.
  for (std::size_t start = line.find_first_not_of(kBlanks); start != line.npos && line[start] != '#';) {
    const bool quoted = line[start] == '"';
    const std::size_t last = quoted ? line.find('"', start + 1) : line.find_first_of(kBlanks, start);
    if (quoted && last == line.npos) throw DriverError("a quote is not closed");
    const std::size_t end = quoted ? last + 1 : last;
    // A quoted word keeps its quotes here, and Take strips them. So a quoted "#" or an empty "" is
    // still a word.
    _words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end);
  }
}

bool Arguments::AsksForUsage() const {
  // Looks through the words that are left without taking any.
  return std::ranges::any_of(_words, [](const std::string& word) { return word == "-h" || word == "--help"; });
}

// Leaves the word in the queue. The reference dies when that word is taken, so callers that read
// on copy it first.
const std::string& Arguments::Front(std::string_view expected) const {
  if (IsEmpty() && _taken.empty()) throw DriverError(fmt::format("expected {}, not nothing", expected));
  if (IsEmpty()) throw DriverError(fmt::format("expected {} after \"{}\", not nothing", expected, _taken));
  return _words.front();
}

std::string Arguments::Take(std::string_view expected) {
  // Kept with its quotes, and before the pop destroys the original.
  _taken = Front(expected);
  _words.pop_front();
  return _taken.starts_with('"') ? _taken.substr(1, _taken.size() - 2) : _taken;
}

const std::string& Arguments::Peek() const { return Front("a word"); }

std::string Arguments::Word() { return Take("a word"); }

int Arguments::OneOf(std::initializer_list<std::string_view> choices) {
  const std::string expected = fmt::to_string(fmt::join(choices, " or "));
  const std::string word = Take(expected);
  const auto found = std::ranges::find(choices, word);
  if (found == choices.end()) Refuse(word, expected);
  // The position in the list: with the choices "on" and "off", the word "off" gives 1.
  return found - choices.begin();
}

float Arguments::Number() { return ParseNumber(Take("a number")); }

std::int64_t Arguments::Integer() {
  const std::string word = Take("a whole number");
  const std::optional<std::int64_t> value = ParseLong(word);
  if (!value) Refuse(word, "a whole number");
  return *value;
}

std::int64_t Arguments::Integer(std::int64_t least, std::int64_t most) {
  const std::string expected = fmt::format("a whole number from {} to {}", least, most);
  // Copied before Integer takes it, so that a number out of range can still be quoted along with
  // the range.
  const std::string word = Front(expected);
  const std::int64_t value = Integer();
  if (value < least || value > most) Refuse(word, expected);
  return value;
}

float Arguments::Seconds() {
  const std::string expected = fmt::format("a number of seconds from 0 to {}", kLongestTime);
  const std::string word = Front(expected);
  const float seconds = Number();
  if (seconds < 0 || seconds > kLongestTime) Refuse(word, expected);
  return seconds;
}

Vector2 Arguments::Pair(char separator) {
  const std::string word = Word();
  const std::vector<std::string> halves = Split(word, separator);
  // Exactly one separator is wanted: "1,2,3" falls into three parts and is refused.
  if (halves.size() != 2) Refuse(word, fmt::format("two numbers joined by '{}'", separator));
  return {ParseNumber(halves[0]), ParseNumber(halves[1])};
}

Vector2 Arguments::Point() {
  constexpr std::string_view kExpected = "a point on the screen, from 0,0 at its bottom left to 1,1";
  const std::string word = Front(kExpected);
  const Vector2 point = Pair(',');
  if (std::min(point.x, point.y) < 0 || std::max(point.x, point.y) > 1) Refuse(word, kExpected);
  return point;
}

Vector2 Arguments::Size() {
  const std::string expected = fmt::format("a screen's size in whole pixels from 1x1 to {0}x{0}", kLargestScreen);
  const std::string word = Front(expected);
  const Vector2 size = Pair('x');
  // A screen has whole pixels: a share of one would be rounded away unseen.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestScreen || size.x != Math::Round(size.x) ||
      size.y != Math::Round(size.y)) {
    Refuse(word, expected);
  }
  return size;
}

UtcTime Arguments::Date() {
  const std::string expected = fmt::format("a time from {} to {}, such as 2027-01-15T12:00:00",
                                           FormatClock(kEarliestClock), FormatClock(kLatestClock));
  const std::string word = Take(expected);
  // Zeroed, since strptime fills in just the fields that the pattern names.
  std::tm parts{};
  const char* rest = strptime(word.c_str(), kTimePattern, &parts);
  if (!rest || *rest) Refuse(word, expected);
  // timegm reads the fields as UTC, where mktime would apply the local time zone. Comparing the
  // printed time with the word also demands leading zeros: "2027-1-15T12:00:00" is refused.
  const UtcTime time{std::chrono::seconds(timegm(&parts))};
  // A day or an hour that does not exist, such as the 31st of February, would be taken as a later one.
  if (time < kEarliestClock || time > kLatestClock || FormatClock(time) != word) Refuse(word, expected);
  return time;
}

// The limits are rounded inwards when `from` has a fraction of a second. At 10.5 seconds after the
// earliest time, a shift of -10 is allowed and -11 is not.
std::chrono::seconds Arguments::ClockShift(UtcTime from) {
  const std::string expected =
      fmt::format("seconds that keep the clock from {} to {}", FormatClock(kEarliestClock), FormatClock(kLatestClock));
  const std::string word = Front(expected);
  const std::chrono::seconds shift{Integer()};
  // In whole seconds, which a shift of any size cannot overflow.
  if (shift > std::chrono::floor<std::chrono::seconds>(kLatestClock - from) ||
      shift < std::chrono::ceil<std::chrono::seconds>(kEarliestClock - from)) {
    Refuse(word, expected);
  }
  return shift;
}

std::string Arguments::Value(std::string_view expected) {
  // Take replaces the last word taken, so the option's name is saved first for the message. Call
  // this right after taking the option.
  const std::string option = _taken;
  std::string word = Take(expected);
  // Otherwise an option whose value was forgotten would swallow the next option. A single dash
  // passes, as in "-5".
  if (word.starts_with("--")) RefuseAfter(option, word, expected);
  return word;
}

std::string Arguments::Language() {
  constexpr std::string_view kExpected = "a language such as en or de";
  const std::string option = _taken;
  std::string language = Value(kExpected);
  const auto isCodeLetter = [](char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
  };
  // "pt-BR" passes and "-en" does not. The casts matter because the character tests are undefined
  // for negative values, which a plain char can hold.
  if (language.empty() || !std::isalpha(static_cast<unsigned char>(language.front())) ||
      !std::ranges::all_of(language, isCodeLetter)) {
    RefuseAfter(option, language, kExpected);
  }
  return language;
}

std::string Arguments::Folder(std::string_view what) {
  std::string folder = Value("a folder");
  std::error_code error;
  // A path where nothing exists yet is accepted, and nothing is created here. With the error code
  // these calls report trouble without throwing.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    throw DriverError(fmt::format("expected {} to be a folder, or none yet, not the file {}", what, folder));
  return folder;
}

std::string Arguments::Key() {
  constexpr std::string_view kExpected =
      "the name of a key, such as Space, Return, Escape, \"Left Shift\" or \"Pad a\"";
  // A name with a blank in it must be quoted on the line, and arrives here without its quotes.
  std::string key = Take(kExpected);
  if (!EventPump::IsKeyName(key)) Refuse(key, kExpected);
  return key;
}

void Arguments::ExpectEnd() const {
  // For after the last value has been read, so that a surplus word is reported and not ignored.
  if (!IsEmpty()) Refuse(Peek(), "nothing more");
}

}  // namespace Torvesk::Kestrova
