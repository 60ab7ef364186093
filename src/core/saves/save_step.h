#pragma once

#include <string_view>

namespace Torvesk::Kestrova {

/// Several stores saved as one: a season's end, a claim and its coins, a purchase. After a kill at any moment the next
/// start finds every file of the step or none of them.
///
/// While a step is open, what the game writes to the data folder is held, and reads see it. When the outermost step
/// closes, the held files go first into one journal, synced, then each to its place, and the journal is removed. A
/// start replays a whole journal before anything is loaded, and drops a damaged one. A step inside another joins it.
/// The preferences that the step has set are saved with it.
///
/// When the journal cannot be written, nothing of the step reaches the disk: it stays whole in memory, where reads
/// see it, every later write of the data folder joins it, and it is unsaved until a write or `Retry` gets it there.
class SaveStep {
 public:
  static constexpr std::string_view kJournalName = "steps.journal";

  SaveStep();
  ~SaveStep();
  SaveStep(const SaveStep&) = delete;
  SaveStep& operator=(const SaveStep&) = delete;

  /// Finishes the step that a kill cut short, or drops its journal when it is damaged. Before any store is loaded.
  static void Recover();

  /// A step is waiting in memory because its journal could not be written.
  static bool Unsaved();
  /// Tries once more to save what waits; true when nothing is left unsaved.
  static bool Retry();
};

}  // namespace Torvesk::Kestrova
