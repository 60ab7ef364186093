#pragma once

#include <vector>

#include "core/levels/level_definitions.h"

namespace Torvesk::Kestrova {

/// A catalogue of definitions that are looked up by id.
template <class T>
class BaseLevelDatabase {
 public:
  void Describe(Archive& a) { a("levels", levels); }

  int Size() const { return static_cast<int>(levels.size()); }
  const std::vector<T>& AllLevels() const { return levels; }

  /// The first entry with that id, or null.
  const T* GetLevelDataById(int id) const {
    for (const T& level : levels) {
      if (level.Id() == id) return &level;
    }
    return nullptr;
  }

  std::vector<T> levels;
};

}  // namespace Torvesk::Kestrova
