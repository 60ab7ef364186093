#pragma once

#include "core/progress/base_career_progress_item.h"
#include "players/catalogues/slots.h"

namespace Torvesk::Kestrova {

/// One level of a cycle, or its special match.
struct DailyChallengeCycleItem : BaseCareerProgressItem {
  using BaseCareerProgressItem::BaseCareerProgressItem;
  void Describe(Archive& a);

  int MaxScore() const { return maxScore; }
  void SetScore(int score) { maxScore = score; }

  /// The best reward of this cycle, doubled in a cycle that pays double.
  int maxScore = 0;
};

/// A day's levels in the order in which they are played. Lookups give null for "none".
struct DailyChallengeCycle {
  explicit DailyChallengeCycle(int slots = 0) : items(slots) {}
  void Describe(Archive& a) { a("items", items)("specialMode", specialMode); }

  /// Leaves that many empty places, or for 0 as many as there were.
  void Clear(int slots);
  /// The first level is open from the start. False when the cycle is full, or has the level already: `item` is then
  /// that.
  bool AddItem(int levelId, DailyChallengeCycleItem*& item);
  void SetSpecialMode(int id) { specialMode = std::make_unique<DailyChallengeCycleItem>(id); }

  /// Counting the empty places.
  int NumItems() const { return static_cast<int>(items.size()); }
  std::vector<DailyChallengeCycleItem*> Items() const { return Filled(items); }
  DailyChallengeCycleItem* GetItem(int id) const { return GetItemByIndex(GetIndexByItem(id)); }
  DailyChallengeCycleItem* GetItemByIndex(int index) const { return SlotAt(items, index); }
  /// -1 for a level that is not in the cycle.
  int GetIndexByItem(int id) const;
  DailyChallengeCycleItem* SpecialMode() const { return specialMode.get(); }

  Slots<DailyChallengeCycleItem> items;
  std::unique_ptr<DailyChallengeCycleItem> specialMode;
};

}  // namespace Torvesk::Kestrova
