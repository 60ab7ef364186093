#include "tools/driver/write_watch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "core/saves/save_step.h"
#include "engine/data/data_folder.h"
#include "engine/scene/random.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporary = ".tmp";

std::string JournalName() { return std::string(SaveStep::kJournalName) + std::string(kTemporary); }

void CopyFolder(const std::string& from, const std::string& to) {
  fs::create_directories(fs::path(to).parent_path());
  fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

WriteWatch::WriteWatch(std::string out, bool refuse, std::set<std::size_t> waiting)
    : _out(std::move(out)), _refuse(refuse), _waiting(std::move(waiting)) {
  fs::create_directories(_out);
  _record.open(JoinPath(_out, "writes"));
  if (!_record) throw DriverError("cannot write " + JoinPath(_out, "writes"));
}

void WriteWatch::Watch(DriverOptions& options) {
  options.start = [this, start = std::move(options.start)] {
    _files = World::Current().host.files;
    _folder = DataFolder::Path();
    DataFolder::Redirect(this);
    _worldStarted = true;
    start();
  };
}

void WriteWatch::Follow(Script& script, Driver& driver) {
  _driver = &driver;
  script.onLine = [this](std::size_t line) { BeginLine(line); };
  script.onInput = [this](std::string_view input) { BeginInput(input); };
  // The world's own count starts again at each restart; the sweep reads frames as moments of the whole run.
  driver.beforeFrame.Subscribe([this] { ++_frame; });
  driver.afterFrame.Subscribe([this] { AfterFrame(); });
}

void WriteWatch::AfterFrame() {
  // Where the frame wrote and no step is open, a copy of the run quits, and so saves what the game holds: the sweep
  // tells by it whether a kill from here to the next write leaves the game as it was at this moment.
  if (_refusal != Refusal::None || _action == 0 || _writes == 0 || _lastWriteFrame != _frame ||
      !SaveStep::Open().empty())
    return;
  const std::string rest = JoinPath(JoinPath(JoinPath(_out, "rest"), ActionName()), std::to_string(_writes));
  if (!Fork(rest, Refusal::Quit)) return;
  _driver->Restart();
  CloseAction();
}

void WriteWatch::BeginAction(std::size_t line) {
  CloseAction();
  ++_action;
  _line = line;
  _writes = 0;
  _changed.clear();
  _stepped = false;
  _heldTaken = false;
}

void WriteWatch::BeginLine(std::size_t line) {
  _inputs = 0;
  // What the game writes while a line only waits still answers the input before it, once that input has taken a
  // step: a claim that pays a frame after its tap. A world started again begins afresh.
  const bool afresh = std::exchange(_worldStarted, false);
  Begin(line, "line -", 0, line > 0 && _action > 0 && _stepped && !afresh && _waiting.contains(line));
}

void WriteWatch::BeginInput(std::string_view input) {
  std::string word(input);
  std::ranges::replace(word, ' ', '+');
  Begin(_line, fmt::format("input {}", word), ++_inputs);
}

void WriteWatch::Begin(std::size_t line, std::string_view told, int input, bool goesOn) {
  // A copy that refused a write plays its action on to its end, and neither tells nor forks anything on the way.
  if (goesOn && _refusal != Refusal::None) return;
  // A copy of the run quits after the line of an action that wrote a step's files, to tell what it left only in
  // memory: the sweep compares it with the action's end.
  const bool stepped = _stepped && _changed.size() > 1 && _action > 0 && _driver && !std::exchange(_heldTaken, true);
  const std::string held = JoinPath(JoinPath(_out, "held"), ActionName());
  if (!goesOn) BeginAction(line);
  if (stepped && Fork(held, Refusal::Quit)) {
    _driver->Restart();
    CloseAction();
  }
  _record << _action << ' ' << line << ' ' << input << ' ' << told << " - " << _frame << '\n';
  const std::string_view open = SaveStep::Open();
  if (open.empty() || line == 0 || !_driver) return;
  _record << _action << ' ' << line << ' ' << ++_quits << " open - " << open << ' ' << _frame << '\n';
  const std::string folder = JoinPath(JoinPath(_out, "quit"), std::to_string(_quits));
  if (Fork(folder, Refusal::Quit)) {
    CopyFolder(folder, folder + "-before");
    _driver->Restart();
    CloseAction();
  }
  for (std::size_t other = 0; other < kOtherQuits.size(); ++other) {
    if (Fork(other == 0 ? folder + "-drawn" : fmt::format("{}-drawn-{}", folder, other + 1), Refusal::Quit)) {
      Random::Seed(kOtherQuits[other].seed);
      _driver->ShiftClock(kOtherQuits[other].later);
      _driver->Restart();
      CloseAction();
    }
  }
}

void WriteWatch::End() {
  // What the quit after the last line saves is an action of its own, over when the watch goes.
  BeginLine(0);
}

WriteWatch::~WriteWatch() { CloseAction(); }

std::string WriteWatch::ActionName() const { return std::to_string(_action); }

void WriteWatch::CloseAction() {
  if (_refusal != Refusal::None) {
    // The refused copy of the run has played its action on: it stops as a kill would, and says that it got here.
    std::ofstream(_ownFolder + ".done") << "done\n";
    std::_Exit(EXIT_SUCCESS);
  }
  _record.flush();
  if (_action == 0 || _writes == 0) return;
  const std::string kills = JoinPath(JoinPath(_out, "kill"), ActionName());
  const std::string refusals = JoinPath(JoinPath(_out, "refuse"), ActionName());
  if (_changed.size() > 1) return CopyFolder(_folder, JoinPath(kills, "end"));
  std::error_code ignored;
  fs::remove_all(kills, ignored);
  fs::remove_all(refusals, ignored);
  fs::remove_all(JoinPath(JoinPath(_out, "rest"), ActionName()), ignored);
}

void WriteWatch::Count(const std::string& path, std::string_view kind) {
  std::string name = path.starts_with(_folder + "/") ? path.substr(_folder.size() + 1) : path;
  if (name.ends_with(kTemporary)) name.resize(name.size() - kTemporary.size());
  if (_writes > 0 && _frame - _lastWriteFrame > kPause) BeginAction(_line);
  _lastWriteFrame = _frame;
  ++_writes;
  if (std::ranges::find(_changed, name) == _changed.end()) _changed.push_back(name);
  const std::string_view step = SaveStep::Finishing();
  _stepped |= !step.empty();
  _record << _action << ' ' << _line << ' ' << _writes << ' ' << kind << ' ' << name << ' '
          << (step.empty() ? std::string_view("-") : step) << ' ' << _frame << '\n';
  if (_action > 0)
    CopyFolder(_folder, JoinPath(JoinPath(JoinPath(_out, "kill"), ActionName()), std::to_string(_writes)));
}

void WriteWatch::Refuse(Refusal refusal) {
  const std::string folder = JoinPath(JoinPath(JoinPath(_out, "refuse"), ActionName()),
                                      fmt::format("{}-{}", _writes, refusal == Refusal::One ? "one" : "rest"));
  if (Fork(folder, refusal)) _refusing = true;
}

bool WriteWatch::Fork(const std::string& folder, Refusal refusal) {
  // Nothing that waits in a buffer may be written twice, once by each.
  _record.flush();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw DriverError("cannot fork a refused run");
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    CopyFolder(Place(_folder), folder);
    _ownFolder = folder;
    _refusal = refusal;
    // In a long line the action is over once a pause passes without a write.
    _lastWriteFrame = _frame;
    const int forked = _frame;
    if (_driver)
      _driver->afterFrame.Subscribe([this, forked] {
        // A write refused alone in the game's own play is judged as its frame leaves the folder, too: what the game
        // saves later, of other things that happen, is no part of it.
        if (_refusal == Refusal::One && _frame == forked) CopyFolder(_ownFolder, _ownFolder + "-frame");
        if (_frame - _lastWriteFrame > kPause) CloseAction();
      });
    return true;
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return false;
}

std::string WriteWatch::Place(const std::string& path) const {
  if (_ownFolder.empty()) return path;
  if (path == _folder) return _ownFolder;
  return path.starts_with(_folder + "/") ? _ownFolder + path.substr(_folder.size()) : path;
}

bool WriteWatch::Exists(const std::string& path) { return _files->Exists(Place(path)); }

FileError WriteWatch::Read(const std::string& path, std::string& contents) {
  return _files->Read(Place(path), contents);
}

std::vector<std::string> WriteWatch::List(const std::string& folder) { return _files->List(Place(folder)); }

FileError WriteWatch::Remove(const std::string& path) {
  const std::string place = Place(path);
  if (_refusal == Refusal::None && _files->Exists(place)) Count(path, "remove");
  return _files->Remove(place);
}

FileError WriteWatch::WriteAndSync(const std::string& path, std::string_view contents) {
  if (_refusal == Refusal::None) {
    Count(path, "write");
    if (_refuse && _action > 0) Refuse(Refusal::One);
    if (_refusal == Refusal::One) _journalRefused = path.ends_with(JournalName());
    if (_refuse && _action > 0 && _refusal == Refusal::None) Refuse(Refusal::Rest);
  } else if (_refusal == Refusal::One && _journalRefused && !_refusing) {
    // Without its journal the step's files go one by one: a disk that fills up on the way refuses one of them and
    // every one after it, in a copy of this copy.
    const std::string folder = fmt::format("{}-then-{}", _ownFolder, ++_writesAfterJournal);
    if (Fork(folder, Refusal::Rest)) _journalRefused = false;
  }
  if (_refusal != Refusal::None) _lastWriteFrame = _frame;
  if (_refusal == Refusal::Rest || std::exchange(_refusing, false)) return FileError::Io;
  _held[path] = std::string(contents);
  return FileError::None;
}

/// The bytes were held until their file's rename, which writes them, under a temporary name and renamed, in place.
FileError WriteWatch::Rename(const std::string& from, const std::string& to) {
  const auto found = _held.find(from);
  if (found == _held.end()) return FileError::NotFound;
  const std::string contents = std::move(found->second);
  _held.erase(found);
  return _files->Write(Place(to), contents);
}

}  // namespace Torvesk::Kestrova
