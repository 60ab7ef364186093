/*
 * Lets the user pick a team from a carousel of flags and passes the pick to the menu in the way
 * its opening context asks for. `Setup` fills the carousel, which calls `SelectItemById` as cards
 * cross the middle; the id kept there is what `AcceptClicked` sends on.
 */
#include "teams_shop/ui/select_team_window.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "teams_shop/ui/team_filter.h"
#include "teams_shop/ui/team_stats_ui.h"

namespace Torvesk::Kestrova {

void SelectTeamWindow::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  // European nations are the fallback when nothing has called `Setup` before the first frame.
  if (!_setup) Setup(TeamType::Nation, TeamTypeFlag::Europe);
}

void SelectTeamWindow::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, &SelectTeamWindow::LanguageChanged);
  // Catches up with a language change that came while the window was disabled and not subscribed.
  LanguageChanged();
}

void SelectTeamWindow::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void SelectTeamWindow::LanguageChanged() {
  // The team's name waits for the next `Show`, which forces a rewrite although the id is the same.
  _localizationChanged = true;
  UpdateTitle();
}

void SelectTeamWindow::UpdateTitle() {
  titleText->SetText(Loc::Get(_teamType == TeamType::Club ? "season_choose" : "tournament_choose"));
}

void SelectTeamWindow::Setup(TeamType type, TeamTypeFlag filterFlags) {
  // The first call always builds the list, even if its arguments equal the initial values. Later
  // calls with the same arguments keep the list and its scroll position.
  if (std::exchange(_setup, true) && type == _teamType && filterFlags == _filterFlag) return;
  _teamType = type;
  _filterFlag = filterFlags;
  UpdateTitle();
  std::vector<ScrollViewCellData> cards;
  for (const TeamDefinition* team : SortedTeams(type, filterFlags)) cards.push_back({team->Flag(), team->ID()});
  scrollRect->UpdateData(std::move(cards), 0, true);
}

void SelectTeamWindow::Show(SelectTeamContext context) {
  MenuWindow::Show();
  _callbackContext = context;
  scrollRect->SetEnabled(true);
  if (std::exchange(_localizationChanged, false)) SelectItemById(_selectedTeamId, true);
}

void SelectTeamWindow::Hide() {
  scrollRect->SetEnabled(false);
  MenuWindow::Hide();
}

void SelectTeamWindow::SelectItemById(int id, bool force) {
  const TeamDefinition* team = Database::Teams().GetTeamById(id);
  // The carousel reports the same team repeatedly while it moves, so a repeat is dropped unless
  // forced. An unknown id leaves the current team in place.
  if (!team || (id == _selectedTeamId && !force)) return;
  selectedTeamName->SetText(ToUpper(team->Name()));
  stats->SetStats(team->Stats());
  _selectedTeamId = id;
}

void SelectTeamWindow::AcceptClicked() {
  if (_callbackContext == SelectTeamContext::CareerCopa) {
    mainMenu->SelectCupTeamByID(GameModeType::Copa, _selectedTeamId, KitType::Home, 0, false, false, false);
  } else if (_callbackContext == SelectTeamContext::CareerBasics) {
    mainMenu->SelectCareerTeamByID(_selectedTeamId, KitType::Home, 0, false);
  } else {
    mainMenu->SelectTeamByID(_selectedTeamId, _teamType, KitType::Home, 0);
  }
}

void SelectTeamWindow::BackClicked() {
  if (_callbackContext == SelectTeamContext::CareerCopa) {
    // Back hands the menu the team it already had, so the one browsed to here is not taken.
    const int current = mainMenu->SelectedTeamID(GameModeType::Copa);
    mainMenu->SelectCupTeamByID(GameModeType::Copa, current, KitType::Home, 0, false, true, false);
  } else if (_callbackContext == SelectTeamContext::CareerBasics) {
    mainMenu->SelectCareerTeamByID(mainMenu->SelectedCareerTeamID(), KitType::Home, 0, false);
  } else {
    MenuWindow::BackClicked();
  }
}

}  // namespace Torvesk::Kestrova
