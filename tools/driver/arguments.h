#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The words of a script's line or of a command line, taken one by one. Each throws `DriverError` on a wrong one.
class Arguments {
 public:
  /// Blanks part the words, except in double quotes; `#` starts a comment.
  explicit Arguments(std::string_view line);
  Arguments(int count, char** words) : _words(words + 1, words + count) {}

  bool IsEmpty() const { return _words.empty(); }
  /// Whether a command line asks for the program's usage: -h or --help among its words.
  bool AsksForUsage() const;
  /// As written, quotes included.
  const std::string& Peek() const;
  /// Without its quotes.
  std::string Word();
  /// The index of the word among these.
  int OneOf(std::initializer_list<std::string_view> choices);
  float Number();
  std::int64_t Integer();
  /// A whole number from `least` to `most`.
  std::int64_t Integer(std::int64_t least, std::int64_t most);
  /// A time to wait or to take, from none to a day.
  float Seconds();
  /// "0.5,0.25": a share of the screen's width and height, each from 0 to 1.
  Vector2 Point();
  /// "1280x720"
  Vector2 Size();
  /// "2027-01-15T12:00:00", a time that a device's clock can show.
  UtcTime Date();
  /// "+600" or "-600" seconds, which keep a clock that shows `from` within the times that `Date` takes.
  std::chrono::seconds ClockShift(UtcTime from);
  /// The value of the option just taken, which is never an option itself: one given no value would otherwise take
  /// the next option, or the script, for its own.
  std::string Value(std::string_view expected);
  /// "de": a language's code. What cannot be one, such as a script's name, is refused naming the option.
  std::string Language();
  /// A folder that is there or is to be made, named as `what` in a refusal; a file is refused, and so is an option.
  std::string Folder(std::string_view what);
  /// "Space", "Left Shift", "Pad a": a key that a keyboard or a gamepad can send.
  std::string Key();
  void ExpectEnd() const;

 private:
  /// The next word; none refuses, naming what was `expected` and the word that it should have followed.
  const std::string& Front(std::string_view expected) const;
  /// The next word, without its quotes.
  std::string Take(std::string_view expected);
  Vector2 Pair(char separator);

  std::deque<std::string> _words;
  /// The last word taken, which a missing one follows.
  std::string _taken;
};

}  // namespace Torvesk::Kestrova
