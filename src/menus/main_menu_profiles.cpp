/*
 * Shows the team profile of a season or tournament, and the squad view that opens from it. The
 * card and the squad view take turns on screen, and BackFromTeamProfile retraces the steps: squad
 * details, squad, card, home.
 */
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "menus/main_menu.h"
#include "season/ui/playoff_tree.h"
#include "season/ui/season_main_table.h"
#include "season/ui/user_profile.h"
#include "season/ui/user_profile_detail.h"

namespace Torvesk::Kestrova {
namespace {

bool IsUp(const GameWindow* window) { return window && !window->IsHidden(); }

}  // namespace

void MainMenu::ShowTeamProfile(GameModeType mode) {
  const bool competition = mode == GameModeType::Season || mode == GameModeType::Tournament;
  // A profile needs a chosen team, so a competition that has not been started shows none.
  if (blockButtons || !profileCard || !competition || SelectedTeamID(mode) <= 0) return;
  if (GameMode* screen = GetBaseModeByType(mode)) screen->HideWithoutReset();
  if (squadView) squadView->Hide();
  profileCard->Setup(mode == GameModeType::Season ? Core::TypeSeason : Core::TypeTournament);
  profileCard->Show();
  PlaySound(SoundType::ButtonClick);
}

void MainMenu::ShowSquad() {
  // The card must be up, since the squad view replaces it and hands back to it.
  if (blockButtons || !squadView || !IsUp(profileCard)) return;
  const bool season = _currentGameMode == GameModeType::Season;
  auto* table = GetModeByType<SeasonMainTable>(GameModeType::Season);
  auto* bracket = GetModeByType<PlayoffTree>(GameModeType::Tournament);
  squadView->seasonMainTable = table;
  squadView->playoffTree = bracket;
  const IScheduledGame* next =
      season ? (table ? table->NextMatch() : nullptr) : (bracket ? bracket->NextMatch() : nullptr);
  profileCard->Hide();
  squadView->Show();
  // With no next match, or with the competition's screen not loaded, both team ids are 0.
  squadView->SetTeams(next ? next->HomeTeamId() : 0, next ? next->AwayTeamId() : 0,
                      season ? UserProfileDetail::kSeason : UserProfileDetail::kTournament);
  PlaySound(SoundType::ButtonClick);
}

bool MainMenu::ShowsTeamProfile() const { return IsUp(profileCard) || IsUp(squadView); }

void MainMenu::HideTeamProfile() {
  if (IsUp(squadView)) squadView->Hide();
  if (IsUp(profileCard)) profileCard->Hide();
}

void MainMenu::BackFromTeamProfile() {
  if (IsUp(squadView)) {
    // Asked before BackClicked, which may itself leave the details; afterwards the answer could no
    // longer tell the two steps apart.
    const bool detailed = squadView->IsDetailed();
    squadView->BackClicked();
    if (detailed) return;
    squadView->Hide();
    profileCard->Show();
    return;
  }
  // The card's own back, which leads home.
  profileCard->BackClicked();
}

}  // namespace Torvesk::Kestrova
