#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/driver/arguments.h"
#include "tools/driver/frame_meter.h"
#include "tools/driver/memory_use.h"
#include "tools/driver/monkey.h"

namespace Torvesk::Kestrova {

/// Plays a script, one command a line (docs/playtest.md), and watches the game for faults meanwhile.
class Script : public Object {
 public:
  using Command = std::function<void(Arguments&)>;

  /// What the commands print goes to `output`.
  Script(Driver& driver, std::ostream& output);

  /// A command reads all of its words, ending with `Arguments::ExpectEnd`, before it acts, so that a line with a word
  /// too many is refused with nothing done.
  void AddCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }
  /// Nothing when every line held; otherwise the line, the reason and the visible texts.
  std::optional<std::string> Run(std::istream& lines);

  /// Lets errors in the log pass, except for missing assets.
  bool allowErrors = false;
  /// Told the number of each line, from 1, as it begins.
  std::function<void(std::size_t line)> onLine;
  /// Told of each input that a monkey gives within its line, as it begins (Monkey::onInput).
  std::function<void(std::string_view input)> onInput;

 private:
  using Target = std::function<std::optional<Vector2>()>;

  void AddLoops();
  /// Of the loop on the line that runs: how many times its lines have begun, 0 as it is reached.
  int Rounds() const;
  void EnterLoop(bool goesOn);
  void AddWaits();
  void AddTouches();
  void AddKeys();
  void AddOutsideWorld();
  void AddReports();
  void AddMemoryChecks();

  static Target ReadTarget(Arguments& arguments);
  static Vector2 Locate(Arguments& arguments);
  /// The last argument may be the limit in seconds.
  void Await(const std::function<bool()>& condition, Arguments& arguments);
  void RunLine(const std::string& line);
  void WatchFrame();
  void CheckLog();
  static void CheckTexts();

  Driver& _driver;
  std::ostream& _output;
  /// Before the script's own watch of each frame, which reads the screen, so that it times the game and the bot
  /// that plays in it, not the script.
  FrameMeter _meter{_driver};
  Monkey _monkey{_driver};
  std::map<std::string, Command> _commands;
  std::vector<std::string> _lines;
  /// The index of the line that runs next.
  std::size_t _next = 0;
  /// A `while` or `repeat` whose lines are running, and how many times they have begun.
  struct Loop {
    std::size_t line;
    int rounds;
  };
  /// The innermost last.
  std::vector<Loop> _loops;
  std::optional<MemoryUse> _memoryMark;
};

}  // namespace Torvesk::Kestrova
