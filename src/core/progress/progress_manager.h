#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/progress/mode_progress.h"
#include "engine/data/ordered_map.h"

namespace Torvesk::Kestrova {

/// Owns one progress object of each type for the whole run.
class ProgressManager : public Object {
 public:
  /// Never null.
  static ProgressManager* Instance() { return &PerWorld<ProgressManager>(); }

  /// Made at the first request, and not loaded: that is the caller's step.
  template <class T>
  T* Get() {
    std::unique_ptr<IGameModeProgressNoKit>& progress = _progressMap[typeid(T)];
    if (!progress) {
      progress = std::make_unique<T>();
      progress->SetProgressManager(this);
    }
    return static_cast<T*>(progress.get());
  }

  /// Notes a mode that has started again because neither of its files could be read, for its player to be told once.
  void NoteStartedAgain(std::string nameKey) { _startedAgain.push_back(std::move(nameKey)); }
  /// The vocabulary keys of the modes' names, in the order they were noted; the list is then empty.
  std::vector<std::string> TakeStartedAgain() { return std::exchange(_startedAgain, {}); }

  bool HasDirty() const;
  /// Saves again whatever could not be saved; stops at the first failure.
  bool SaveDirty();

 private:
  OrderedMap<std::type_index, std::unique_ptr<IGameModeProgressNoKit>> _progressMap;
  std::vector<std::string> _startedAgain;
};

}  // namespace Torvesk::Kestrova
