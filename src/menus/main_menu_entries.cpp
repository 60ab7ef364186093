/*
 * Opens the places of the main menu and the match preview. An entry typically checks blockButtons,
 * calls Enter or EnterMode to leave the old place and store the new one, sets the header, shows
 * its window and ends in FinishEntry. GameModeClicked sends some modes on to entries of their own,
 * where a missing team leads to the team choice first. A preview does not change the current
 * place, so the mode below it is still known when it closes.
 */
#include "core/audio/sound_type.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "cups/model/cup_progress.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/widgets/main_menu_button.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "menus/windows/main_menu_tutorial.h"
#include "menus/windows/modes_ui.h"
#include "menus/windows/top_left_menu.h"
#include "realcareer/model/real_career_schedule.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kGlowSpeed = 0.5f;  // alpha a second

}  // namespace

// ResetContext has to come first: it hides the window of _currentContext, and with the new value
// already stored it would hide the wrong one.
void MainMenu::Enter(MenuContext context) {
  ResetContext();
  _currentContext = context;
  mainButtonsWindow->Hide();
  topLeftMenu->ButtonsActive(true, false, true);
}

void MainMenu::EnterMode(GameModeType mode) {
  Enter(MenuContext::GameMode);
  // Stored after Enter, because ResetContext still needs the old mode to hide its screen.
  _currentGameMode = mode;
}

void MainMenu::ShowHeader(const char* key, bool shop) { topLeftMenu->HeaderActive(true, Loc::Get(key), shop); }

// Shows the bubble once: a flag of 0 or none lets it through, and it is then stored as 1. The
// tutorial must exist; callers that may lack it check beforehand.
void MainMenu::ShowFirstVisitHint(const char* flagKey, const char* textKey, int fontSize) {
  if (GameData::GetIntOr(flagKey) != 0) return;
  tutorial->SetBubble(textKey, fontSize);
  GameData::SetInt(flagKey, 1);
}

void MainMenu::FinishEntry(bool audio) {
  _isClick = true;
  if (audio) PlaySound(SoundType::ButtonClick);
}

void MainMenu::GameModeClicked(GameMode* screen, bool audio) {
  if (!screen || blockButtons) return;
  const GameModeType mode = screen->Type();
  // These modes have their own entry and leave before EnterMode, which would otherwise run twice.
  if (mode == GameModeType::Season || mode == GameModeType::Tournament) return EnterCompetition(mode, 0, audio);
  if (mode == GameModeType::QuickMatch) return QuickMatchClicked(audio);
  if (mode == GameModeType::RealCareer && SelectedRealCareerTeamID() <= 0) return RealCareerClicked(audio);

  EnterMode(mode);
  screen->Show();
  screen->SetBlockAnimation(false);
  const MenuCup* cup = CupOf(mode);
  // The maps bring their own background.
  bgImage->SetEnabled(!cup && mode != GameModeType::Career_Basics);
  // Replaces the buttons that Enter has just set, so this must stay below EnterMode.
  if (mode == GameModeType::Career_Basics && BasicsUnfinished()) topLeftMenu->ButtonsActive(false, true, false);

  if (mode == GameModeType::Debug) {
    topLeftMenu->HeaderActive(true, "Levels Debug");
  } else if (mode != GameModeType::RealCareer) {
    ShowHeader(ModeNameKey(mode));
  }

  // A cup without a chosen team counts for no achievement. With 30 of 30 stars both the entering
  // and the full-stars achievement are updated, with 29 only the first.
  if (cup && SelectedTeamID(mode) > 0) {
    AchievementUpdate(cup->enterId);
    const CupProgress* progress = HeldCup(mode);
    if (progress && progress->TotalStars() >= progress->MaxStars()) AchievementUpdate(cup->maxStarsId);
  }
  FinishEntry(audio);
}

void MainMenu::PratciseClicked(bool audio) {
  GameMode* map = GetBaseModeByType(GameModeType::Career_Basics);
  if (blockButtons || !map) return;
  EnterMode(GameModeType::Career_Basics);
  map->Show();
  map->SetBlockAnimation(false);
  FinishEntry(audio);
}

void MainMenu::QuickMatchClicked(bool audio) {
  auto* screen = GetModeByType<QuickMatchScreen>(GameModeType::QuickMatch);
  if (blockButtons || !screen) return;
  EnterMode(GameModeType::QuickMatch);
  ShowHeader("menu_quickmatch");
  // The same screen also serves as the match preview, so it is set up for a quick match on each
  // entry.
  screen->SetupQuickMatch();
  screen->Show();
  ShowFirstVisitHint(Core::MainMenuTutorialQuickMatch, "info_quickmatch");
  FinishEntry(audio);
}

void MainMenu::SeasonClicked(int level, bool audio) { EnterCompetition(GameModeType::Season, level, audio); }
void MainMenu::TournamentClicked(int level, bool audio) { EnterCompetition(GameModeType::Tournament, level, audio); }

// Level 0 stops at the team window with the mode's info, another level goes straight to the table
// or bracket. Without a chosen team the level does not matter and the team choice opens.
void MainMenu::EnterCompetition(GameModeType mode, int level, bool audio) {
  if (blockButtons) return;
  HideTeamProfile();
  EnterMode(mode);
  // Set after EnterMode, whose ResetContext may put PreviousSelectedContext back to its defaults.
  PreviousSelectedContext.isTeamSelection = level == 0;
  const bool isSeason = mode == GameModeType::Season;
  GameMode* screen = GetBaseModeByType(mode);
  FinishEntry(audio);

  if (SelectedTeamID(mode) <= 0) {
    return ShowTeamChoice(mode, isSeason ? SelectTeamContext::Season : SelectTeamContext::Tournament,
                          TeamTypeFlag::Europe, isSeason ? TeamType::Club : TeamType::Nation);
  }
  if (level == 0) {
    if (screen) screen->Hide();
    selectTeamWindow->SetupModeInfo(isSeason ? Core::TypeSeason : Core::TypeTournament);
    selectTeamWindow->Show();
  } else if (isSeason) {
    if (screen) screen->Show();
    AchievementUpdate(Core::AchievementSeasonEnterId);
  } else {
    StartRoutine(ShowTournament(screen));
  }
  ShowHeader(ModeNameKey(mode));
}

Routine MainMenu::ShowTournament(Ref<GameMode> t) {
  co_await EndOfFrame();
  // Tested after the wait, since the caller may pass null and the screen may be gone by the end of
  // the frame.
  if (t) t->Show();
}

// The team id is read again from the saved data first. Coming from the team choice with a positive
// id creates a career, and if that fails the menu stays as it is. Otherwise an existing team opens
// the career and an id of 0 leads to the team choice.
void MainMenu::RealCareerClicked(bool fromTeamSelection, int id, bool audio) {
  constexpr GameModeType kMode = GameModeType::RealCareer;
  _selectedTeamIDs[kMode] = GameData::GetIntOr(Core::SelectedRealCareerTeamIDKey);
  if (fromTeamSelection && id > 0 && !CreateRealCareer(id)) return;
  if (fromTeamSelection || SelectedRealCareerTeamID() != 0) return LoadAndOpen(kMode);
  if (blockButtons) return;

  EnterMode(kMode);
  PreviousSelectedContext.isTeamSelection = true;
  ShowTeamChoice(kMode, SelectTeamContext::RealCareer, TeamTypeFlag::Europe, TeamType::Club);
  FinishEntry(audio);
}

void MainMenu::EventsClicked(bool audio) {
  if (blockButtons) return;
  Enter(MenuContext::Events);
  ShowHeader("label_events");
  gamemodesWindow->Show();
  ShowFirstVisitHint(Core::MainMenuTutorialEvents, "info_events");
  FinishEntry(audio);
}

void MainMenu::SettingsClicked() {
  if (blockButtons) return;
  Enter(MenuContext::Settings);
  // While the basics are unfinished the home button is off, matching SettingsBackClicked, which
  // then leads to the basics map.
  topLeftMenu->HomeButtonActive(!BasicsUnfinished());
  UpdateTopHeaderText();
  settingsWindow->Show();
  FinishEntry(true);
}

void MainMenu::HelpClicked() {
  if (blockButtons) return;
  // The steps of Enter without its ButtonsActive call: help only switches the home button on, and
  // BackFromPlace ignores the arrow here.
  ResetContext();
  _currentContext = MenuContext::Help;
  mainButtonsWindow->Hide();
  topLeftMenu->HomeButtonActive(true);
  helpWindow->Show();
  FinishEntry(true);
}

void MainMenu::TeamCustomizationClicked() {
  if (blockButtons || !teamCustomizationWindow) return;
  Enter(MenuContext::Customization);
  ShowHeader("label_teamcustomization");
  teamCustomizationWindow->Setup();
  teamCustomizationWindow->Show();
  FinishEntry(true);
}

void MainMenu::ShopClicked(int tab, bool audio, bool setPrevContext) {
  if (blockButtons || !shopWindow) return;
  // Inside the shop only the tab changes. Storing the context again would make the shop its own
  // return place, and ShopBackClicked would then open nothing.
  const bool inShop = _currentContext == MenuContext::Shop;
  if (!inShop) {
    // Must come before Enter, which replaces the current context.
    if (setPrevContext) PreviousSelectedContext.SetContext(_currentContext, _currentGameMode);
    Enter(MenuContext::Shop);
    topLeftMenu->HomeButtonActive(!BasicsUnfinished());
    ShowHeader("menu_shop", true);
    shopWindow->Show();
  }
  shopWindow->OpenShop(tab, inShop);
  HomeButtonMark();
  FinishEntry(audio);
}

void MainMenu::GameToShop() {
  GameInfo& order = *GameInfo::Instance();
  order.SetGoToShop(false);
  if (order.GameType() >= GameType::Pratcise)
    PreviousSelectedContext.SetContext(MenuContext::GameMode, ModeOf(order.GameType()));
  PreviousSelectedContext.SetIDs(order.PratciseId(), 0);
  ShopClicked(ShopTab::kEnergy, true, false);
}

// Borrows the quick match screen and leaves _currentContext and _currentGameMode alone, so
// BackFromMode and CancelMatchPreview still know the mode underneath. With ignoreBlock the preview
// opens even while buttons are blocked.
void MainMenu::ShowMatchPreview(GameType type, int homeID, int awayID, const std::string& titleText, int stadiumID,
                                int playCost, bool ignoreBlock) {
  auto* preview = GetModeByType<QuickMatchScreen>(GameModeType::QuickMatch);
  if ((blockButtons && !ignoreBlock) || !preview) return;

  KitType kitType = KitType::Home;
  int kitId = 0;
  const GameModeType mode = _currentContext == MenuContext::GameMode ? _currentGameMode : GameModeType::Unknown;
  // The basics are given no progress here, so their map is not hidden and the home kit stays.
  // Other modes step aside only if they hold progress.
  if (const IGameModeProgress* progress = mode == GameModeType::Career_Basics ? nullptr : HeldProgress(mode)) {
    if (GameMode* screen = GetBaseModeByType(mode)) screen->HideWithoutReset();
    // A challenge is played in the home kit.
    if (mode != GameModeType::DailyChallenges) progress->GetCurrentKit(kitType, kitId);
  }
  if (mode == GameModeType::RealCareer && _realCareerSchedule && _realCareerSchedule->Save()) {
    if (const SeasonScheduleGame* next = _realCareerSchedule->Save()->NextGame())
      kitType = next->HomeTeamId() == SelectedRealCareerTeamID() ? KitType::Home : KitType::Away;
  }

  HideTeamProfile();
  ChangeHeader(Loc::Get("match_preview"), true);
  preview->SetupMatchPreview(type, homeID, kitType, kitId, awayID, titleText, stadiumID, playCost);
  preview->Show();
  FinishEntry(true);
}

void MainMenu::UpdateTopHeaderText() { ShowHeader("menu_settings"); }

void MainMenu::ChangeHeader(const std::string& label, bool active) {
  topLeftMenu->ButtonsActive(true, false, true);
  topLeftMenu->HeaderActive(active, label);
}

// The button of the place already open gives no glow.
void MainMenu::MainMenuButtonDown(MainMenuButton* b) {
  if (b->Context() != _currentContext) StartRoutine(BgEffectOnRoutine(b->BaseColor()));
}

void MainMenu::MainMenuButtonUp(MainMenuButton* b) {
  if (b->Context() != _currentContext) _isUp = true;
}

Routine MainMenu::BgEffectOnRoutine(Color targetColor) {
  bgEffectImage->node->SetActive(true);
  bgEffectImage->color = targetColor.WithAlpha(0);
  // MoveTowards stops at baseAlpha, so the loop ends exactly there. At 0.5 a second, a baseAlpha
  // of 0.3 is reached after about 0.6 seconds whatever the frame rate; one of 0 skips the loop.
  for (float alpha = 0; alpha < baseAlpha;) {
    co_await NextFrame();
    alpha = Math::MoveTowards(alpha, baseAlpha, kGlowSpeed * Time::Delta());
    bgEffectImage->SetAlpha(alpha);
  }
}

}  // namespace Torvesk::Kestrova
