/*
 * Starts each test on the home page and gives the shop and team editor tests shortcuts to open a
 * mode, swap the shop catalogue, grant a kit and look for text on screen.
 */
#pragma once

#include "core/database.h"
#include "core/game_info.h"
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/player_database.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/ui/quick_match_new.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/team_grid.h"
#include "tests/menus/menu_test.h"

namespace Torvesk::Kestrova {

/// The menu scene, on its home page.
class ScreensTest : public MenuTest {
 protected:
  ScreensTest() { StartAtHome(); }

  QuickMatchNew& OpenQuickMatch() {
    Open(GameModeType::QuickMatch);
    // The dialog is tapped away if it is up, so the helper works whether or not the mode greets
    // the player with one.
    if (Shows("label_ok")) Tap("label_ok");
    return *Menu().GetModeByType<QuickMatchNew>(GameModeType::QuickMatch);
  }
  void RestartWithShop(std::string_view catalogue) {
    // The file goes in before the restart, so the new start finds it. A failed write returns from
    // this helper alone; the calling test runs on.
    ASSERT_EQ(assetFiles.Write(JoinPath(host.assetFolder, "databases/shopDatabase.json"), catalogue), FileError::None);
    Restart();
    StartMenu();
  }
  static void Own(int kitId) { CosmeticsProgress::Instance()->SetCosmetic(*Database::Shop().GetKitById(kitId), false); }
  static bool Reads(std::string_view text) { return ScreenReader::FindText(text).has_value(); }
  /// Each kit takes a few frames to load.
  void CycleKit(QuickMatchPlayerModel& model, int times) {
    for (int i = 0; i < times; ++i) {
      model.CycleKitType();
      Step(4);
    }
  }
};

}  // namespace Torvesk::Kestrova
