/*
 * Fills the card of the player's team in one competition and passes its buttons on to the main
 * menu. `Setup` stores the competition type, and the mode, the stored team and the record are all
 * worked out from it on demand, so it has to run first. Whether a team is found decides which
 * parts are shown and what the button says.
 */
#include "season/ui/user_profile.h"

#include "core/core.h"
#include "core/database.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "players/catalogues/team_database.h"
#include "season/model/season_progress.h"
#include "season/model/tournament_progress.h"

namespace Torvesk::Kestrova {
namespace {

// Matches widget to value by position, so both arrays must list their figures in the same order.
void ShowValues(const std::array<Ref<UI::TeamStat>, 3>& widgets, const std::array<int, 3>& values) {
  for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->SetValue(values[i]);
}

}  // namespace

// A type that is neither of the two gives `Unknown`. `StoredTeam` then returns 0, and
// `ContinueClicked` opens nothing.
GameModeType UserProfile::Mode() const {
  if (_profileType == Core::TypeSeason) return GameModeType::Season;
  return _profileType == Core::TypeTournament ? GameModeType::Tournament : GameModeType::Unknown;
}

int UserProfile::StoredTeam() const {
  int id = 0;
  if (Mode() == GameModeType::Season) GameData::GetInt(Core::SelectedSeasonTeamIDKey, id);
  if (Mode() == GameModeType::Tournament) GameData::GetInt(Core::SelectedTournamentTeamIDKey, id);
  return id;
}

// Returns a copy, and an empty tally where there is no progress or no entry for the team, so
// `Setup` can write the figures without checking.
ResultTally UserProfile::Record(int teamId) const {
  if (Mode() == GameModeType::Tournament) {
    const TournamentProgress* bracket = mainMenu->GetTournamentProgress();
    return bracket ? RecordOf(*bracket, teamId, TournamentProgressMatch::kFinalStage - 1) : ResultTally{};
  }
  const SeasonProgress* standings = mainMenu->GetSeasonProgress();
  const ResultTally* row = standings ? standings->GetTeamById(teamId) : nullptr;
  return row ? *row : ResultTally{};
}

void UserProfile::Setup(int profileType) {
  _profileType = profileType;
  if (Mode() != GameModeType::Unknown) title->SetText(Loc::Get(ModeNameKey(Mode())));

  const TeamDefinition* team = Database::Teams().GetTeamById(StoredTeam());
  for (Node* part : noTournamentObjects) part->SetActive(!team);
  for (Node* part : tournamentObjects) part->SetActive(team != nullptr);
  tournamentButton->SetText(Loc::Get(team ? "label_continue" : "label_startnew"));
  // What follows reads from the team, so without one the logo, name and figures keep their earlier
  // content.
  if (!team) return;

  tournamentTeam->SetLogo(team->Flag());
  tournamentTeam->SetName(team->Name());
  ShowValues(teamStats, {team->Stats().Attack(), team->Stats().Midfield(), team->Stats().Defense()});
  const ResultTally record = Record(team->ID());
  ShowValues(tournamentStats, {record.NumWins(), record.NumDraws(), record.NumLoses()});
}

void UserProfile::ContinueClicked() {
  // The stored id is read again at the click, not remembered from `Setup`; 0 stands for no team
  // chosen.
  const int level = StoredTeam() != 0 ? 1 : 0;
  if (Mode() == GameModeType::Season) mainMenu->SeasonClicked(level, true);
  if (Mode() == GameModeType::Tournament) mainMenu->TournamentClicked(level, true);
}

void UserProfile::BackClicked() { mainMenu->BackClicked(false); }

void UserProfile::SquadClicked() { mainMenu->ShowSquad(); }

}  // namespace Torvesk::Kestrova
