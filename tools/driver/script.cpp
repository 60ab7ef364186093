/*
 * Runs a script of text lines against the driven game, a line at a time, until one fails or the
 * lines run out. The constructor fills a table of commands by name; `Run` stores the lines and
 * `RunLine` looks up the first word and hands the rest to that command's handler. `_next` is the
 * index of the line to run next, and is already past the current line while a handler runs, so
 * loops work by setting it. Whatever goes wrong is thrown as `DriverError`, which `Run` turns into
 * a report. Besides the handlers' own checks, the game's log and visible texts are checked after a
 * command and while frames pass.
 */
#include "tools/driver/script.h"

#include <istream>
#include <ostream>
#include <ranges>

#include "core/text/loc.h"
#include "engine/data/text.h"
#include "engine/input/input.h"
#include "scenes/kit/motion.h"
#include "tools/driver/list_check.h"
#include "tools/driver/map_check.h"
#include "tools/driver/screen_reader.h"
#include "tools/driver/state_report.h"

namespace Torvesk::Kestrova {
namespace {

// How long `until`, `gone` and `until-state` wait when their line gives no time of its own.
constexpr float kUsualLimit = 30;  // seconds
/// Longer than any window takes to ease in.
constexpr float kSettleLimit = 1;  // seconds
/// The longest that `fits` waits for a map to come to rest before it judges one.
constexpr float kRestLimit = 5;  // seconds
/// Reading the screen costs more than a frame of the game does.
constexpr int kFramesBetweenReadings = 15;

// Told by how the message ends, so a log message that puts anything after the reason no longer
// counts as a missing asset.
bool IsMissingAsset(const std::string& error) {
  return error.ends_with(Explain(FileError::NotFound)) || error.ends_with(Explain(FileError::FolderNotFound));
}

/// The first word of a line, if it has one.
std::string CommandOf(const std::string& line) {
  const Arguments arguments(line);
  return arguments.IsEmpty() ? std::string() : std::string(arguments.Peek());
}

/// Refuses a key that no report of `state` ever holds.
void RequireStateKey(std::string_view key) {
  // Without this a misspelt key would look like one that the state does not have yet, and a wait
  // for it would run to its limit.
  const std::span<const std::string_view> keys = StateReport::Keys();
  if (std::ranges::find(keys, key) != keys.end()) return;
  throw DriverError(fmt::format("the state has no key \"{}\"; it has {}", key, fmt::join(keys, ", ")));
}

/// Each `{KEY}` of a path, as the state has that key now; nothing while it has not.
std::optional<std::string> FilledFromState(const std::string& path) {
  // With `shown` at 3, "/node_{shown}" becomes "/node_3": the text before the brace is copied,
  // then the value, and the search goes on behind the closing brace.
  std::string filled;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t open = path.find('{', at);
    const std::size_t close = open == path.npos ? path.npos : path.find('}', open);
    // No further key: the rest is taken as it stands. An unclosed brace would end here too, but
    // `ReadTarget` has refused it before.
    if (close == path.npos) return filled + path.substr(at);
    const std::string key = path.substr(open + 1, close - open - 1);
    const std::optional<std::string> value = StateReport::Read(key).Find(key);
    if (!value) return std::nullopt;
    filled += path.substr(at, open - at) + *value;
    at = close + 1;
  }
  return filled;
}

// A script gives points as shares of the screen, so that its lines fit any size: 0.5 and 0.5 on
// 1080 by 1920 pixels is the point (540, 960).
Vector2 ReadPoint(Arguments& arguments) { return arguments.Point() * Screen::Size(); }

/// A script's fingers are numbered from 0; the driver's own taps use another.
constexpr int kFingers = 10;
int ReadFinger(Arguments& arguments) { return static_cast<int>(arguments.Integer(0, kFingers - 1)); }

}  // namespace

// The handlers and the subscription keep `this`, so the script has to stay where it was built for
// as long as they can be called.
Script::Script(Driver& driver, std::ostream& output) : _driver(driver), _output(output) {
  AddLoops();
  AddWaits();
  AddTouches();
  AddKeys();
  AddOutsideWorld();
  AddReports();
  AddMemoryChecks();
  // Looks at `onInput` when an input comes, not now, so it may be set after construction or left
  // empty.
  _monkey.onInput = [this](std::string_view input) {
    if (onInput) onInput(input);
  };
  driver.afterFrame.Subscribe(this, &Script::WatchFrame);
}

// How many rounds the loop headed by the current line has begun, or 0 if it is being entered anew.
// Looking at the innermost loop is enough, since inner loops are popped before the outer one's
// `end` is reached.
int Script::Rounds() const {
  const std::size_t line = _next - 1;
  return !_loops.empty() && _loops.back().line == line ? _loops.back().rounds : 0;
}

// Runs at a loop's head, on entry and again after each round, because `end` jumps back to the
// head. `repeat 2` sees 0 rounds and pushes the loop with 1, then sees 1 and counts 2, then sees
// 2, pops the loop and goes on behind its `end`.
void Script::EnterLoop(bool goesOn) {
  const std::size_t line = _next - 1;
  const bool again = !_loops.empty() && _loops.back().line == line;
  // The loop's own `end`, past those of the loops that it holds.
  std::size_t end = line + 1;
  // Depth counts the loops still open: for the lines `repeat`, `end`, `end` in the body it goes 2,
  // 1, 0, so the last one is this loop's own. A missing `end` is thus reported before the first
  // round.
  for (int depth = 1; end < _lines.size(); ++end) {
    const std::string command = CommandOf(_lines[end]);
    depth += command == "while" || command == "repeat" ? 1 : command == "end" ? -1 : 0;
    if (depth == 0) break;
  }
  if (end == _lines.size()) throw DriverError("the loop has no end");
  if (goesOn && again) {
    ++_loops.back().rounds;
  } else if (goesOn) {
    _loops.push_back({line, 1});
  } else {
    if (again) _loops.pop_back();
    _next = end + 1;
  }
}

void Script::AddLoops() {
  AddCommand("while", [this](Arguments& a) {
    const Target target = ReadTarget(a);
    a.ExpectEnd();
    EnterLoop(target().has_value());
  });
  AddCommand("repeat", [this](Arguments& a) {
    const std::int64_t rounds = a.Integer(0, INT32_MAX);
    a.ExpectEnd();
    EnterLoop(Rounds() < rounds);
  });
  AddCommand("end", [this](Arguments& a) {
    a.ExpectEnd();
    if (_loops.empty()) throw DriverError("there is no loop to end");
    // Back to the head itself, not the line after it, so that the head judges anew whether another
    // round follows.
    _next = _loops.back().line;
  });
}

void Script::AddWaits() {
  AddCommand("wait", [this](Arguments& a) {
    const float seconds = a.Seconds();
    a.ExpectEnd();
    _driver.RunFor(seconds);
  });
  // The target's words are taken while the condition is being built, before `Await` reads what is
  // left as the time limit.
  AddCommand("until", [this](Arguments& a) { Await([target = ReadTarget(a)] { return target().has_value(); }, a); });
  AddCommand("gone", [this](Arguments& a) { Await([target = ReadTarget(a)] { return !target(); }, a); });
  AddCommand("until-state", [this](Arguments& a) {
    const std::string key = a.Word(), value = a.Word();
    RequireStateKey(key);
    // A key that the state does not have now equals no value, so the wait goes on. Capturing by
    // reference is fine because `Await` is done with the condition when it returns.
    Await([&] { return StateReport::Read(key).Find(key) == value; }, a);
  });
}

void Script::AddTouches() {
  AddCommand("tap", [this](Arguments& a) {
    // A player taps what he sees once it has settled, so a target named where a tap has just opened a window waits
    // for its easing; a point is tapped at once, as a careless second tap is.
    const bool named = std::string_view("\"@/").find(a.Peek().front()) != std::string_view::npos;
    const Target target = ReadTarget(a);
    a.ExpectEnd();
    // A target out of sight ends the wait at once, and one still held back after the limit is
    // tapped all the same.
    if (named) _driver.RunUntil([&] { return !target() || !Kit::HoldsSecondTapAt(*target()); }, kSettleLimit);
    // Looked up again, because the node may have moved or gone during the frames just run.
    const std::optional<Vector2> point = target();
    if (!point) throw DriverError("the target is not visible");
    _driver.Tap(*point);
  });
  AddCommand("drag", [this](Arguments& a) {
    const Vector2 from = ReadPoint(a), to = ReadPoint(a);
    const float seconds = a.Seconds();
    a.ExpectEnd();
    _driver.Drag(from, to, seconds);
  });
  AddCommand("down", [this](Arguments& a) {
    const int finger = ReadFinger(a);
    // Unlike `tap`, this does not wait for a window to settle: the finger goes down where the
    // target is now.
    const Vector2 point = Locate(a);
    a.ExpectEnd();
    _driver.FingerDown(finger, point);
  });
  AddCommand("move", [this](Arguments& a) {
    const int finger = ReadFinger(a);
    const Vector2 point = ReadPoint(a);
    a.ExpectEnd();
    _driver.FingerMove(finger, point);
  });
  AddCommand("up", [this](Arguments& a) {
    const int finger = ReadFinger(a);
    a.ExpectEnd();
    _driver.FingerUp(finger);
  });
  AddCommand("monkey", [this](Arguments& a) {
    const float seconds = a.Seconds();
    if (a.IsEmpty()) return _monkey.Play(seconds);
    a.OneOf({"spare"});
    // All the paths are read and checked before the monkey starts, and `spare` needs at least one.
    std::vector<std::string> spare;
    do {
      spare.push_back(a.Word());
      if (!spare.back().starts_with('/')) throw DriverError("the monkey spares nodes: /path");
    } while (!a.IsEmpty());
    _monkey.Play(seconds, spare);
  });
}

void Script::AddKeys() {
  AddCommand("key", [this](Arguments& a) {
    const std::string key = a.Key();
    // The index of the word serves as the flag for `HoldKey`: "up" is 0, "down" is 1, so their
    // order matters. Below, `way` is tested for being given at all, which "up" passes too.
    const std::optional<int> way = a.IsEmpty() ? std::nullopt : std::optional(a.OneOf({"up", "down"}));
    a.ExpectEnd();
    way ? _driver.HoldKey(key, *way) : _driver.PressKey(key);
  });
  AddCommand("type", [this](Arguments& a) {
    const std::string text = a.Word();
    a.ExpectEnd();
    _driver.Type(text);
  });
  AddCommand("back", [this](Arguments& a) {
    a.ExpectEnd();
    _driver.PressKey(Keys::kBack);
  });
}

void Script::AddOutsideWorld() {
  AddCommand("clock", [this](Arguments& a) {
    const std::chrono::seconds shift = a.ClockShift(Time::Utc());
    a.ExpectEnd();
    _driver.ShiftClock(shift);
  });
  AddCommand("focus", [this](Arguments& a) {
    // The index is the flag again: "lost" is 0, or false, and "gained" is 1, or true.
    const int way = a.OneOf({"lost", "gained"});
    a.ExpectEnd();
    _driver.SetFocus(way);
  });
  AddCommand("resize", [this](Arguments& a) {
    const Vector2 size = a.Size();
    a.ExpectEnd();
    _driver.Resize(size);
  });
  AddCommand("storm", [this](Arguments& a) {
    const float seconds = a.Seconds();
    a.ExpectEnd();
    _monkey.Storm(seconds);
  });
  AddCommand("restart", [this](Arguments& a) {
    a.ExpectEnd();
    _driver.Restart();
  });
  AddCommand("kill", [this](Arguments& a) {
    a.ExpectEnd();
    _driver.Kill();
  });
}

void Script::AddReports() {
  AddCommand("texts", [this](Arguments& a) {
    a.ExpectEnd();
    _output << ScreenReader::Describe() << std::flush;
  });
  AddCommand("fits", [this](Arguments& a) {
    a.ExpectEnd();
    // A map still moving after the limit is judged as it is.
    _driver.RunUntil([] { return !MapMoving(); }, kRestLimit);
    // All three lists are gathered before throwing, so that one failure names every misfit found.
    std::vector<std::string> misfits = ScreenReader::Misfits();
    for (std::string& misfit : MapMisfits()) misfits.push_back(std::move(misfit));
    for (std::string& misfit : ListMisfits()) misfits.push_back(std::move(misfit));
    if (!misfits.empty()) throw DriverError(Join(misfits, "\n"));
  });
  AddCommand("state", [this](Arguments& a) {
    a.ExpectEnd();
    _output << StateReport::Read().ToJson() << std::endl;
  });
  AddCommand("measure", [this](Arguments& a) {
    const float seconds = a.Seconds();
    a.ExpectEnd();
    _output << _meter.Measure(seconds) << std::endl;
  });
  AddCommand("draw", [this](Arguments& a) {
    a.ExpectEnd();
    if (_driver.Draws()) _driver.Screenshot();
  });
  AddCommand("shot", [this](Arguments& a) {
    const std::string path = a.Word();
    a.ExpectEnd();
    if (!_driver.Screenshot().SavePng(path)) throw DriverError("cannot write " + path);
  });
}

void Script::AddMemoryChecks() {
  const auto read = [this] {
    const MemoryUse use = MemoryUse::Read(_driver.Draws());
    _output << use.ToJson() << std::endl;
    return use;
  };
  // Copies `read` into the handler, since the local is gone by the time the command runs.
  AddCommand("memory", [=, this](Arguments& a) {
    a.ExpectEnd();
    _memoryMark = read();
  });
  AddCommand("flat", [=, this](Arguments& a) {
    const std::int64_t growthKiB = a.Integer(0, INT32_MAX);
    a.ExpectEnd();
    if (!_memoryMark) throw DriverError("no `memory` line has come before");
    const MemoryUse now = read();
    // Only the heap has an allowance: from a mark of 1000 KiB, `flat 64` passes at 1064 and fails
    // at 1065, while a single texture or buffer more fails. The mark stays as it was, so growth
    // adds up over several `flat` lines.
    if (now.heapKiB > _memoryMark->heapKiB + growthKiB || now.textures > _memoryMark->textures ||
        now.buffers > _memoryMark->buffers) {
      throw DriverError("memory has grown from " + _memoryMark->ToJson());
    }
  });
}

// Takes the target's words now but gives a function that searches the screen at each call, so that
// waits and loops can follow a changing screen. The first character chooses the kind. A plain
// point is worked out here once and counts as visible at all times.
Script::Target Script::ReadTarget(Arguments& arguments) {
  switch (arguments.Peek().front()) {
    case '"': return [text = arguments.Word()] { return ScreenReader::FindText(text); };
    case '@': {
      // @key, or @key=WORD,WORD to fill its placeholders.
      const std::string word = arguments.Word().substr(1);
      // Splits at the first `=`, so later ones belong to the filling words: `@key=a,b=c` fills {0}
      // with "a" and {1} with "b=c".
      const std::size_t equals = word.find('=');
      std::vector<std::string> fill;
      if (equals != word.npos) fill = Split(word.substr(equals + 1), ',');
      // Without an `=`, `equals` is `npos` and the key is the whole word.
      return [key = word.substr(0, equals), fill] { return ScreenReader::FindKey(key, fill); };
    }
    case '/': {
      // A path may name a node by what the state says, such as /node_{shown}.
      const std::string path = arguments.Word();
      // Braces and keys are checked on reading, so a faulty path fails at once instead of passing
      // for a node out of sight.
      for (std::size_t open = path.find('{'); open != path.npos; open = path.find('{', open + 1)) {
        const std::size_t close = path.find('}', open);
        if (close == path.npos) throw DriverError("a path's {KEY} has no }");
        RequireStateKey(std::string_view(path).substr(open + 1, close - open - 1));
      }
      return [path]() -> std::optional<Vector2> {
        // Filled anew at each look, so the path follows the state; while a key has no value, the
        // node counts as not visible.
        const std::optional<std::string> filled = FilledFromState(path);
        return filled ? ScreenReader::FindNode(*filled) : std::nullopt;
      };
    }
    default: return [point = ReadPoint(arguments)] { return point; };
  }
}

Vector2 Script::Locate(Arguments& arguments) {
  const std::optional<Vector2> point = ReadTarget(arguments)();
  if (!point) throw DriverError("the target is not visible");
  return *point;
}

// Whatever comes before the time limit must have been taken from `arguments` already.
void Script::Await(const std::function<bool()>& condition, Arguments& arguments) {
  const float limit = arguments.IsEmpty() ? kUsualLimit : arguments.Seconds();
  arguments.ExpectEnd();
  if (!_driver.RunUntil(condition, limit)) throw DriverError(fmt::format("still not so after {} s", limit));
}

std::optional<std::string> Script::Run(std::istream& lines) {
  _lines.clear();
  // A script that failed inside a loop leaves it open, and a later run must not take it for its
  // own.
  _loops.clear();
  for (std::string line; std::getline(lines, line);) _lines.push_back(line);
  for (_next = 0; _next < _lines.size();) {
    const std::string& line = _lines[_next];
    // Moved on before the line runs, because a loop command may set `_next` itself. The copy keeps
    // the line's number, counted from 1, for the report.
    const std::size_t number = ++_next;
    if (onLine) onLine(number);
    try {
      RunLine(line);
    } catch (const DriverError& error) {
      // The state and the screen are read here, right after the failure, so the report shows what
      // the game looked like then.
      return fmt::format("line {}: {}\n{}\n{}\n{}", number, line, error.what(), StateReport::Read().ToJson(),
                         ScreenReader::Describe());
    }
  }
  return std::nullopt;
}

void Script::RunLine(const std::string& line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return;
  const std::string name = arguments.Word();
  const auto command = _commands.find(name);
  if (command == _commands.end()) {
    throw DriverError(
        fmt::format("there is no such command; there are {}", fmt::join(std::views::keys(_commands), ", ")));
  }
  // Once the game has quit, a script can go on only by starting it again or killing it.
  if (World::Current().QuitRequested() && name != "restart" && name != "kill") throw DriverError("the game has quit");
  command->second(arguments);
  // Catches words that a handler has left over without checking for the end itself.
  arguments.ExpectEnd();
  // Catches what the command caused without a frame passing, or since the last reading of the
  // texts.
  CheckLog();
  CheckTexts();
}

void Script::WatchFrame() {
  CheckLog();
  if (Time::FrameCount() % kFramesBetweenReadings == 0) CheckTexts();
}

void Script::CheckLog() {
  // A warning tells of something outside the game, such as a damaged file: shown, but no fault of the game.
  for (const std::string& warning : _driver.TakeWarnings()) _output << "warning: " << warning << std::endl;
  std::vector<std::string> errors = _driver.TakeErrors();
  // `allowErrors` forgives all but missing files and folders, which still stop the script.
  if (allowErrors) std::erase_if(errors, std::not_fn(IsMissingAsset));
  if (!errors.empty()) throw DriverError("the game logged: " + Join(errors, "\nand: "));
}

void Script::CheckTexts() {
  for (const ScreenReader::Sighting& sighting : ScreenReader::Texts()) {
    // Compared in capitals, so the mark is also found in a text that is shown in another case, and
    // anywhere within it.
    if (ToUpper(sighting.text).find(ToUpper(Loc::kNotTranslated)) == std::string::npos) continue;
    throw DriverError(sighting.node->Path() + " is not translated");
  }
}

}  // namespace Torvesk::Kestrova
