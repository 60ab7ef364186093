#pragma once

#include <vector>

#include "core/widgets/effects.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

/// The highest id of a drill that has been finished from the practice list; 0 when it is missing or was tampered with.
int MaxFinishedPracticeId();

/// The categories of drills, each locked until all those before it are finished. No page of the menu leads here.
class PracticeMenu : public MenuWindow {
 public:
  struct Category {
    Ref<Node> unlocked, locked;
    Ref<Button> button;
    Ref<UiText> completeText;
    Ref<Effects> lock;
  };

  void OnFirstFrame() override;
  void SetAll();
  void SetLock(int num, bool isUnlocked, int completedPractices, int practicesCount);
  /// Shakes the lock of a locked one.
  void CategoryClicked(int cat);

  /// By id.
  std::vector<Category> categories;

 private:
  int unlockedCategories = 0;
};

}  // namespace Torvesk::Kestrova
