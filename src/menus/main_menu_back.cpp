#include "core/audio/sound_type.h"
#include "core/widgets/loading_anim.h"
#include "core/widgets/not_enough_money.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/windows/choose_kit_window.h"
#include "menus/windows/cup_finished.h"
#include "menus/windows/help_window.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/main_menu_tutorial.h"
#include "menus/windows/modes_ui.h"
#include "menus/windows/top_left_menu.h"

namespace Torvesk::Kestrova {
namespace {

bool IsVisible(const GameWindow* window) { return window && !window->IsHidden(); }

void HideIfPresent(GameWindow* window) {
  if (window) window->Hide();
}

}  // namespace

void MainMenu::ResetBgImage() {
  bgImage->SetEnabled(true);
  bgImage->sprite = bgSprite;
  bgImage->mode = UiImage::Mode::Covering;
}

MenuWindow* MainMenu::WindowOf(MenuContext context) const {
  switch (context) {
    case MenuContext::Settings: return settingsWindow;
    case MenuContext::Help: return helpWindow;
    case MenuContext::Events: return gamemodesWindow;
    case MenuContext::Shop: return shopWindow;
    case MenuContext::Customization: return teamCustomizationWindow;
    case MenuContext::Trophies: return _trophyRoom;
    case MenuContext::DailyQuests: return dailyQuestsWindow;
    case MenuContext::Achievements: return achievementsWindow;
    default: return nullptr;
  }
}

GameMode* MainMenu::VisibleModeScreen() const {
  for (const GameModeWrapper& wrapper : gameModes) {
    if (IsVisible(wrapper.Mode())) return wrapper.Mode();
  }
  return nullptr;
}

void MainMenu::ResetContext() {
  ResetBgImage();
  if (_currentContext == MenuContext::Events || _currentContext == MenuContext::None) PreviousSelectedContext.Default();
  HideIfPresent(WindowOf(_currentContext));
  if (_currentContext == MenuContext::GameMode) {
    HideIfPresent(VisibleModeScreen());
    HideIfPresent(selectTeamWindow);
    HideTeamProfile();
  }
  if (chooseKitWindow && chooseKitWindow->IsUp()) chooseKitWindow->ForceHide();
  _currentContext = MenuContext::None;
}

void MainMenu::ShowHomePage() {
  bgEffectImage->node->SetActive(false);
  mainButtonsWindow->Show();
  topLeftMenu->ButtonsActive(false, false, false);
  topLeftMenu->HeaderActive(false);
}

bool MainMenu::ModeScreenIsBusy() const {
  const GameMode* screen = _currentContext == MenuContext::GameMode ? GetBaseModeByType(_currentGameMode) : nullptr;
  if (const auto* map = dynamic_cast<const CareerScreen*>(screen)) return map->BlockAnimation() || map->DelayReward();
  return screen && screen->Type() == GameModeType::DailyChallenges && screen->BlockAnimation();
}

/// A list or a quest track that is still moving keeps the player there until it rests.
bool MainMenu::PlaceBlocksInput() const {
  switch (_currentContext) {
    case MenuContext::Events: return gamemodesWindow->BlockInput();
    case MenuContext::Achievements: return achievementsWindow && achievementsWindow->BlockInput();
    case MenuContext::DailyQuests: return dailyQuestsWindow && dailyQuestsWindow->BlockInput();
    default: return false;
  }
}

void MainMenu::ResetWindows(bool sound) {
  if (blockButtons || PlaceBlocksInput()) return;
  PreviousSelectedContext.Default();
  if (sound && ModeScreenIsBusy()) return;

  if (GameMode* screen = GetBaseModeByType(_currentGameMode)) screen->ResetWindow();
  if (_currentContext == MenuContext::Achievements) SetAchievementsMark(false);
  if (_currentContext == MenuContext::Customization) {
    teamCustomizationWindow->RefreshTeam();
    teamCustomizationWindow->SendAnalytics();
  }
  ResetContext();
  _currentGameMode = GameModeType::Unknown;
  _isUp = _isClick = false;
  ShowHomePage();
  topLeftMenuCanvas->SetEnabled(true);

  const std::initializer_list<GameWindow*> windows{
      selectTeamWindow, teamCustomizationWindow, cupFinishedWindow, settingsWindow, shopWindow,
      helpWindow,       gamemodesWindow};
  for (GameWindow* window : windows) HideIfPresent(window);
  _contextStack.clear();
  HideTeamProfile();
  for (const GameModeWrapper& wrapper : gameModes) HideIfPresent(wrapper.Mode());
  HomeButtonMark();
  if (sound) PlaySound(SoundType::ButtonClick);
}

void MainMenu::BackClicked(bool button) {
  if (!tutorial->IsHidden()) return;
  if (button) return BackFromPlace(false);
  ShowHomePage();
  ResetContext();
  _contextStack.clear();
  PlaySound(SoundType::ButtonClick);
}

void MainMenu::DeviceBackClicked() {
  if (loadingAnim->IsShown() || gameModeLoadingAnim->IsShown()) return;
  if (IsVisible(notEnoughMoneyWindow)) return notEnoughMoneyWindow->ButtonClicked(false);
  if (tutorial->IsHidden()) BackFromPlace(true);
}

/// The device key closes any popup first; a popup that is still opening or closing takes the key too, and ignores it.
/// The arrow closes only the kit chooser over a mode, the help over the season's table and the question of the team
/// editor or a cup; any other popup keeps to its own buttons.
bool MainMenu::ClosePopup(bool deviceKey) {
  const bool mode = _currentContext == MenuContext::GameMode;
  const bool confirmTakesArrow = _currentContext == MenuContext::Customization || (mode && CupOf(_currentGameMode));
  const bool helpTakesArrow = mode && _currentGameMode == GameModeType::Season;
  if (deviceKey && DivisionUpIsShown()) {
    _divisionUpWindow->TriggerHide();
  } else if ((deviceKey || confirmTakesArrow) && IsVisible(confirmWindow)) {
    confirmWindow->Cancel(true);
  } else if ((deviceKey || helpTakesArrow) && IsVisible(helpPopupWindow)) {
    helpPopupWindow->Cancel();
  } else if ((deviceKey || mode) && chooseKitWindow && chooseKitWindow->IsUp()) {
    chooseKitWindow->Hide();
  } else {
    return false;
  }
  return true;
}

void MainMenu::BackFromPlace(bool deviceKey) {
  if (ClosePopup(deviceKey)) return;
  const MenuContext context = _currentContext;
  if (context == MenuContext::GameMode) return BackFromMode(deviceKey);
  if (context == MenuContext::None && deviceKey) return ShowQuitConfirmWindow();

  const bool arrowIsDead =
      context == MenuContext::Help || (context == MenuContext::Events && gamemodesWindow->BlockInput());
  MenuWindow* window = WindowOf(context);
  // While the room is still loading, the key gives up the visit: the room is then set up but not shown.
  if (deviceKey && context == MenuContext::Trophies && !IsVisible(window)) return BackClicked(false);
  if (!IsVisible(window) || (!deviceKey && arrowIsDead)) return;
  window->BackClicked();
  switch (context) {
    // A claim whose animation was cut short by leaving has not been counted on the home page yet.
    case MenuContext::Achievements: return SetAchievementsMark(true);
    case MenuContext::DailyQuests: return deviceKey ? HomeButtonMark() : SetQuestsMark(_questMarkActive, true);
    case MenuContext::Trophies: return HomeButtonMark();
    case MenuContext::Shop: SetShopMark(false); return HomeButtonMark();
    default: return;
  }
}

void MainMenu::BackFromMode(bool deviceKey) {
  // The quick match's screen may be this mode's preview.
  GameMode* quickMatch = GetBaseModeByType(GameModeType::QuickMatch);
  if (IsVisible(quickMatch)) return quickMatch->BackClicked();

  if (ShowsTeamProfile()) return BackFromTeamProfile();
  GameMode* screen = VisibleModeScreen();
  if (auto* table = dynamic_cast<SeasonScreen*>(screen); table && table->IsDetailView())
    return table->ExpandTableCloseClicked();
  const bool keyIsDead = deviceKey && _currentGameMode == GameModeType::RealCareer;
  if (IsVisible(selectTeamWindow) && !keyIsDead) return selectTeamWindow->BackClicked();
  if (screen) return screen->BackClicked();
  // Between the team choice and the table nothing may show: the key still leaves for the modes list.
  const bool competition = _currentGameMode == GameModeType::Season || _currentGameMode == GameModeType::Tournament;
  if (deviceKey && competition && selectTeamWindow) selectTeamWindow->BackClicked();
}

void MainMenu::ShopBackClicked() {
  const PreviousContext previous = PreviousSelectedContext;
  if (previous.menuContext == MenuContext::None) return BackClicked(false);

  PreviousSelectedContext.SetContext(MenuContext::None, GameModeType::Unknown);
  switch (previous.menuContext) {
    case MenuContext::Settings: SettingsClicked(); break;
    case MenuContext::Events: EventsClicked(false); break;
    case MenuContext::Customization: TeamCustomizationClicked(); break;
    case MenuContext::Trophies: TrophiesClicked(); break;
    case MenuContext::DailyQuests: DailyQuestsClicked(); break;
    case MenuContext::Achievements: AchievementsClicked(); break;
    case MenuContext::GameMode: ReopenMode(previous); break;
    default: break;
  }
  if (previous.modeLayer > 0) bgImage->SetEnabled(true);
  PlaySound(SoundType::ButtonClick);
}

void MainMenu::ReopenMode(const PreviousContext& previous) {
  const GameModeType mode = previous.gameModeType;
  if (GameMode* screen = GetBaseModeByType(mode)) screen->ResetWindow();
  OpenModeType(mode);
  if (!previous.isTeamSelection) return;
  if (mode == GameModeType::Career_Basics) SelectCareerTeam();
  if (mode == GameModeType::RealCareer) RealCareerClicked(true);
  if (CupOf(mode)) SelectCupTeam(mode);
}

void MainMenu::SettingsBackClicked() {
  if (!_contextStack.empty()) {
    const MenuContext previous = _contextStack.back();
    _contextStack.pop_back();
    if (previous == MenuContext::Trophies) return TrophiesClicked();
  }
  if (!BasicsUnfinished()) return BackClicked(false);
  if (GameMode* map = GetBaseModeByType(GameModeType::Career_Basics)) return GameModeClicked(map, false);
  LoadAndOpen(GameModeType::Career_Basics);
}

void MainMenu::CancelMatchPreview() {
  topLeftMenu->ButtonsActive(true, false, true);
  const GameModeType mode = _currentContext == MenuContext::GameMode ? _currentGameMode : GameModeType::Unknown;
  if (ModeNameKey(mode) && mode != GameModeType::Career_Basics && mode != GameModeType::QuickMatch) {
    ShowHeader(ModeNameKey(mode));
    if (GameMode* screen = GetBaseModeByType(mode)) screen->ShowWithoutReset();
  }
  PlaySound(SoundType::ButtonClick);
}

void MainMenu::CancelUserProfileDetail() { PlaySound(SoundType::ButtonClick); }

}  // namespace Torvesk::Kestrova
