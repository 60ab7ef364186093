#pragma once

#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/prelude.h"
#include "engine/data/file_system.h"
#include "tools/driver/driver.h"
#include "tools/driver/script.h"

namespace Torvesk::Kestrova {

/// Stands between the game and its data folder while a script plays, for the sweep of kills and refused writes
/// (scripts/kill_storm.py --sweep). It writes to `OUT/writes` one line for each write or removal that changes the
/// folder: "ACTION LINE N write|remove FILE STEP FRAME", where ACTION counts the actions (0 before the first line),
/// LINE is the script's line, N counts the action's writes from 1, STEP is the step whose files these are, or "-",
/// and FRAME is the frame that wrote, counted over the whole run, across restarts; one for each line as it begins,
/// "ACTION LINE 0 line - - FRAME"; and one for each input that a monkey gives, as it begins, "ACTION LINE N input WHAT
/// - FRAME", N counting the line's inputs from 1 and WHAT the monkey's word for it (Monkey::onInput) with '+' for each
/// space. An action is a line, or a monkey's input from its beginning to the next one's, or in a long line (a whole
/// match) each run of writes that follows a pause of `kPause` without any. After an action that has written a step's
/// files, a line that only waits (`waiting`) is no action of its own: what the game writes then still answers the
/// input before it, as a claim that pays a frame after its tap, so the action goes on through it; the first line of a
/// world started again begins one all the same.
///
/// Before each such write of an action it copies the folder to `OUT/kill/ACTION-N`: a kill at that write leaves the
/// folder so, since whatever was written before it is on the disk and nothing after. `OUT/kill/ACTION-end` is the
/// folder once the action is over. Only actions that change more than one file keep their copies.
///
/// With `refuse`, each write of an action is also refused in a copy of the run, forked there: once that write alone,
/// once it and every later write of the action, as a disk that fills up would. The copy plays on in a copy of the
/// folder, `OUT/refuse/ACTION-N-one` or `-rest`, until the action is over (its line ends, the monkey gives its next
/// input, or a pause passes without a write), and stops there as a kill would; a copy that refused one write alone
/// leaves its folder as that frame ended it beside, in `OUT/refuse/ACTION-N-one-frame`. A copy that refused a step's
/// journal forks a copy of its own at each later write, which refuses that write and every later one:
/// `OUT/refuse/ACTION-N-one-then-M`.
///
/// A line that begins while a step is open is told as "ACTION LINE N open - STEP FRAME", N counting such lines from 1
/// over the run, and a copy of the run, forked there, quits as a player may, in a copy of the folder, `OUT/quit/N`,
/// left beside it as it was before the quit (`OUT/quit/N-before`); two more copies quit there, each at another moment
/// and with other draws, into `OUT/quit/N-drawn` and `OUT/quit/N-drawn-2`: where the three differ is what the step's
/// end draws as it happens (two draws alone may fall alike by chance in a record, as a ladder's last opponent). A copy
/// after the line of each action that wrote a step's files quits too, into `OUT/held/ACTION`: what it saves that the
/// action did not, a kill after the action loses. After each frame that wrote while no step is open, a copy quits into
/// `OUT/rest/ACTION/N`, N the writes so far: it saves what the game held then, which tells whether a later save of the
/// action only wrote a change that was already made.
class WriteWatch final : public FileSystem {
 public:
  static constexpr int kPause = 3 * Driver::kFramesPerSecond;
  /// How much later, and from which seed, each other copy of a quit ends the open step.
  struct OtherQuit {
    std::chrono::milliseconds later;
    std::uint64_t seed;
  };
  static constexpr std::array kOtherQuits = {OtherQuit{std::chrono::milliseconds(7000), 0x5eed0dd5},
                                             OtherQuit{std::chrono::milliseconds(13000), 0x0dd5eed5}};

  /// `waiting`: the script's lines that give no input.
  WriteWatch(std::string out, bool refuse, std::set<std::size_t> waiting = {});
  ~WriteWatch() override;
  WriteWatch(const WriteWatch&) = delete;
  WriteWatch& operator=(const WriteWatch&) = delete;

  /// Sends the data folder of each world that `options` starts through the watch, and tells it each line of
  /// `script` as it begins.
  void Watch(DriverOptions& options);
  void Follow(Script& script, Driver& driver);
  /// Line `line` of the script begins: the action before it is over.
  void BeginLine(std::size_t line);
  /// A monkey gives an input within the line: an action of its own begins, as with a line.
  void BeginInput(std::string_view input);
  /// The script is over, as it ended. What the program writes from here on, as it quits, is an action of its own, of
  /// line 0. The watch must outlive the driver.
  void End();

  bool Exists(const std::string& path) override;
  FileError Read(const std::string& path, std::string& contents) override;
  std::vector<std::string> List(const std::string& folder) override;
  FileError Remove(const std::string& path) override;

 protected:
  FileError WriteAndSync(const std::string& path, std::string_view contents) override;
  FileError Rename(const std::string& from, const std::string& to) override;

 private:
  /// How a forked copy of the run differs: a write refused, those from it on, or a quit.
  enum class Refusal { None, One, Rest, Quit };

  /// Counts a write or removal of `path`, which is about to change the folder, and copies the folder as it stands.
  void Count(const std::string& path, std::string_view kind);
  void CloseAction();
  void BeginAction(std::size_t line);
  /// A line or an input begins, told as "INPUT `told`" in its record; unless it `goesOn`, an action begins with it.
  void Begin(std::size_t line, std::string_view told, int input = 0, bool goesOn = false);
  void AfterFrame();
  /// In the parent: runs this write's action on, refused, in a forked copy of the program, and waits for it.
  void Refuse(Refusal refusal);
  /// Forks a copy of the run into its own copy of the folder, `folder`; answers whether this is the copy.
  bool Fork(const std::string& folder, Refusal refusal);
  /// Where `path` lies for this copy of the run: in its own folder, once forked.
  std::string Place(const std::string& path) const;
  std::string ActionName() const;

  FileSystem* _files = nullptr;
  std::string _folder;
  std::string _out;
  bool _refuse;
  std::set<std::size_t> _waiting;
  /// A world has started since the last line began.
  bool _worldStarted = false;
  /// The lines so far that began while a step was open.
  int _quits = 0;
  std::ofstream _record;
  Driver* _driver = nullptr;
  int _action = 0;
  std::size_t _line = 0;
  /// The monkey's inputs so far within the line.
  int _inputs = 0;
  int _writes = 0;
  /// The frames that the driver has begun since the watch followed it.
  int _frame = 0;
  int _lastWriteFrame = 0;
  /// Whether the action has written a step's files, and whether a copy has quit after its line.
  bool _stepped = false;
  bool _heldTaken = false;
  /// The files that the action has changed.
  std::vector<std::string> _changed;
  /// In a forked copy: how it refuses, and its folder.
  Refusal _refusal = Refusal::None;
  /// The write at which the copy was forked, which it refuses first.
  bool _refusing = false;
  /// The copy refused a step's journal, and counts the writes after it.
  bool _journalRefused = false;
  int _writesAfterJournal = 0;
  std::string _ownFolder;
  /// What was written under a temporary name, until its rename.
  std::map<std::string, std::string> _held;
};

}  // namespace Torvesk::Kestrova
