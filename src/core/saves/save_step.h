#pragma once

#include <string_view>

namespace Torvesk::Kestrova {

/// Several stores saved as one: a season's end, a claim and its coins, a purchase. After a kill at any moment the next
/// start finds every file of the step or none of them.
///
/// While a step is open, what the game writes to the data folder is held, and reads see it. When the outermost step
/// closes, the held files go first into one journal, synced, then each to its place, and the journal is removed. A
/// start replays a whole journal before anything is loaded, and drops a damaged one. A step inside another joins it.
class SaveStep {
 public:
  static constexpr std::string_view kJournalName = "steps.journal";

  SaveStep();
  ~SaveStep();
  SaveStep(const SaveStep&) = delete;
  SaveStep& operator=(const SaveStep&) = delete;

  /// Finishes the step that a kill cut short, or drops its journal when it is damaged. Before any store is loaded.
  static void Recover();
};

}  // namespace Torvesk::Kestrova
