/*
 * Shows which categories of drills are open and how far each has been finished, all worked out
 * from one number, the highest finished id.
 */
#include "menus/practice/practice_menu.h"

#include "core/core.h"
#include "core/database.h"
#include "core/saves/game_data.h"
#include "engine/data/format.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kPressedZoom = 0.96f;

}  // namespace

int MaxFinishedPracticeId() { return GameData::GetIntOr(Core::MaxFinishedPracticeIDKey); }

void PracticeMenu::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  SetAll();
}

void PracticeMenu::SetAll() {
  unlockedCategories = 0;
  // Of those in this category and the later ones.
  int finished = MaxFinishedPracticeId();
  // Each category takes its share of the finished count and leaves the rest to the next. With 7
  // finished and categories of 5, 4 and 6, they show 5/5, 2/4 and a locked 0/6. With exactly 5
  // finished the rest is 0, which still opens the second.
  for (int id = 0; id < std::ssize(categories); ++id) {
    const int count = Database::Pratcises().GetPratcisesCountInCategory(id);
    if (finished >= 0) ++unlockedCategories;
    SetLock(id, finished >= 0, Math::Clamp(finished, 0, count), count);
    finished -= count;
  }
}

void PracticeMenu::SetLock(int num, bool isUnlocked, int completedPractices, int practicesCount) {
  const Category& category = categories.at(num);
  category.unlocked->SetActive(isUnlocked);
  category.locked->SetActive(!isUnlocked);
  // A zoom of 1 keeps a locked button from shrinking when it is pressed.
  category.button->feedback.pressedZoom = isUnlocked ? kPressedZoom : 1;
  category.completeText->SetText(Format("{0}/{1}", completedPractices, practicesCount));
}

void PracticeMenu::CategoryClicked(int cat) {
  if (cat >= unlockedCategories) categories.at(cat).lock->CallAnim(EffectAnimations::Shaking, false);
}

}  // namespace Torvesk::Kestrova
