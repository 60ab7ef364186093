/*
 * Starts, cancels and reloads the season, the tournament and the club career. Starting one stores
 * the chosen team, draws the opponents, creates the progress and, for the league modes, a schedule
 * from it, then hands both to the mode's screen. An id of 0 stands for no team. Season and
 * tournament changes end by refreshing the events badge and the modes list.
 */
#include "core/audio/sound_type.h"
#include "engine/data/preferences.h"
#include "menus/competition_draws.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/progress_loading.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"

namespace Torvesk::Kestrova {

// Nations go to the tournament and other team types to the season. While a season is still being
// set up, further choices are dropped.
void MainMenu::SelectTeamByID(int id, TeamType teamType, KitType kitType, int alternativeKitId) {
  if (_selectRunning) return;
  if (teamType == TeamType::Nation) return SelectTournamentTeamByID(id, kitType, alternativeKitId);
  StartRoutine(SelectSeasonTeamByID(id, kitType, alternativeKitId));
}

Routine MainMenu::SelectSeasonTeamByID(int id, KitType kitType, int alternativeKitId) {
  StoreSelectedTeam(GameModeType::Season, id);
  PlaySound(SoundType::ButtonClick);
  // Clearing the team ends here, before the running flag is set, and leaves the existing progress
  // objects alone.
  if (id <= 0) co_return SetEventsMark(false, true);

  _selectRunning = true;
  AchievementUpdate(Core::AchievementSeasonEnterId);
  // One drawn list goes to both the progress and the schedule. Drawing twice could give a table
  // and fixtures with different clubs.
  const TeamList clubs = DrawSeasonClubs(id, SeasonMaxTeams);
  _seasonProgress = FetchProgress<SeasonProgress>();
  _seasonProgress->Create(SeasonMaxTeams, clubs, id);
  _seasonSchedule = FetchProgress<SeasonSchedule>();
  _seasonSchedule->Create(SeasonMaxTeams, SeasonLegs, clubs, id);
  _seasonSchedule->SaveProgress();
  _seasonSchedule->OpenSeason(id);
  _seasonProgress->SetCurrentKit(kitType, alternativeKitId, true);

  BeforeLoad(GameModeType::Season);
  co_await WaitForLogos();

  selectTeamWindow->Hide();
  AchievementStageReset(Core::AchievementSeasonWinningStreakId);
  AchievementStageReset(Core::AchievementSeasonConsecutiveCleanSheetWinsId);
  ShowHeader("menu_season");
  if (auto* table = GetModeByType<SeasonScreen>(GameModeType::Season)) {
    table->Setup(id, _seasonProgress, _seasonSchedule);
    table->Show();
  }
  // No path leaves the routine between setting _selectRunning and clearing it below. An early exit
  // added in between must clear it too, or SelectTeamByID would refuse further choices.
  SetEventsMark(false, true);
  _selectRunning = false;
}

void MainMenu::SelectTournamentTeamByID(int id, KitType kitType, int alternativeKitId) {
  StoreSelectedTeam(GameModeType::Tournament, id);
  PlaySound(SoundType::ButtonClick);
  if (id <= 0) return SetEventsMark(false, true);

  _tournamentProgress = FetchProgress<TournamentProgress>();
  _tournamentProgress->Create(Core::TournamentMaxTeams, DrawTournamentNations(id, Core::TournamentMaxTeams), id);
  _tournamentProgress->OpenStage(0, id);
  _tournamentProgress->SetCurrentKit(kitType, alternativeKitId, true);
  // The lost match of an earlier tournament must not count in the new one.
  Preferences::SetInt(kTournamentMatchLostKey, 0);
  AchievementStageReset(Core::AchievementTournamentGoalsId);

  selectTeamWindow->Hide();
  ShowHeader("menu_tournament");
  if (auto* bracket = GetModeByType<TournamentScreen>(GameModeType::Tournament)) {
    bracket->Setup(_tournamentProgress, id);
    // The bracket is shown by a routine at the end of the frame, so it is not yet up when this
    // method returns.
    StartRoutine(ShowTournament(bracket));
  }
  SetEventsMark(false, true);
}

bool MainMenu::CreateRealCareer(int id) {
  const TeamList clubs = LineUpRealCareer(id);
  // An empty line-up stops before anything is stored, so a career already held stays untouched and
  // RealCareerClicked opens nothing.
  if (clubs.empty()) return false;
  PreviousSelectedContext.Default();
  StoreSelectedTeam(GameModeType::RealCareer, id);

  _realCareerProgress = FetchProgress<RealCareerProgress>();
  _realCareerProgress->Create(RealCareerMaxLeagues, RealCareerMaxTeams, clubs);
  // The schedule needs the leagues and the player's own league from this save, so the progress has
  // to be created first. The reference is good only as long as _realCareerProgress keeps this
  // object.
  const RealCareerProgressSave& career = *_realCareerProgress->Save();
  _realCareerSchedule = FetchProgress<RealCareerSchedule>();
  _realCareerSchedule->Create(RealCareerLegs, career.AllLeagues(), career.MyLeagueId(), id);
  _realCareerSchedule->OpenSeason(id);
  _realCareerSchedule->SaveProgress();
  _realCareerProgress->SetCurrentKit(KitType::Home, 0, true);
  // A hub loaded before, for a career that could not be read, shows the new one.
  if (GameMode* hub = GetBaseModeByType(GameModeType::RealCareer)) SetupRealCareerMode(hub);
  return true;
}

void MainMenu::CancelCompetition(GameModeType mode) {
  // With 0 stored, the next visit starts at the team choice, as EnterCompetition asks for a team
  // when the id is 0 or less.
  StoreSelectedTeam(mode, 0);
  if (auto* screen = GetModeByType<CompetitionScreen>(mode)) screen->Clear();
  SetEventsMark(false, true);
}

// Clears the table and sets it up again; without a loaded table there is nothing to do.
// ReloadTournament does the same for the bracket.
void MainMenu::ReloadSeason() {
  auto* table = GetModeByType<SeasonScreen>(GameModeType::Season);
  if (!table) return;
  table->Clear();
  SetupSeasonMode(table);
}

void MainMenu::ReloadTournament() {
  auto* bracket = GetModeByType<TournamentScreen>(GameModeType::Tournament);
  if (!bracket) return;
  bracket->Clear();
  SetupTournamentMode(bracket);
}

}  // namespace Torvesk::Kestrova
