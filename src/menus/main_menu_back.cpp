/*
 * Takes the player back out of a menu place, by the on-screen arrow, by the device key or by a
 * full reset to the home page. Both kinds of back meet in BackFromPlace, which branches on
 * _currentContext and, inside a game mode, on _currentGameMode; what lies on top, such as a match
 * preview, is dealt with before the screen below it. ResetContext hides the place being left and
 * is also the first step of entering another one. The shop and the settings find their way back
 * through PreviousSelectedContext and _contextStack, which remember where the player came from.
 */
#include <algorithm>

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

// Game modes and the home page have no window here and give null, and a listed window may itself
// be null, so callers test the result.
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

// Null and hidden entries are skipped and the first visible screen in registry order wins.
// ResetWindows must clear all of them, so it walks the registry itself.
GameMode* MainMenu::VisibleModeScreen() const {
  for (const GameModeWrapper& wrapper : gameModes) {
    if (IsVisible(wrapper.Mode())) return wrapper.Mode();
  }
  return nullptr;
}

// Works from the old _currentContext, so a new one may be stored only afterwards. _currentGameMode
// is left as it was and can then name a mode that is no longer on screen, which is why
// ModeScreenIsBusy and CancelMatchPreview check for the GameMode context before they use it.
void MainMenu::ResetContext() {
  ResetBgImage();
  // Leaving the home page or the modes list drops the remembered return place; other changes keep
  // it. A shop opened from the settings stores Settings, passes here while Settings is still
  // current, and ShopBackClicked finds it again.
  if (_currentContext == MenuContext::Events || _currentContext == MenuContext::None) PreviousSelectedContext.Default();
  HideIfPresent(WindowOf(_currentContext));
  if (_currentContext == MenuContext::GameMode) {
    // These three are hidden by type, visible or not. With a season under a match preview both
    // calls matter: the season table has stepped aside and is reached by its type, the preview is
    // reached as the visible screen.
    const bool ownScreen = _currentGameMode == GameModeType::Season || _currentGameMode == GameModeType::Tournament ||
                           _currentGameMode == GameModeType::QuickMatch;
    if (ownScreen) HideIfPresent(GetBaseModeByType(_currentGameMode));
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

// Busy means a career map that is animating or holding back a reward, or a daily challenges screen
// that is animating. Outside a game mode the screen is null and the answer is false.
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

// Returns home from any depth. With sound false a busy mode screen does not stop it, but blocked
// buttons and a moving list still do.
void MainMenu::ResetWindows(bool sound) {
  if (blockButtons || PlaceBlocksInput()) return;
  PreviousSelectedContext.Default();
  if (sound && ModeScreenIsBusy()) return;

  // The steps up to ResetContext depend on the place and mode still being the old ones; moved
  // below it, they would find None and Unknown.
  if (GameMode* screen = GetBaseModeByType(_currentGameMode)) screen->ResetWindow();
  // The home button is left out here because HomeButtonMark runs at the end, once the context is
  // None and no badge is held back for the current place.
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

// With button true this is the arrow and goes back one step from the current place; with false it
// goes straight to the home page and forgets the stacked contexts. An open tutorial stops both.
void MainMenu::BackClicked(bool button) {
  if (!tutorial->IsHidden()) return;
  if (button) return BackFromPlace(false);
  ShowHomePage();
  ResetContext();
  _contextStack.clear();
  PlaySound(SoundType::ButtonClick);
}

// Loading animations swallow the key. The money popup is answered with no even while the tutorial
// is open, because it is checked first.
void MainMenu::DeviceBackClicked() {
  if (loadingAnim->IsShown() || gameModeLoadingAnim->IsShown()) return;
  if (IsVisible(notEnoughMoneyWindow)) return notEnoughMoneyWindow->ButtonClicked(false);
  if (tutorial->IsHidden()) BackFromPlace(true);
}

// Returns true if a question was open and has now been cancelled, which tells the caller that this
// back press is used up.
bool MainMenu::AnswerNo() {
  if (!IsVisible(confirmWindow)) return false;
  confirmWindow->Cancel(true);
  return true;
}

void MainMenu::BackFromPlace(bool deviceKey) {
  // Kept as a copy because the window's own BackClicked may change _currentContext, while the
  // switch below must follow the place that was left.
  const MenuContext context = _currentContext;
  if (context == MenuContext::GameMode) return BackFromMode(deviceKey);
  if (context == MenuContext::None) {
    if (deviceKey && !AnswerNo()) ShowQuitConfirmWindow();
    return;
  }
  // Only the team editor's question, and on the key the achievements' one, are answered here: every other place's
  // own back deals with what it has open.
  const bool answersFirst =
      context == MenuContext::Customization || (deviceKey && context == MenuContext::Achievements);
  if (answersFirst && AnswerNo()) return;

  MenuWindow* window = WindowOf(context);
  if (deviceKey && context == MenuContext::Trophies) {
    HomeButtonMark();
    // While the room is still loading, the key gives up the visit: the room is then set up but not shown.
    if (!IsVisible(window)) return BackClicked(false);
  }
  // The arrow does nothing in the help window, nor in the modes list while it blocks input. The
  // device key passes in both cases.
  const bool arrowIsDead =
      context == MenuContext::Help || (context == MenuContext::Events && gamemodesWindow->BlockInput());
  if (!IsVisible(window) || (!deviceKey && arrowIsDead)) return;
  window->BackClicked();
  switch (context) {
    // A claim whose animation was cut short by leaving has not been counted on the home page yet.
    case MenuContext::Achievements: return SetAchievementsMark(true);
    case MenuContext::DailyQuests: return deviceKey ? HomeButtonMark() : SetQuestsMark(_questMarkActive, true);
    case MenuContext::Trophies:
      if (!deviceKey) HomeButtonMark();
      return;
    case MenuContext::Shop:
      if (deviceKey) return;
      SetShopMark(false);
      return HomeButtonMark();
    default: return;
  }
}

// The quick match screen also serves as the match preview of other modes, so it is asked whatever
// the current mode is. True means the press was used for closing the preview.
bool MainMenu::BackFromPreview() {
  auto* preview = GetModeByType<QuickMatchScreen>(GameModeType::QuickMatch);
  if (!preview || !preview->IsPreview()) return false;
  preview->BackClicked();
  return true;
}

void MainMenu::BackFromRegistry() {
  if (GameMode* screen = VisibleModeScreen()) screen->BackClicked();
}

void MainMenu::BackFromTeamChoiceOrRegistry() {
  if (IsVisible(selectTeamWindow)) return selectTeamWindow->BackClicked();
  BackFromRegistry();
}

// The kit window lies over the mode's screens and takes the press first. After that each mode has
// its own order of layers; a mode not listed just passes the press to the visible screen.
void MainMenu::BackFromMode(bool deviceKey) {
  if (deviceKey && gameModes.empty()) return;
  if (chooseKitWindow && chooseKitWindow->IsUp()) return chooseKitWindow->Hide();
  switch (_currentGameMode) {
    case GameModeType::Career_Basics: return BackFromTeamChoiceOrRegistry();
    case GameModeType::DailyChallenges:
      if (deviceKey && DivisionUpIsShown()) return _divisionUpWindow->TriggerHide();
      if (!BackFromPreview()) BackFromRegistry();
      return;
    case GameModeType::Copa:
    case GameModeType::LOC:
    case GameModeType::Euro:
    case GameModeType::Qatar:
      if (BackFromPreview() || AnswerNo()) return;
      return BackFromTeamChoiceOrRegistry();
    case GameModeType::Season:
    case GameModeType::Tournament: return BackFromCompetition(deviceKey);
    case GameModeType::QuickMatch:
      if (GameMode* screen = GetBaseModeByType(GameModeType::QuickMatch)) screen->BackClicked();
      return;
    // The club career's own back leads from its team choice.
    case GameModeType::RealCareer: return deviceKey ? BackFromRegistry() : BackFromTeamChoiceOrRegistry();
    default: return BackFromRegistry();
  }
}

// Closes one layer per press, from the top down: preview, team profile, question, help popup,
// expanded table, the screen itself, team choice. Changing the order would close a screen under
// something still open on it.
void MainMenu::BackFromCompetition(bool deviceKey) {
  if (BackFromPreview()) return;
  if (ShowsTeamProfile()) return BackFromTeamProfile();
  if (deviceKey && AnswerNo()) return;
  const bool season = _currentGameMode == GameModeType::Season;
  if ((deviceKey || season) && IsVisible(helpPopupWindow)) return helpPopupWindow->Cancel();
  GameMode* screen = GetBaseModeByType(_currentGameMode);
  // The cast gives null for a missing screen, so the table's detail view is asked for only when a
  // SeasonScreen exists.
  if (auto* table = dynamic_cast<SeasonScreen*>(screen); table && table->IsDetailView())
    return table->ExpandTableCloseClicked();
  if (IsVisible(screen)) return screen->BackClicked();
  // Between the team choice and the table nothing may show: the key still leaves for the modes list.
  if (IsVisible(selectTeamWindow) || (deviceKey && selectTeamWindow)) selectTeamWindow->BackClicked();
}

void MainMenu::ShopBackClicked() {
  // A copy, because the stored place is cleared before anything is opened, while ReopenMode and
  // the modeLayer test still need the old mode, layer and team selection flag.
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

// Opening the mode is not enough if the player had left from its team choice: that choice is then
// opened on top for the basics, the club career and the cups.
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
  // TrophiesClicked pushes its own entry, so the old one is popped first; otherwise each trip from
  // the trophy room to the settings and back would leave one more on the stack.
  if (!_contextStack.empty()) {
    const MenuContext previous = _contextStack.back();
    _contextStack.pop_back();
    if (previous == MenuContext::Trophies) return TrophiesClicked();
  }
  // Until the basics are finished the way back leads to their map instead of the home page. A map
  // that is not there yet is loaded first.
  if (!BasicsUnfinished()) return BackClicked(false);
  if (GameMode* map = GetBaseModeByType(GameModeType::Career_Basics)) return GameModeClicked(map, false);
  LoadAndOpen(GameModeType::Career_Basics);
}

// Counterpart of ShowMatchPreview: that one hides the mode's screen with HideWithoutReset, this
// one brings it back with ShowWithoutReset. The basics map is in neither, as it is not hidden for
// a preview.
void MainMenu::CancelMatchPreview() {
  topLeftMenu->ButtonsActive(true, false, true);
  const GameModeType mode = _currentContext == MenuContext::GameMode ? _currentGameMode : GameModeType::Unknown;
  // The modes whose screens step aside for a preview.
  constexpr GameModeType kPreviewed[] = {
      GameModeType::DailyChallenges, GameModeType::Copa,       GameModeType::LOC,        GameModeType::Euro,
      GameModeType::Season,          GameModeType::Tournament, GameModeType::RealCareer, GameModeType::Qatar};
  if (std::ranges::find(kPreviewed, mode) != std::end(kPreviewed)) {
    ShowHeader(ModeNameKey(mode));
    if (GameMode* screen = GetBaseModeByType(mode)) screen->ShowWithoutReset();
  }
  PlaySound(SoundType::ButtonClick);
}

void MainMenu::CancelUserProfileDetail() { PlaySound(SoundType::ButtonClick); }

}  // namespace Torvesk::Kestrova
