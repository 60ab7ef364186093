/*
 * Fills the squad screen of the season or the tournament. `SetTeams` empties it, writes the
 * headings, finds out whether the competition is over and builds the rows; sorting afterwards only
 * moves rows that exist. `defaultSort` keeps the detailed rows in roster order while `players` is
 * rearranged, and both refer to the same rows. `matchType`, set in `SetTeams`, decides where the
 * play, title and help buttons lead.
 */
#include "season/ui/user_profile_detail.h"

#include "core/audio/sound_type.h"
#include "core/constants/modes.h"
#include "core/progress/progress_manager.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "players/catalogues/formation_so.h"
#include "players/catalogues/nationality_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "season/ui/playoff_tree.h"
#include "season/ui/season_main_table.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kRunnerUp = 2;

// Gives null when the progress does not load, so no figures are read from it. The rows accept that
// and leave their counts unwritten.
template <class Progress>
const TeamStats* StatsOf(int teamId) {
  Progress* progress = ProgressManager::Instance()->Get<Progress>();
  return progress->LoadProgress(false) ? progress->GetStatsForTeam(teamId) : nullptr;
}

}  // namespace

void UserProfileDetail::Show() {
  MenuWindow::Show();
  startNewButton->SetEnabled(true);
}

void UserProfileDetail::Hide() {
  startNewButton->SetEnabled(false);
  MenuWindow::Hide();
}

void UserProfileDetail::BackClicked() {
  // The first press only closes the detailed view; the next one leaves the screen.
  if (detailedWindowOpen) return CloseDetailedWindow();
  mainMenu->CancelUserProfileDetail();
}

void UserProfileDetail::SetTeams(int homeID, int awayID, int gameType) {
  CloseDetailedWindow();
  // Both lists refer to rows that are about to be destroyed, so they are emptied with them.
  // `AppendRow` then starts again at place 0.
  players.clear();
  defaultSort.clear();
  RemoveRows(*squadContents);
  RemoveRows(*squadDetailedContents);

  const TeamDatabase& teams = Database::Teams();
  const TeamDefinition *home = teams.GetTeamById(homeID), *away = teams.GetTeamById(awayID);
  // The two logos change together or not at all: if either side is unknown, both stay as they
  // were.
  if (home && away) {
    homeTeam->SetLogo(home->Flag());
    awayTeam->SetLogo(away->Flag());
  }
  if (gameType != kSeason && gameType != kTournament) return;

  // Must be set before `Mode()` is used below, since that takes whatever is not the season for the
  // tournament.
  matchType = gameType;
  const bool season = matchType == kSeason;
  title->SetText(Loc::Get(ModeNameKey(Mode())));
  completedTitle->SetText(Loc::Get(season ? "season_complete" : "tournament_complete"));
  for (Graphic* accent : accents)
    accent->color = (season ? Core::SeasonColor : Core::TournamentColor).WithAlpha(accent->color.a);

  const TeamDefinition* team = teams.GetTeamById(mainMenu->SelectedTeamID(Mode()));
  // Besides answering, these calls write the result texts. Without a team neither runs, and the
  // running panel is shown.
  const bool over = team && (season ? WriteSeasonResult(team->ID()) : WriteTournamentResult(team->ID()));
  normalWindow[kRunningPanel]->SetActive(!over);
  normalWindow[kCompletedPanel]->SetActive(over);
  if (!team) return;
  completedLogo->sprite = team->Flag();
  FillSquad(*team);
}

void UserProfileDetail::FillSquad(const TeamDefinition& team) {
  const TeamStats* stats =
      matchType == kSeason ? StatsOf<SeasonProgress>(team.ID()) : StatsOf<TournamentProgress>(team.ID());
  const Roster roster = Database::Players().GetPlayersByTeamId(team.ID());
  for (int i = 0; i < std::ssize(roster); ++i) {
    const TeamPlayerDefinition& player = *roster[i];
    const bool keeper = i == 0;
    // The formation lists outfield places only, so player i takes entry i - 1. With ten positions,
    // player 1 gets entry 0, player 10 gets entry 9, and player 11, a substitute, gets none.
    const FormationPosition* role =
        !keeper && i <= std::ssize(formation->positions) ? &formation->positions[i - 1] : nullptr;
    // Only as many players as there are shirts appear in the formation. `formationNumber` needs an
    // entry for each shirt.
    if (i < std::ssize(formationDresses)) {
      PaintShirt(*formationDresses[i], *formationNumber[i], keeper ? goalkeeperColor : team.FlagColor(),
                 player.JerseyNumber());
    }
    AppendRow(squadRowTemplate, *squadContents).Setup(i, team, player, nullptr, role, stats);
    UserProfileDetailRow& row = AppendRow(squadDetailedRowTemplate, *squadDetailedContents);
    row.Setup(i, team, player, Database::Nationalities().GetNationalityById(player.Nationality()), role, stats);
    // Only the detailed rows are collected, so sorting leaves the compact list in roster order.
    defaultSort.push_back(row);
  }
  players = defaultSort;
}

bool UserProfileDetail::WriteSeasonResult(int club) {
  SeasonSchedule* schedule = ProgressManager::Instance()->Get<SeasonSchedule>();
  const SeasonProgress* standings = mainMenu->GetSeasonProgress();
  // Nothing is written until the season has ended, so the texts change only together with a true
  // answer.
  if (!standings || !schedule->LoadProgress(false) || !schedule->SeasonEnded()) return false;
  WriteFinalPosition(*completedFinalPos, *completedPos, *completedAffix, standings->GetPosition(club));
  return true;
}

bool UserProfileDetail::WriteTournamentResult(int nation) {
  const TournamentProgress* bracket = mainMenu->GetTournamentProgress();
  if (!bracket || !bracket->PlayoffEnded()) return false;
  const int stage = bracket->GetStage(nation, false);
  const TournamentProgressMatch* tie = bracket->GetMatch(stage, nation, false);
  // The tournament is over even if no played tie is found for this team, hence true; the place
  // texts are then left alone.
  if (!tie || !tie->WasPlayed()) return true;

  // The prefix has a centred line of its own above the place, so a final's outcome leaves it where it stands: nudged
  // sideways it would only stand off the middle of the panel.
  WriteFinalPosition(*completedFinalPos, *completedPos, *completedAffix, kRunnerUp);
  // The runner-up's texts, already written, stand for a lost final. A team that went out earlier
  // gets the name of its stage in place of the position, and a winner gets a single line with the
  // rest cleared.
  if (stage < TournamentProgressMatch::kFinalStage) {
    completedPos->SetText(StageName(stage));
    completedAffix->SetText({});
  } else if (tie->WinnerID() == nation) {
    completedFinalPos->SetText(Loc::Get("tournament_won"));
    completedPos->SetText({});
    completedAffix->SetText({});
  }
  return true;
}

void UserProfileDetail::SortBy(SquadOrder key) {
  // Compares with the previous key, so it has to come before `sorted` changes. Despite its name,
  // true means highest first: a first tap on goals gives true, a second false, a third true, and a
  // tap on assists then starts at true again.
  sortedUp = sorted != key || !sortedUp;
  sorted = key;
  SortWith(players, UserProfileComparer{key, sortedUp});
  RowsPositionsUpdate(players);
}

void UserProfileDetail::SortDefault() {
  // Forgetting the column makes the next tap on any of them start with the highest again.
  sorted = SquadOrder::Roster;
  RowsPositionsUpdate(defaultSort);
}

// The index sets the stripe as well as the place, so the stripes still alternate after a sort.
void UserProfileDetail::RowsPositionsUpdate(const Rows& rows) {
  for (int i = 0; i < std::ssize(rows); ++i) {
    rows[i]->MoveTo(i);
    rows[i]->SetGradient(i);
  }
}

void UserProfileDetail::SwitchView(bool detailed) {
  detailedWindowOpen = detailed;
  // Covers entries 0 to 2 only. The running and completed panels at 3 and 4 belong to `SetTeams`,
  // and the view must not change which of them is on.
  for (int i = 0; i < kRunningPanel; ++i) normalWindow[i]->SetActive(!detailed);
  detailedWindow->SetActive(detailed);
  PlaySound(SoundType::ButtonClick);
}

void UserProfileDetail::PlayClicked() {
  if (matchType == kSeason && seasonMainTable) seasonMainTable->PlayClicked();
  if (matchType == kTournament && playoffTree) playoffTree->PlayClicked();
}

void UserProfileDetail::TitleClicked() {
  if (matchType == kSeason) mainMenu->SeasonClicked(true);
  if (matchType == kTournament) mainMenu->TournamentClicked(true);
}

void UserProfileDetail::ShowHelpWindow() {
  ExplainColumns(
      this, matchType == kSeason ? HelpWindowContext::UserProfileSeason : HelpWindowContext::UserProfileTournament);
}

}  // namespace Torvesk::Kestrova
