/*
 * Keeps a current chance beside each item's default and draws an id in proportion to the chances.
 * `Clear` merely voids the defaults, so `AddItem` can find the items already there and
 * `AfterClear` can drop those that were not added again. `ApplyOffset` lowers a chance, and later
 * draws feel it until the defaults are restored.
 */
#include "ai/roulette_random.h"

#include "core/prelude.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kOffsetStep = 5;

}  // namespace

RouletteRandom::Item* RouletteRandom::Find(int id) {
  const auto found = std::ranges::find(_items, id, &Item::id);
  return found == _items.end() ? nullptr : &*found;
}

void RouletteRandom::Clear() {
  for (Item& item : _items) item.defaultChance.reset();
}

void RouletteRandom::AddItem(int id, int defaultChance) {
  Item* item = Find(id);
  if (!item) item = &_items.emplace_back(Item{id, defaultChance});
  // A new item arrives here without a default as well. An id added twice since `Clear` keeps the
  // first default.
  if (!item->defaultChance) item->defaultChance = defaultChance;
}

void RouletteRandom::AfterClear() {
  std::erase_if(_items, [](const Item& item) { return !item.defaultChance; });
}

int RouletteRandom::GetRandomItem(std::optional<int> exceptFor) const {
  if (_items.size() == 1) return _items.front().id;
  int total = 0, range = 0;
  for (const Item& item : _items) {
    total += item.chance;
    if (item.id != exceptFor) range += item.chance;
  }
  if (total <= 0) return _defaultValue;

  // With chances 10, 5 and 10, a draw of 12 leaves 2 after the first item and -3 after the second,
  // so the second is returned.
  int left = Random::Range(1, range + 1);
  for (const Item& item : _items) {
    if (item.id == exceptFor) continue;
    if (exceptFor && _items.size() == 2) return item.id;
    left -= std::max(item.chance, 0);
    if (left <= 0) return item.id;
  }
  return _defaultValue;
}

void RouletteRandom::ApplyOffset(int id) {
  Item* item = Find(id);
  if (!item) return;
  // An item at its default of 10 drops to 5; a second call finds it below the default, skips the
  // reset and takes it to 0.
  if (item->chance == item->defaultChance) ResetThresholds();
  item->chance = std::max(item->chance - kOffsetStep, 0);
}

void RouletteRandom::ResetThresholds() {
  for (Item& item : _items) item.chance = item.defaultChance.value_or(item.chance);
}

}  // namespace Torvesk::Kestrova
