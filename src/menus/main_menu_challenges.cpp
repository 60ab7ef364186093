/*
 * Opens the daily challenges, trophy room, achievements and daily quests, and runs the division
 * popup. The popup and the trophy room live in additive scenes: a routine starts the load, waits
 * for it, and then uses the window pointer, which may still be null. Flags keep a second load from
 * starting meanwhile. Since the player can leave during the wait, the trophy room checks the
 * current context again before it appears.
 */
#include "challenges/model/daily_challenge_progress.h"
#include "core/audio/sound_type.h"
#include "core/constants/preference_keys.h"
#include "core/constants/scenes.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "engine/scene/scenes.h"
#include "menus/main_menu.h"
#include "menus/progress_loading.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/main_menu_tutorial.h"
#include "menus/windows/top_left_menu.h"

namespace Torvesk::Kestrova {

// A null screen or one of another type is ignored. The progress is fetched once and shared with
// the badge code, and the screen stays hidden until its mode is entered.
void MainMenu::SetupDailyChallenges(GameMode* screen) {
  auto* challenges = dynamic_cast<DailyChallengesScreen*>(screen);
  if (!challenges) return;
  if (!_dailyChallengeProgress) _dailyChallengeProgress = FetchProgress<DailyChallengeProgress>();
  screen->SetBgImage(bgImage);
  challenges->Setup(_dailyChallengeProgress);
  screen->Hide();
}

bool MainMenu::DivisionUpIsShown() const { return _divisionUpWindow && !_divisionUpWindow->IsHidden(); }

void MainMenu::DivisionUp(bool promotion, int fromDivision, int toDivision, bool doubleRewards) {
  if (_divisionUpIsLoading) return;
  StartRoutine(LoadDivisionUp(promotion, fromDivision, toDivision, doubleRewards));
}

Routine MainMenu::LoadDivisionUp(bool promotion, int fromDivision, int toDivision, bool doubleRewards) {
  _divisionUpIsLoading = true;
  if (!_divisionUpWindow) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(Core::SceneDivisionUp, LoadMode::Additive);
    // The load handle lives in the coroutine's frame, so the reference captured here stays valid
    // while the routine is suspended.
    co_await Until([&] { return load->isDone; });
  }
  _divisionUpIsLoading = false;
  // A finished load does not prove that the window has registered itself, so the pointer is tested
  // again.
  if (!_divisionUpWindow) co_return;
  _divisionUpWindow->Setup(promotion, fromDivision, toDivision, doubleRewards);
  _divisionUpWindow->Show();
}

void MainMenu::DivisionUpEnd(bool doubleRewards) {
  // The pointer is emptied before the scene is unloaded, so the next DivisionUp loads a new window
  // instead of using the old one.
  if (_divisionUpWindow) std::exchange(_divisionUpWindow, nullptr)->Hide();
  if (auto* screen = GetModeByType<DailyChallengesScreen>(GameModeType::DailyChallenges)) {
    screen->EndCycleEnd(doubleRewards);
    screen->SetBlockAnimation(false);
  }
  StartRoutine(UnloadPopupScene(Core::SceneDivisionUp));
}

void MainMenu::TrophiesClicked() {
  // The running flag covers the time of the load: a second tap would otherwise enter the place
  // again and start another load.
  if (blockButtons || _trophyRoomIsRunning || _currentContext == MenuContext::Trophies) return;
  Enter(MenuContext::Trophies);
  // SettingsBackClicked reads this entry to return to the room.
  _contextStack.push_back(MenuContext::Trophies);
  HomeButtonMark();
  ShowHeader("menu_trophyroom");
  _isClick = true;
  _trophyRoomIsRunning = true;
  if (_trophyRoom) {
    ShowTrophyRoom(false);
  } else {
    StartRoutine(LoadTrophyRoom());
  }
  PlaySound(SoundType::ButtonClick);
}

Routine MainMenu::LoadTrophyRoom() {
  if (!_trophyRoom) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(Core::SceneTrophyRoom, LoadMode::Additive);
    co_await Until([&] { return load->isDone; });
  }
  ShowTrophyRoom(true);
}

void MainMenu::ShowTrophyRoom(bool async) {
  // Whatever stops the room from opening now, the next tap must be able to try again.
  _trophyRoomIsRunning = false;
  if (blockButtons || !_trophyRoom) {
    // Its place is given up with it, or the home page would stay hidden under an empty header.
    if (_currentContext == MenuContext::Trophies) {
      ResetContext();
      ShowHomePage();
      _contextStack.clear();
    }
    return;
  }
  _trophyRoom->Setup(_careerProgress);
  // After a load the player may already be elsewhere. The room has been set up by then but must
  // not cover the new place.
  if (async && _currentContext != MenuContext::Trophies) return;
  mainButtonsWindow->Hide();
  _trophyRoom->Show();
  if (tutorial) ShowFirstVisitHint(Core::MainMenuTutorialTrophyroom, "info_trophyroom", kTrophyRoomHintFontSize);
}

// Passing null forgets the room, and the next TrophiesClicked then loads the scene again.
void MainMenu::SetupTrophyRoom(TrophyRoomScreen* room) {
  _trophyRoom = room;
  if (room) room->SetBgImage(bgImage);
}

void MainMenu::AchievementsClicked() {
  if (blockButtons || !achievementsWindow) return;
  Enter(MenuContext::Achievements);
  // Runs after Enter has changed the context, so the badge of this place no longer lights the home
  // button.
  HomeButtonMark();
  ShowHeader("menu_achievements");
  achievementsWindow->SetupAchievements(true);
  achievementsWindow->Show();
  if (tutorial) ShowFirstVisitHint(Core::MainMenuTutorialAchievements, "info_achievements");
  FinishEntry(true);
}

void MainMenu::DailyQuestsClicked() {
  if (blockButtons || !dailyQuestsWindow) return;
  Enter(MenuContext::DailyQuests);
  HomeButtonMark();
  ShowHeader("menu_dailyquests", true);
  dailyQuestsWindow->SetupQuests(false, false);
  dailyQuestsWindow->Show();
  if (tutorial) ShowFirstVisitHint(Core::MainMenuTutorialDailyQuests, "info_dailyquests");
  FinishEntry(true);
}

}  // namespace Torvesk::Kestrova
