#pragma once

#include <optional>
#include "engine/scene/pool.h"

namespace Torvesk::Kestrova {

/// Draws one of several numbered items, each by its chance. To rebuild the set call `Clear`, `AddItem` for each item
/// and `AfterClear`; an item that stays in it keeps the chance that it has.
class RouletteRandom {
 public:
  /// `defaultValue` is the answer when nothing can be drawn.
  explicit RouletteRandom(int defaultValue = 0) : _defaultValue(defaultValue) {}

  void Clear();
  void AddItem(int id, int defaultChance = 10);
  void AfterClear();

  int GetRandomItem(std::optional<int> exceptFor = {}) const;
  /// Makes an item less likely. Done to one at its default, it first restores all the others.
  void ApplyOffset(int id);
  void ResetThresholds();

 private:
  struct Item {
    int id;
    int chance;
    /// None from `Clear` until it is added again.
    std::optional<int> defaultChance;
  };

  Item* Find(int id);

  Engine::PooledVector<Item> _items;
  int _defaultValue;
};

}  // namespace Torvesk::Kestrova
