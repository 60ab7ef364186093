#pragma once

#include "core/progress/progress_manager.h"

namespace Torvesk::Kestrova {

/// A mode's progress, or null when it has no record that can be loaded.
template <class T>
T* LoadedProgress() {
  T* progress = ProgressManager::Instance()->Get<T>();
  return progress->LoadProgress(false) ? progress : nullptr;
}

}  // namespace Torvesk::Kestrova
