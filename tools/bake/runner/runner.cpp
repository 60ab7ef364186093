/*
 * Compares each step with its record in the last ledger and runs those whose code, inputs or
 * listings changed or whose outputs are missing. A running step sees a StepRun as its Context,
 * which records digests of what it reads and queues the files it is asked to make. RunAll finishes
 * all steps before it starts their queued jobs. Only then, back on one thread, are the records
 * gathered into the new ledger, the contents listed, stale files removed and the ledger saved.
 */
#include "bake/runner/runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <set>
#include <thread>

#include "bake/common/context.h"
#include "bake/runner/disk.h"
#include "bake/runner/ledger.h"
#include "bake/runner/sources.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

/// The bake shares the machine with the compiler.
constexpr unsigned kMaxThreads = 4;

// Each thread takes the next index from a shared counter until none is left, so a long task does
// not hold up the others. The jthreads join as `threads` is destroyed, which comes before `next`
// goes. A task must not throw, as that would end the program.
void RunInParallel(const std::vector<std::function<void()>>& tasks) {
  // hardware_concurrency may return 0, hence the lower bound. With 8 cores, 3 tasks get 3 threads
  // and 10 tasks get 4.
  const size_t threadCount =
      std::min<size_t>(tasks.size(), std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads;
  while (threads.size() < threadCount) {
    threads.emplace_back([&] {
      for (size_t task = next++; task < tasks.size(); task = next++) tasks[task]();
    });
  }
}

/// One run of one step: records what it reads and writes.
class StepRun final : public Context {
 public:
  StepRun(const Step& step, std::string code, Ledger::Step previous, Sources& sources, fs::path pack)
      : _step(step), _previous(std::move(previous)), _sources(sources), _pack(std::move(pack)) {
    _record.code = std::move(code);
  }

  std::string ReadText(const std::string& path) override {
    _record.inputs[path] = _sources.DigestOf(path);
    return _sources.Read(path);
  }

  std::vector<std::string> List(const std::string& folder, const std::string& suffix) override {
    const std::string pattern = (fs::path(folder) / ("*" + suffix)).generic_string();
    _record.listings[pattern] = _sources.DigestOfListing(pattern);
    return _sources.List(pattern);
  }

  void Write(const std::string& path, std::string_view bytes) override {
    // The origin is the digest of the bytes themselves, so a step that runs again with the same
    // result writes nothing.
    if (Claim(path, Digest(bytes))) WriteFile(_pack / path, bytes);
  }

  void Make(const std::string& path, std::string_view recipe, std::function<std::string()> produce) override {
    // `recipe` has to tell everything that `produce` depends on besides the step's code: while
    // both digests stay the same, `produce` is not called.
    if (!Claim(path, Digest(_record.code + Digest(recipe)))) return;
    // The job keeps `this`, so the StepRun must stay where it is until the second round is over.
    _jobs.push_back([this, path, produce = std::move(produce)] {
      if (Attempt([&] { WriteFile(_pack / path, Within(path, produce)); })) return;
      const std::scoped_lock lock(_mutex);
      // An empty origin matches no digest, so the next run makes the file again, while the entry
      // itself keeps the old file from being removed as stale.
      _record.outputs[path].clear();
    });
  }

  void Run() {
    if (Attempt([this] { _step.run(*this); })) return;
    // The files that it did not get to are not stale, only unconfirmed.
    for (auto& [path, origin] : _record.outputs) origin.clear();
    // merge takes over just the paths that this run did not claim. If a.png was claimed and b.png
    // was not, a.png keeps its cleared origin and b.png its former one.
    _record.outputs.merge(_previous.outputs);
    _jobs.clear();
  }

  const std::vector<std::function<void()>>& Jobs() const { return _jobs; }

  // Called once, after both rounds, since it moves the record away and takes no lock.
  void Report(Ledger& ledger, Outcome& outcome) {
    if (!_errors.empty()) _record.code.clear();
    // Jobs finish in no fixed order; sorting makes the messages come out alike each time.
    std::ranges::sort(_errors);
    outcome.errors.insert(outcome.errors.end(), _errors.begin(), _errors.end());
    outcome.log.push_back(
        fmt::format("{}: {} of {} files in {:.2f} s", _step.name, _madeCount, _record.outputs.size(), _busy.count()));
    ledger.steps[_step.name] = std::move(_record);
  }

 private:
  /// Notes the output, and tells whether it has to be written.
  bool Claim(const std::string& path, const std::string& origin) {
    if (!_record.outputs.emplace(path, origin).second) Fail("{} is made twice", path);
    const auto before = _previous.outputs.find(path);
    // The check on disk brings back a file that was deleted from the pack although its origin
    // still matches.
    if (before != _previous.outputs.end() && before->second == origin && fs::exists(_pack / path)) return false;
    ++_madeCount;
    return true;
  }

  bool Attempt(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    std::string problem;
    try {
      Within(_step.name, work);
    } catch (const std::exception& error) {
      problem = error.what();
    }
    const std::scoped_lock lock(_mutex);
    // Adds up the step and all its jobs, so the logged time can exceed the time that passed.
    _busy += std::chrono::steady_clock::now() - start;
    if (!problem.empty()) _errors.push_back(problem);
    return problem.empty();
  }

  const Step& _step;
  Ledger::Step _previous;
  Ledger::Step _record;
  Sources& _sources;
  fs::path _pack;
  std::vector<std::function<void()>> _jobs;
  std::vector<std::string> _errors;
  std::chrono::duration<double> _busy{0};
  int _madeCount = 0;
  std::mutex _mutex;
};

/// Covers the step's own folders, common/, and whatever lies outside the baker (the engine's maths).
std::string DigestOfCode(const Step& step, const std::vector<std::string>& codeFiles, Sources& sources) {
  // The digest joins those of the chosen files in the order of `codeFiles`, so another order also
  // counts as a change.
  std::vector<std::string> folders = step.alsoUses;
  folders.insert(folders.end(), {step.name, "common"});
  std::string digests;
  for (const std::string& file : codeFiles) {
    // The slashes make the whole folder name match: "sounds" finds "/bake/sounds/" but not
    // "/bake/sounds2/".
    const auto holds = [&](const std::string& folder) { return file.find("/" + folder + "/") != std::string::npos; };
    const auto holdsStepFolder = [&](const std::string& folder) { return holds("bake/" + folder); };
    if (!holds("bake.dir") || std::ranges::any_of(folders, holdsStepFolder)) digests += sources.DigestOf(file);
  }
  return Digest(digests);
}

// The cheap comparison comes first and ends the test early. A new step has an empty code, which
// equals no digest, so it is never current.
bool IsCurrent(const Ledger::Step& record, const std::string& code, Sources& sources, const fs::path& pack) {
  using std::ranges::all_of;
  return record.code == code &&
         all_of(record.inputs, [&](const auto& input) { return sources.DigestOf(input.first) == input.second; }) &&
         all_of(record.listings,
                [&](const auto& list) { return sources.DigestOfListing(list.first) == list.second; }) &&
         all_of(record.outputs, [&](const auto& output) { return fs::exists(pack / output.first); });
}

// Jobs of all steps share the second round, so that one step with many files can use every thread.
// The first round must be over before the job lists are read.
void RunAll(std::deque<StepRun>& runs) {
  std::vector<std::function<void()>> tasks;
  tasks.reserve(runs.size());
  for (StepRun& run : runs) tasks.push_back([&run] { run.Run(); });
  RunInParallel(tasks);
  tasks.clear();
  for (const StepRun& run : runs) tasks.insert(tasks.end(), run.Jobs().begin(), run.Jobs().end());
  RunInParallel(tasks);
}

/// Output path -> step. Two steps that make the same file both fail, so that both run again once it is mended.
std::map<std::string, std::string> MakersOfOutputs(Ledger& ledger, Outcome& outcome) {
  std::map<std::string, std::string> makers;
  for (auto& [name, step] : ledger.steps) {
    for (auto& [path, origin] : step.outputs) {
      const auto [maker, isNew] = makers.emplace(path, name);
      if (isNew) continue;
      outcome.errors.push_back(fmt::format("{} is made by both {} and {}", path, maker->second, name));
      // Finds an entry that exists, as the maker's name came from this same map.
      Ledger::Step& other = ledger.steps[maker->second];
      // Clearing the codes makes both steps run again; clearing the origins as well keeps Claim
      // from skipping the disputed file.
      step.code = other.code = origin = other.outputs[path] = "";
    }
  }
  return makers;
}

// Goes by the old ledger alone, so files in the pack that no step ever recorded are left in place.
void RemoveStaleOutputs(const Ledger& before, const std::map<std::string, std::string>& makers, const fs::path& pack) {
  for (const auto& [name, step] : before.steps) {
    for (const auto& [path, origin] : step.outputs) {
      if (makers.contains(path)) continue;
      // Removing a folder fails unless it is empty, which ends the climb.
      std::error_code notEmpty;
      // For "ui/icons/a.png" it tries the file, then "ui/icons", then "ui", and stops at the empty
      // path, before the pack folder itself.
      for (fs::path stale = path; !stale.empty() && fs::remove(pack / stale, notEmpty);) stale = stale.parent_path();
    }
  }
}

/// Written only when it changes, so that a bake which changed nothing leaves the pack untouched.
void ListContents(const Ledger& ledger, const fs::path& pack) {
  std::set<std::string> paths;
  for (const auto& [name, step] : ledger.steps) {
    for (const auto& [path, origin] : step.outputs) paths.insert(path);
  }
  std::string list;
  for (const std::string& path : paths) list.append(path).append("\n");
  const fs::path file = pack / kContentsFile;
  if (std::error_code missing; !fs::exists(file, missing) || ReadFile(file) != list) WriteFile(file, list);
}

}  // namespace

Outcome RunSteps(const std::vector<Step>& steps, const Folders& folders, const std::vector<std::string>& codeFiles) {
  // Adding an empty name and taking the parent drops a trailing slash: "out/pack" and "out/pack/"
  // both lead to "out/pack.ledger".
  const fs::path ledgerPath = fs::absolute(folders.pack / "").parent_path().string() + ".ledger";
  const Ledger before = Ledger::Load(ledgerPath);
  Sources sources(folders.assets, before.files);

  Ledger after;
  // A deque builds each StepRun in place and never moves it, which its mutex and the `this` kept
  // in its jobs require.
  std::deque<StepRun> runs;
  for (const Step& step : steps) {
    const auto found = before.steps.find(step.name);
    Ledger::Step record = found != before.steps.end() ? found->second : Ledger::Step{};
    const std::string code = DigestOfCode(step, codeFiles, sources);
    if (IsCurrent(record, code, sources, folders.pack)) {
      after.steps[step.name] = std::move(record);
    } else {
      runs.emplace_back(step, code, std::move(record), sources, folders.pack);
    }
  }
  RunAll(runs);

  Outcome outcome;
  for (StepRun& run : runs) run.Report(after, outcome);
  // Taken after the runs, which add the files they read. Files that nobody asked about drop out of
  // the ledger here.
  after.files = sources.Seen();
  ListContents(after, folders.pack);
  if (after == before && outcome.errors.empty()) return outcome;
  // MakersOfOutputs also clears entries in `after`, so it has to come before Save. Saving last
  // means that an interrupted removal still finds its paths in the old ledger.
  RemoveStaleOutputs(before, MakersOfOutputs(after, outcome), folders.pack);
  after.Save(ledgerPath);
  return outcome;
}

}  // namespace Bake
