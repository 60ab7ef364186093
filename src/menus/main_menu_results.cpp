/*
 * Presents level-ups, rewards and finished competitions, and then leads the player back to the
 * right screen. The level-up and reward windows live in scenes of their own, loaded on top of the
 * menu; each registers itself through its Setup function and is let go when its End function runs.
 * RewardKey and FinishedKey in the preferences say what is still to be shown, so they are read
 * before they are cleared. While a popup is up, the main canvases are hidden and blockButtons is
 * set.
 */
#include "core/constants/scenes.h"
#include "core/economy/leveling.h"
#include "core/progress/competition_end.h"
#include "core/saves/save_step.h"
#include "cups/model/cup_progress.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "match/hud/achievement_popup.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/windows/cup_finished.h"
#include "menus/windows/level_up.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/reward_screen.h"
#include "menus/windows/top_left_menu.h"

namespace Torvesk::Kestrova {
namespace {

/// What early releases stored as the "reward" of a season.
constexpr int kOldSeasonReward = 2;

Routine LoadPopupScene(int scene) {
  // Loaded additively, so the menu scene stays in place underneath.
  const std::shared_ptr<SceneLoad> load = Scenes::Load(scene, LoadMode::Additive);
  co_await Until([&] { return load->isDone; });
}

}  // namespace

Routine MainMenu::UnloadPopupScene(int scene) {
  const std::shared_ptr<SceneLoad> unload = Scenes::Unload(scene);
  co_await Until([&] { return unload->isDone; });
  // Released only after the unloading is done, when the scene no longer holds its assets.
  Assets::ReleaseUnused();
}

bool MainMenu::LevelUpIsPending() const {
  return Leveling::Instance()->CurrentLevel() != Leveling::Instance()->ClaimedLevel();
}

void MainMenu::LevelUp() {
  blockButtons = false;
  {
    // The level claimed and its achievement are saved together.
    const SaveStep step(SaveSteps::kLevelUp);
    // Claimed before the level is compared, so that the level just reached counts towards the
    // achievement: at kAchievementLevel or above the stage is completed, below it only updated.
    Leveling::Instance()->ClaimXp();
    if (Leveling::Instance()->ClaimedLevel() >= kAchievementLevel) {
      AchievementCompleteStage(Core::AchievementBasicsReachLevelId);
    } else {
      AchievementUpdate(Core::AchievementBasicsReachLevelId);
    }
  }

  GameMode* map = GetBaseModeByType(GameModeType::Career_Basics);
  if (!map) return;
  mainButtonsWindow->blockAnimation = false;
  topLeftMenuCanvas->SetEnabled(true);
  GameModeClicked(map, false);
}

void MainMenu::LevelUp(int from, int to) {
  // A second request during loading is dropped, otherwise the scene would be loaded twice.
  if (_levelUpIsLoading) return;
  blockButtons = true;
  ToggleMainCanvases(false);
  StartRoutine(LoadLevelUp(from, to));
}

Routine MainMenu::LoadLevelUp(int from, int to) {
  _levelUpIsLoading = true;
  // SetupLevelUp must have been called by the end of this wait, as the next line uses the window
  // without a test.
  if (!_levelUpWindow) co_await LoadPopupScene(Core::SceneLevelUp);
  _levelUpWindow->Setup(from, to);
  _levelUpWindow->Show();
  _levelUpIsLoading = false;
}

void MainMenu::SetupLevelUp(Kestrova::LevelUp* u) { _levelUpWindow = u; }

void MainMenu::LevelUpEnd() {
  // The pointer is emptied before the scene goes, so the next level-up loads a fresh window.
  std::exchange(_levelUpWindow, nullptr)->Hide();
  LevelUp();
  StartRoutine(UnloadPopupScene(Core::SceneLevelUp));
}

void MainMenu::RewardScreen(int type, std::function<void()> loadCallback) {
  // Type 0 means that there is nothing to present.
  if (type == 0 || _rewardScreenIsRunning) return;
  blockButtons = true;
  ToggleMainCanvases(false);
  StartRoutine(LoadRewardScreen(type, std::move(loadCallback)));
}

Routine MainMenu::LoadRewardScreen(int type, std::function<void()> loadCallback) {
  _rewardScreenIsRunning = true;
  if (!_rewardScreenWindow) co_await LoadPopupScene(Core::SceneMainMenuRewardScreen);
  // The callback runs once the window is there but before the menu is hidden.
  if (loadCallback) loadCallback();
  Hide();
  _rewardScreenWindow->Show();
  _rewardScreenWindow->TriggerShow(type);
  _rewardScreenIsRunning = false;
}

void MainMenu::SetupRewardScreen(Kestrova::RewardScreen* r) { _rewardScreenWindow = r; }

void MainMenu::RewardScreenEnd(int /*rewardId*/) {
  blockButtons = false;
  std::exchange(_rewardScreenWindow, nullptr)->Hide();
  Show();
  topLeftMenuCanvas->SetEnabled(true);

  // RouteToReward has already zeroed the stored key and left the reward here instead. It is taken
  // once; a reward that came another way is still read from the preferences.
  const int routed = std::exchange(_routedReward, 0);
  if (_currentContext == MenuContext::GameMode) {
    ReturnFromReward();
  } else if (_currentContext != MenuContext::Pratcise) {
    ReturnToCompetition(routed != 0 ? routed : Preferences::GetInt(Core::RewardKey));
  }
  // Cleared after the routing above, which may still read it.
  Preferences::SetInt(Core::RewardKey, 0);
  SetTrophyMark(true);
  StartRoutine(UnloadPopupScene(Core::SceneMainMenuRewardScreen));
}

void MainMenu::ReturnFromReward() {
  GameMode* screen = GetBaseModeByType(_currentGameMode);
  // Only the maps that hand out trophies take the player back to them.
  const bool givesTrophies = _currentGameMode == GameModeType::Career_Basics ||
                             _currentGameMode == GameModeType::DailyChallenges || CupOf(_currentGameMode);
  if (!screen || !givesTrophies) return;
  auto* map = dynamic_cast<CareerScreen*>(screen);
  if (map && Preferences::GetInt(Core::FinishedKey) == Core::TypePratcise) {
    CupFinished(Core::TypePratcise, false);
  } else {
    screen->BackFromRewardScreen();
  }
  screen->SetBlockAnimation(false);
  if (map) map->SetDelayReward(false);
}

void MainMenu::ReturnToCompetition(int reward) {
  // The old value 2 is turned into Core::TypeSeason before the comparisons, so such saves still
  // lead to their season.
  if (reward == kOldSeasonReward) reward = Core::TypeSeason;
  if (reward != Core::TypeSeason && reward != Core::TypeTournament) return ResetWindows(false);
  // If the same competition has also finished, its closing window comes before the return to its
  // screen.
  if (Preferences::GetInt(Core::FinishedKey) == reward) return CupFinished(reward, false);
  EnterCompetition(ModeOfType(reward), 1, false);
}

void MainMenu::CupFinished(int type, bool eventUpdate) {
  // Both ends of the range are included; other types are ignored.
  if (type < Core::TypeTournament || type > Core::TypeQatarPlayoff) return;
  const GameModeType mode = ModeOfType(type);
  const bool needsProgress = mode == GameModeType::Season || mode == GameModeType::Tournament || CupOf(mode);
  // A season, tournament or cup without loaded progress has nothing to show, so the window stays
  // closed and the menu untouched.
  if (needsProgress && !HeldProgress(mode)) return;

  ToggleMainCanvases(false);
  topLeftMenu->ButtonsActive(false, false, false);
  topLeftMenu->HeaderActive(false);
  // The bar is gone at once, and a banner that rested below it would cover the title.
  if (AchievementPopup* banner = AchievementPopup::Instance()) banner->SetHeaderPosition(false);
  cupFinishedWindow->Show();
  cupFinishedWindow->OpenWindow(type, eventUpdate);
}

void MainMenu::CupFinishedEnd() {
  cupFinishedWindow->Hide();
  topLeftMenuCanvas->SetEnabled(true);
  // Taken before FinishedKey is zeroed below.
  GameModeType mode = ModeOfType(Preferences::GetInt(Core::FinishedKey));
  // With the old reward value 2 still stored, the finish belongs to the season, whatever the key
  // says, unless it names the tournament.
  if (mode != GameModeType::Tournament && Preferences::GetInt(Core::RewardKey) == kOldSeasonReward)
    mode = GameModeType::Season;
  // Forgotten before the screen that it leads to saves anything, and so with the finish's mark that it has counted.
  Preferences::SetInt(Core::FinishedKey, 0);

  if (mode == GameModeType::Career_Basics || CupOf(mode)) SetEventsMark(true, true);
  if (mode == GameModeType::Season || mode == GameModeType::Tournament) {
    EnterCompetition(mode, 1, false);
  } else if (CupOf(mode) && GetBaseModeByType(mode)) {
    GameModeClicked(mode, false);
  } else {
    ResetWindows(false);
  }
}

void MainMenu::CupFinishedEventUpdateEnd(int type) {
  cupFinishedWindow->Hide();
  if (const MenuCup* cup = CupOfType(type)) {
    // The cup starts over: new progress, no team, and its unlock key back at 0. Progress must
    // already be held here, as it is when ShowUpdateNotices opened the window.
    HeldCup(cup->mode)->Create();
    SelectCupTeamByID(cup->mode, 0, KitType::Home, 0, true, false, false);
    Preferences::SetInt(cup->unlockKey, 0);
  } else if (type == Core::TypeSwipeUpdate) {
    Preferences::SetInt(Core::SettingsSwipeNotifyKey, 1);
    SetSettingsMark(false);
  }
  // Lets ShowUpdateNotices, which is waiting on this flag, go on to the next cup.
  _waitingForUpdateConfirm = false;
  SetEventsMark(true, true);
  ToggleMainCanvases(true);
}

}  // namespace Torvesk::Kestrova
