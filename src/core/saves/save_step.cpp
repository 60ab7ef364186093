#include "core/saves/save_step.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "core/saves/progress_file.h"
#include "core/util/utils.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::string_view kJournalHeader = "kestrova step 1\n";
constexpr std::string_view kJournalEnd = "end ";

/// A file of the data folder as the step leaves it: its new contents, or none when the step removes it.
struct HeldFile {
  std::string name;
  std::optional<std::string> contents;
};

/// The data folder's files with the step's writes and removals held in memory, in the order of their first change.
class HeldFiles final : public FileSystem {
 public:
  explicit HeldFiles(FileSystem& files) : _files(files) {}

  bool Exists(const std::string& path) override {
    const HeldFile* held = Find(path);
    return held ? held->contents.has_value() : _files.Exists(path);
  }

  FileError Read(const std::string& path, std::string& contents) override {
    const HeldFile* held = Find(path);
    if (!held) return _files.Read(path, contents);
    if (!held->contents) return FileError::NotFound;
    contents = *held->contents;
    return FileError::None;
  }

  std::vector<std::string> List(const std::string& folder) override {
    std::vector<std::string> names = _files.List(folder);
    for (const HeldFile& held : _changes) {
      if (JoinPath(folder, NameOf(held.name)) != held.name) continue;
      const auto found = std::find(names.begin(), names.end(), NameOf(held.name));
      if (held.contents && found == names.end()) names.emplace_back(NameOf(held.name));
      if (!held.contents && found != names.end()) names.erase(found);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  FileError Remove(const std::string& path) override {
    if (!Exists(path)) return FileError::NotFound;
    Put(path, std::nullopt);
    return FileError::None;
  }

  const std::vector<HeldFile>& Changes() const { return _changes; }

 protected:
  FileError WriteAndSync(const std::string& path, std::string_view contents) override {
    Put(path, std::string(contents));
    return FileError::None;
  }

  /// Only ever from a temporary name that the step wrote, which then never reaches the disk.
  FileError Rename(const std::string& from, const std::string& to) override {
    const auto found = std::find_if(_changes.begin(), _changes.end(),
                                    [&](const HeldFile& held) { return held.name == from && held.contents; });
    if (found == _changes.end()) return FileError::NotFound;
    std::string contents = std::move(*found->contents);
    if (_files.Exists(from)) {
      found->contents.reset();
    } else {
      _changes.erase(found);
    }
    Put(to, std::move(contents));
    return FileError::None;
  }

 private:
  static std::string_view NameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
  }

  HeldFile* Find(const std::string& path) {
    const auto found =
        std::find_if(_changes.begin(), _changes.end(), [&](const HeldFile& held) { return held.name == path; });
    return found == _changes.end() ? nullptr : &*found;
  }

  void Put(const std::string& path, std::optional<std::string> contents) {
    if (HeldFile* held = Find(path)) {
      held->contents = std::move(contents);
    } else {
      _changes.push_back({path, std::move(contents)});
    }
  }

  FileSystem& _files;
  std::vector<HeldFile> _changes;
};

struct OpenStep {
  int depth = 0;
  /// The outermost step's, from its opening until its files are written.
  const SaveStepKind* kind = nullptr;
  std::optional<HeldFiles> held;
  FileSystem* previous = nullptr;
};

std::string JournalPath() { return DataFolder::PathOf(SaveStep::kJournalName); }

/// A name that stays in the data folder: a journal from elsewhere must not write outside it.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos && name != SaveStep::kJournalName;
}

/// "write NAME-BYTES CONTENTS-BYTES\nNAMECONTENTS\n" or "remove NAME-BYTES\nNAME\n" for each file, then the digest of
/// all that comes before it. Names are those within the data folder.
std::string Encode(const std::vector<HeldFile>& files) {
  std::string journal(kJournalHeader);
  for (const HeldFile& file : files) {
    journal += file.contents ? fmt::format("write {} {}\n", file.name.size(), file.contents->size())
                             : fmt::format("remove {}\n", file.name.size());
    journal.append(file.name).append(file.contents.value_or("")).append("\n");
  }
  const std::string digest = Utils::Md5Sum(journal);
  return journal.append(kJournalEnd).append(digest).append("\n");
}

/// The journal's files, or nothing when it is torn or damaged.
std::optional<std::vector<HeldFile>> Decode(std::string_view journal) {
  const std::size_t end = journal.rfind(kJournalEnd);
  if (!journal.starts_with(kJournalHeader) || end == std::string_view::npos ||
      journal.substr(end) != fmt::format("{}{}\n", kJournalEnd, Utils::Md5Sum(journal.substr(0, end))))
    return std::nullopt;
  std::vector<HeldFile> files;
  std::string_view rest = journal.substr(kJournalHeader.size(), end - kJournalHeader.size());
  while (!rest.empty()) {
    const std::size_t lineEnd = rest.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string line(rest.substr(0, lineEnd));
    rest.remove_prefix(lineEnd + 1);
    std::size_t nameBytes = 0, contentBytes = 0;
    char kind[8] = {};
    const int fields = std::sscanf(line.c_str(), "%7s %zu %zu", kind, &nameBytes, &contentBytes);
    const bool writes = std::string_view(kind) == "write" && fields == 3;
    if (!writes && (std::string_view(kind) != "remove" || fields != 2)) return std::nullopt;
    if (!writes) contentBytes = 0;
    if (nameBytes > rest.size() || contentBytes > rest.size() - nameBytes ||
        rest.size() - nameBytes - contentBytes < 1 || rest[nameBytes + contentBytes] != '\n')
      return std::nullopt;
    HeldFile file{std::string(rest.substr(0, nameBytes)), std::nullopt};
    if (writes) file.contents = std::string(rest.substr(nameBytes, contentBytes));
    if (!IsPlainName(file.name)) return std::nullopt;
    files.push_back(std::move(file));
    rest.remove_prefix(nameBytes + contentBytes + 1);
  }
  return files;
}

/// Puts each file in its place through `files`; false when one could not be.
bool Apply(FileSystem& files, const std::vector<HeldFile>& held) {
  bool whole = true;
  for (const HeldFile& file : held) {
    const std::string path = DataFolder::PathOf(file.name);
    const FileError error = file.contents ? files.Write(path, *file.contents) : files.Remove(path);
    if (error == FileError::None || (!file.contents && error == FileError::NotFound)) continue;
    Log::Warning("{} could not be written: {}", path, Explain(error));
    Core::SaveResponseEvent().Raise(path, static_cast<int>(Core::SaveResponse::ExIO));
    whole = false;
  }
  return whole;
}

/// The name within the data folder of a file that the journal may carry; none for a file elsewhere.
std::optional<std::string> NameInFolder(const std::string& path) {
  const std::string folder = JoinPath(DataFolder::Path(), "");
  if (!path.starts_with(folder)) return std::nullopt;
  std::string name = path.substr(folder.size());
  return IsPlainName(name) ? std::optional(std::move(name)) : std::nullopt;
}

/// The files of steps that are not all in place yet, between the data folder and whoever writes to it.
///
/// Once their journal is on disk the steps are taken: the next start finishes them, and every later write of the
/// data folder first tries to put them in place. A later write of one of them takes its place, in the journal too, so
/// that an older copy never comes back over it.
///
/// While the journal could not be written (a full disk, a folder that refuses it), nothing of them is on disk and
/// they are unsaved: every later write of the data folder joins them, so that no file lands before the rest, and each
/// write tries the whole again.
class PendingFiles final : public FileSystem {
 public:
  explicit PendingFiles(FileSystem& files) : _files(files) {}

  /// Newer files of a later step take the place of the ones they replace; the journal on disk no longer holds them.
  void Add(const std::vector<HeldFile>& files) {
    for (const HeldFile& file : files) {
      std::erase_if(_pending, [&](const HeldFile& older) { return older.name == file.name; });
      _pending.push_back(file);
    }
    _journalled = false;
  }
  /// Files that a journal on disk already holds, as a start finds them.
  void AddJournalled(const std::vector<HeldFile>& files) {
    Add(files);
    _journalled = true;
  }
  bool Unsaved() const { return !_pending.empty() && !_journalled; }

  /// Writes the journal, unless it holds them already, then puts each file in place and removes the journal. Answers
  /// why the journal could not be written; once it is, the steps are taken, whatever is still to put in place.
  FileError Commit() {
    if (_pending.empty()) return FileError::None;
    if (!_journalled) {
      if (const FileError error = WriteJournal(); error != FileError::None) return error;
      _journalled = true;
    }
    (void)Flush();
    return FileError::None;
  }

  bool Exists(const std::string& path) override {
    const HeldFile* file = Find(path);
    return file ? file->contents.has_value() : _files.Exists(path);
  }
  FileError Read(const std::string& path, std::string& contents) override {
    const HeldFile* file = Find(path);
    if (!file) return _files.Read(path, contents);
    if (!file->contents) return FileError::NotFound;
    contents = *file->contents;
    return FileError::None;
  }
  std::vector<std::string> List(const std::string& folder) override { return _files.List(folder); }
  FileError Remove(const std::string& path) override {
    if (const std::optional<std::string> name = NameInFolder(path); name && Unsaved()) {
      if (!Exists(path)) return FileError::NotFound;
      return Join({*name, std::nullopt});
    }
    Supersede(path);
    return _files.Remove(path);
  }
  FileError LastWriteFailure() const override { return _files.LastWriteFailure(); }

 protected:
  /// Only ever a temporary name of `Write`, which the rename below puts in place.
  FileError WriteAndSync(const std::string& path, std::string_view contents) override {
    _written[path] = std::string(contents);
    return FileError::None;
  }
  FileError Rename(const std::string& from, const std::string& to) override {
    const auto found = _written.find(from);
    if (found == _written.end()) return FileError::NotFound;
    std::string contents = std::move(found->second);
    _written.erase(found);
    if (const std::optional<std::string> name = NameInFolder(to); name && Unsaved())
      return Join({*name, std::move(contents)});
    Supersede(to);
    return _files.Write(to, contents);
  }

 private:
  FileError WriteJournal() {
    const FileError error =
        _pending.empty() ? _files.Remove(JournalPath()) : _files.Write(JournalPath(), Encode(_pending));
    if (error != FileError::None && error != FileError::NotFound)
      Log::Warning("{} could not be written: {}", JournalPath(), Explain(error));
    return error;
  }
  /// Puts the pending files in place and removes the journal, if it can. Answers whether none is left.
  bool Flush() {
    if (_pending.empty()) return true;
    if (!Apply(_files, _pending)) return false;
    const FileError removal = _files.Remove(JournalPath());
    // A journal left behind would bring these copies back over newer ones: it goes at the next write.
    if (removal != FileError::None && removal != FileError::NotFound) return false;
    _pending.clear();
    _journalled = false;
    return true;
  }
  FileError Join(HeldFile file) {
    Add({std::move(file)});
    return Commit();
  }
  HeldFile* Find(const std::string& path) {
    const auto found = std::find_if(_pending.begin(), _pending.end(),
                                    [&](const HeldFile& file) { return DataFolder::PathOf(file.name) == path; });
    return found == _pending.end() ? nullptr : &*found;
  }
  /// Before `path` is written: the pending files go first, and when they cannot, the journal keeps them without it.
  void Supersede(const std::string& path) {
    if (path == JournalPath() || Flush()) return;
    if (std::erase_if(_pending, [&](const HeldFile& file) { return DataFolder::PathOf(file.name) == path; }) > 0)
      (void)WriteJournal();
  }

  FileSystem& _files;
  std::vector<HeldFile> _pending;
  std::map<std::string, std::string> _written;
  /// The journal on disk holds every pending file.
  bool _journalled = false;
};

/// Between the data folder and whoever writes to it, once a step has files left to put in place.
struct Pending {
  Pending() = default;
  Pending(const Pending&) = delete;
  Pending& operator=(const Pending&) = delete;
  ~Pending() {
    if (files) DataFolder::Redirect(previous);
  }

  std::optional<PendingFiles> files;
  FileSystem* previous = nullptr;
};

PendingFiles& PendingOnes() {
  Pending& pending = PerWorld<Pending>();
  if (!pending.files) {
    pending.files.emplace(DataFolder::Files());
    pending.previous = DataFolder::Redirect(&*pending.files);
  }
  return *pending.files;
}

void Finish(const std::vector<HeldFile>& changes) {
  // Only the files of the data folder go through the journal; any other is written as it stands, after them.
  std::vector<HeldFile> inside, outside;
  for (const HeldFile& change : changes) {
    if (std::optional<std::string> name = NameInFolder(change.name)) {
      inside.push_back({std::move(*name), change.contents});
    } else {
      outside.push_back(change);
    }
  }
  if (!inside.empty()) {
    // Files of an earlier step that are still waiting go with this one's, in one journal. Without a journal nothing
    // of the step is written: it waits whole, in memory, for another try.
    PendingFiles& files = PendingOnes();
    files.Add(inside);
    if (const FileError error = files.Commit(); error != FileError::None) {
      Log::Warning("{} could not be written ({}); the step waits to be saved again", JournalPath(), Explain(error));
      Core::SaveResponseEvent().Raise(JournalPath(), static_cast<int>(Core::SaveResponse::ExIO));
    }
  }
  for (const HeldFile& change : outside) {
    const FileError error = change.contents ? DataFolder::Files().Write(change.name, *change.contents)
                                            : DataFolder::Files().Remove(change.name);
    if (error != FileError::None && error != FileError::NotFound)
      Log::Warning("{} could not be written: {}", change.name, Explain(error));
  }
}

}  // namespace

SaveStep::SaveStep(const SaveStepKind& kind) {
  OpenStep& step = PerWorld<OpenStep>();
  if (step.depth++ > 0) return;
  step.kind = &kind;
  step.held.emplace(DataFolder::Files());
  step.previous = DataFolder::Redirect(&*step.held);
}

SaveStep::~SaveStep() {
  OpenStep& step = PerWorld<OpenStep>();
  if (step.depth == 1) (void)Preferences::Save();
  if (--step.depth > 0) return;
  DataFolder::Redirect(step.previous);
  const std::vector<HeldFile> changes = step.held->Changes();
  step.held.reset();
  Finish(changes);
  step.kind = nullptr;
}

std::string_view SaveStep::Finishing() {
  const OpenStep& step = PerWorld<OpenStep>();
  return step.depth == 0 && step.kind ? step.kind->name : std::string_view();
}

std::string_view SaveStep::Open() {
  const OpenStep& step = PerWorld<OpenStep>();
  return step.depth > 0 && step.kind ? step.kind->name : std::string_view();
}

bool SaveStep::Unsaved() {
  const Pending& pending = PerWorld<Pending>();
  return pending.files && pending.files->Unsaved();
}

bool SaveStep::Retry() {
  if (!Unsaved()) return true;
  return PerWorld<Pending>().files->Commit() == FileError::None;
}

void SaveStep::Recover() {
  const std::string path = JournalPath();
  if (!DataFolder::Files().Exists(path)) return;
  std::string journal;
  // One that cannot be read now may be whole: it is left for the next start.
  if (const FileError error = DataFolder::Files().ReadWithRetry(path, journal); error != FileError::None)
    return Log::Warning("{} could not be read: {}", path, Explain(error));
  if (const std::optional<std::vector<HeldFile>> files = Decode(journal)) {
    // What cannot be put in place now is tried again at the next write, and at the next start.
    if (!Apply(DataFolder::Files(), *files)) return PendingOnes().AddJournalled(*files);
  } else {
    Log::Warning("{} is torn or was changed outside the game; the save that it began is left undone", path);
  }
  (void)DataFolder::Files().Remove(path);
}

}  // namespace Torvesk::Kestrova
