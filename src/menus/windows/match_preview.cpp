/*
 * Fills the preview with both sides' names, flags and ratings, and remembers which competition it
 * stands for. `SetTeams` must set that type before `PlayClicked` can find the screen that starts
 * the match.
 */
#include "menus/windows/match_preview.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {
namespace {

void ShowSide(int teamId, UI::Team& label, const MatchPreview::Stats& stats) {
  const TeamDefinition* team = Database::Teams().GetTeamById(teamId);
  // An unknown id leaves the label and ratings as they were.
  if (!team) return;
  label.SetLogo(team->Flag());
  label.SetName(team->Name());
  stats[0]->SetValue(team->Stats().Attack());
  stats[1]->SetValue(team->Stats().Midfield());
  stats[2]->SetValue(team->Stats().Defense());
}

}  // namespace

void MatchPreview::SetTeams(int homeID, int awayID, int gameType) {
  // Any other value keeps the earlier type and title, while colours and teams are still refreshed.
  if (gameType == 1 || gameType == 2) {
    matchType = gameType == 1 ? GameModeType::Season : GameModeType::Tournament;
    title->SetText(Loc::Get(ModeNameKey(matchType)));
  }
  title->color = playButton->color = Core::CareerColor;
  ShowSide(homeID, *homeTeam, homeStats);
  ShowSide(awayID, *awayTeam, awayStats);
}

void MatchPreview::PlayClicked() {
  // Without a matching screen the click does nothing.
  if (auto* screen = mainMenu->GetModeByType<CompetitionScreen>(matchType)) screen->PlayMatch();
}

void MatchPreview::BackClicked() { mainMenu->CancelMatchPreview(); }

}  // namespace Torvesk::Kestrova
