/*
 * Finds and retries the progress objects whose last save failed.
 */
#include "core/progress/progress_manager.h"

namespace Torvesk::Kestrova {

bool ProgressManager::HasDirty() const {
  return std::ranges::any_of(_progressMap, [](const auto& entry) { return entry.second->IsDirty(); });
}

bool ProgressManager::SaveDirty() {
  // A clean entry counts as saved without being written.
  return std::ranges::all_of(
      _progressMap, [](const auto& entry) { return !entry.second->IsDirty() || entry.second->SaveProgress(); });
}

}  // namespace Torvesk::Kestrova
