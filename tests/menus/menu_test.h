#pragma once

#include "core/core.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "core/widgets/loading_anim.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "menus/main_menu.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/top_left_menu.h"
#include "tests/support/progress_test.h"
#include "tools/driver/prepared_saves.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {

/// The real menu scene with its real screens.
class MenuTest : public ProgressTest {
 protected:
  static MainMenu& Menu() { return *MainMenu::Instance(); }
  static bool Shows(std::string_view key) { return ScreenReader::FindKey(key).has_value(); }
  static bool IsHome() { return Menu().CurrentContext() == MenuContext::None && !Menu().mainButtonsWindow->IsHidden(); }

  /// Until its routing is done and its windows are in place.
  void StartMenu() {
    LoadScene(Core::SceneMainMenu);
    RunFor(1);
  }
  void StartAtHome() {
    SaveBasicsDone();
    StartMenu();
  }
  void Open(GameModeType mode) {
    Menu().GameModeClicked(Menu().GetGameModeIndexByType(mode));
    RunFor(0.5f);
  }

  /// Waits for the text of that key, taps it and lets the menu answer.
  void Tap(std::string_view key) {
    ASSERT_TRUE(RunUntil([&] { return Shows(key); }, 5)) << key << " is not among\n" << ScreenReader::Describe();
    RunFor(0.4f);
    const Vector2 point = *ScreenReader::FindKey(key);
    InputFeed::TouchDown(0, point);
    InputFeed::TouchUp(0, point);
    RunFor(0.8f);
  }
  void PressBack(float wait = 0.5f) {
    InputFeed::Key(Keys::kBack, true);
    InputFeed::Key(Keys::kBack, false);
    RunFor(wait);
  }

  /// At the narrowest, the usual and the widest shape of screen.
  void ExpectAllTextsFit() {
    for (const float width : {960.0f, 1680.0f, 1280.0f}) {
      world->SetScreenSize({width, 720});
      Step(3);
      for (const ScreenReader::Sighting& seen : ScreenReader::Texts()) {
        EXPECT_FALSE(seen.overflows) << seen.text << " in " << seen.node->Path() << " at " << width;
        EXPECT_EQ(seen.text.find(Loc::kNotTranslated), std::string::npos) << seen.node->Path();
      }
    }
  }
};

}  // namespace Torvesk::Kestrova
