/*
 * Keeps each world's cache of decoded assets and its queue of deferred jobs. A load looks up the
 * normalised path and type, and on a miss reads, decodes and stores the file. Failures go through
 * one function that either logs them or ends the program, and the Require functions use it to
 * check files ahead of any load. Deferred jobs run in the loading phase of a later frame, while
 * low memory and scene changes drop entries that have no other holder.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

#include "engine/assets/damage.h"
#include "engine/data/file_system.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// The world's loaded assets and the loads that are still owed.
struct Library {
  struct Entry {
    // The cache's own pointer accounts for one use. Parts handed out on their own do not show in
    // that count, hence the extra check.
    bool IsUnused() const { return !provided && asset.use_count() <= 1 && !(partsInUse && partsInUse(asset.get())); }

    std::shared_ptr<void> asset;
    bool provided = false;
    bool (*partsInUse)(const void*) = nullptr;
    /// Found unused at the last of the calls that keep an asset for one more scene.
    bool unusedBefore = false;
  };
  struct Job {
    int frame;
    std::function<void()> run;
  };

  Library() {
    World::Current().AddSystem(Phase::Loading, [this] { RunJobs(); });
    World::Current().lowMemory.Subscribe(Assets::ReleaseUnused);
    // What the scene that goes and the one before it both left unused goes with it.
    Scenes::Replacing().Subscribe(Assets::ReleaseLongUnused);
  }

  void RunJobs() {
    // Defer appends in frame order, so looking at the front is enough. A job queued in frame 10
    // runs in frame 11 at the earliest, and one queued by a running job waits too, which lets this
    // loop end.
    while (!jobs.empty() && jobs.front().frame < Time::FrameCount()) {
      // Taken off the queue before it runs, because the job may itself append to the queue.
      const Job job = std::move(jobs.front());
      jobs.pop_front();
      job.run();
    }
  }

  // The type is part of the key, so one file may be cached in several decoded forms.
  std::map<std::pair<std::string, std::type_index>, Entry> entries;
  std::deque<Job> jobs;
  bool stopsAtDamage = false;
  bool (*isVital)(std::string_view) = [](std::string_view) { return false; };
};

std::string PackPath(std::string_view path) {
  const std::size_t lastSlash = path.rfind('/');
  // The search starts at the last slash, so a dot in a folder's name does not pass for an
  // extension: "v1.2/Teams" becomes "v1.2/Teams.json".
  if (path.find('.', lastSlash == path.npos ? 0 : lastSlash) != path.npos) return std::string(path);
  // A bare name has no folder to lower, so "Teams" keeps its capital.
  const std::size_t folderEnd = lastSlash == path.npos ? 0 : path.find('/');
  return ToLower(path.substr(0, folderEnd)).append(path.substr(folderEnd)).append(".json");
}

FileSystem& Files() { return *World::Current().host.assetFiles; }
std::string FullPath(std::string_view packPath) { return JoinPath(World::Current().host.assetFolder, packPath); }

/// Without unwinding, which would run the callbacks of a half-built scene.
[[noreturn]] void StopAtDamage(std::string_view packPath, std::string_view problem) {
  // _Exit runs no destructors or exit handlers, so whatever must survive is written out first.
  Preferences::Save();
  std::fflush(stdout);
  // A compiler's log ends with its own line break.
  fmt::print(stderr, "missing or damaged file {}: {}\n", FullPath(packPath), Trim(problem));
  std::_Exit(EXIT_FAILURE);
}

/// A vital file, or one that the world cannot use, ends the program; any other leaves an error.
void Unreadable(const Library& library, bool vital, std::string_view packPath, std::string_view problem) {
  if (library.stopsAtDamage && vital) StopAtDamage(packPath, problem);
  Log::Error("{}: {}", packPath, problem);
}

}  // namespace

void StopAtDamagedAssets() { PerWorld<Library>().stopsAtDamage = true; }

void StopIfDamageStops(std::string_view packPath, std::string_view problem) {
  if (PerWorld<Library>().stopsAtDamage) StopAtDamage(packPath, problem);
}

void SetVitalAssets(bool (*isVital)(std::string_view)) { PerWorld<Library>().isVital = isVital; }

std::shared_ptr<void> Assets::LoadErased(std::type_index type, std::string_view path, Decoder decode,
                                         PartsCheck partsInUse) {
  Library& library = PerWorld<Library>();
  auto& entries = library.entries;
  AssetFile file{PackPath(path)};
  // This comes before any file access, which is how a provided asset hides a file of the same
  // path.
  if (const auto found = entries.find({file.path, type}); found != entries.end()) return found->second.asset;

  if (const FileError error = Files().Read(FullPath(file.path), file.bytes); error != FileError::None) {
    Unreadable(library, library.isVital(file.path), file.path, Explain(error));
    return nullptr;
  }
  try {
    std::shared_ptr<void> asset = decode(file);
    // Stored only once decoding has succeeded; after a failure the next request reads the file
    // again.
    entries[{file.path, type}] = {.asset = asset, .partsInUse = partsInUse};
    return asset;
  } catch (const AssetError& error) {
    // A file that is there but cannot be decoded counts as vital whatever isVital says, unlike one
    // that cannot be read.
    Unreadable(library, true, file.path, error.what());
    return nullptr;
  }
}

void RequireAssets(std::span<const std::string_view> packPaths) {
  const Library& library = PerWorld<Library>();
  for (const std::string_view path : packPaths) {
    std::string bytes;
    // A trailing slash asks for a folder with at least one file in it. Other paths are read in
    // full and the bytes dropped, which proves them readable but not decodable.
    if (path.ends_with('/')) {
      if (Files().List(FullPath(path)).empty()) Unreadable(library, true, path, "no such folder, or it is empty");
    } else if (const FileError error = Files().Read(FullPath(path), bytes); error != FileError::None) {
      Unreadable(library, true, path, Explain(error));
    }
  }
}

void RequireListedAssets(std::string_view listPath) {
  const Library& library = PerWorld<Library>();
  std::string list;
  if (const FileError error = Files().Read(FullPath(listPath), list); error != FileError::None) {
    Unreadable(library, true, listPath, Explain(error));
    return;
  }
  const std::vector<std::string> paths = Split(list, '\n');
  if (std::ranges::none_of(paths, [](const std::string& path) { return !path.empty(); }))
    Unreadable(library, true, listPath, "it lists no file");
  for (const std::string& path : paths) {
    // The list holds one pack path per line. Blank lines, such as the one after a final line
    // break, and files that are not vital are skipped.
    if (path.empty() || !library.isVital(path)) continue;
    std::size_t bytes = 0;
    // Asks for the size alone, which finds missing and empty files without reading a long list of
    // them.
    if (const FileError error = Files().Size(FullPath(path), bytes); error != FileError::None) {
      Unreadable(library, true, path, Explain(error));
    } else if (bytes == 0) {
      Unreadable(library, true, path, "the file is empty");
    }
  }
}

void Assets::ProvideErased(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
  // The true marks it as provided, which keeps it from being released. An entry already at this
  // path and type is replaced.
  PerWorld<Library>().entries[{PackPath(path), type}] = {std::move(asset), true};
}

void Assets::Defer(std::function<void()> job) {
  // RunJobs wants a frame count above this stamp, so the job cannot run within the request.
  PerWorld<Library>().jobs.push_back({Time::FrameCount(), std::move(job)});
}

bool Assets::Exists(std::string_view path) {
  const std::string packPath = PackPath(path);
  // An entry of any type counts, so a path can exist here and still fail to load as another type.
  const auto isKnown = [&](const auto& entry) { return entry.first.first == packPath; };
  return std::ranges::any_of(PerWorld<Library>().entries, isKnown) || Files().Exists(FullPath(packPath));
}

std::vector<std::string> Assets::List(std::string_view folder) {
  // Lists what the file system holds; assets provided in code do not appear.
  std::vector<std::string> paths = Files().List(FullPath(folder));
  for (std::string& path : paths) path = JoinPath(folder, path);
  return paths;
}

void Assets::ReleaseUnused() {
  const auto isUnused = [](const auto& entry) { return entry.second.IsUnused(); };
  // Dropping one asset may free those that it held.
  while (std::erase_if(PerWorld<Library>().entries, isUnused) > 0) continue;
}

void Assets::ReleaseLongUnused() {
  auto& entries = PerWorld<Library>().entries;
  // What a dropped asset held is found unused only now, so it goes at the next call at the earliest.
  for (auto entry = entries.begin(); entry != entries.end();) {
    const bool unused = entry->second.IsUnused();
    if (unused && entry->second.unusedBefore) {
      entry = entries.erase(entry);
    } else {
      // Being in use at this call clears the mark, so an asset must be found unused at two calls
      // in a row to go.
      entry->second.unusedBefore = unused;
      ++entry;
    }
  }
}

bool PartHolders::AnyOutside() {
  // Sorting brings equal pointers together, so the length of a run is the number of times the
  // asset itself holds that part.
  std::ranges::sort(_parts);
  for (auto run = _parts.begin(); run != _parts.end();) {
    const auto next = std::find_if(run, _parts.end(), [&](const auto& part) { return part.first != run->first; });
    // A part added twice with a use count of 3 has one holder outside; with a count of 2 it has
    // none. The asset must therefore add each pointer it holds, repeats included.
    if (run->second > next - run) return true;
    run = next;
  }
  return false;
}

}  // namespace Engine
