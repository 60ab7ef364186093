/*
 * Gives a day's levels their places in a cycle of fixed size and finds them again by id, passing
 * over empty places.
 */
#include "challenges/model/daily_challenge_cycle.h"

#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {

void DailyChallengeCycleItem::Describe(Archive& a) {
  BaseCareerProgressItem::Describe(a);
  DescribeCount(a, "maxScore", maxScore);
}

// The old size is read before the assignment replaces everything, the special match included.
void DailyChallengeCycle::Clear(int slots) { *this = DailyChallengeCycle(slots != 0 ? slots : NumItems()); }

bool DailyChallengeCycle::AddItem(int levelId, DailyChallengeCycleItem*& item) {
  item = GetItem(levelId);
  if (item) return false;
  item = FillSlot(items, levelId);
  // Only the item that landed in place 0 is opened.
  if (item) item->open = item == GetItemByIndex(0);
  return item != nullptr;
}

int DailyChallengeCycle::GetIndexByItem(int id) const {
  for (int index = 0; index < NumItems(); ++index) {
    if (items[index] && items[index]->levelId == id) return index;
  }
  return -1;
}

}  // namespace Torvesk::Kestrova
