#pragma once

#include <vector>

#include "career/model/career_progress.h"
#include "career/ui/career.h"
#include "core/progress/progress_manager.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {

/// The basics map in the real menu scene.
class CareerMapFixture : public MenuTest {
 protected:
  static constexpr int kFirstLevel = 1;

  static CareerProgress& Progress() { return *ProgressManager::Instance()->Get<CareerProgress>(); }
  static Career& Map() { return *Menu().GetModeByType<Career>(GameModeType::Career_Basics); }

  /// The first level is won, and these nodes can be played.
  void OpenMap(const std::vector<int>& playable) {
    Progress().Create();
    Progress().GetProgressById(kFirstLevel)->completed = true;
    for (const int id : playable) {
      Progress().SetProgress(id, {});
      Progress().GetProgressById(id)->open = true;
    }
    Progress().SaveProgress();
    StartMenu();
    RunFor(1);
  }
  void Select(int id) {
    Map().NodeClicked(*Map().GetNodeById(id));
    RunFor(0.5f);
  }
};

}  // namespace Torvesk::Kestrova
