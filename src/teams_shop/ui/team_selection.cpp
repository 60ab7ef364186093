/*
 * Drives a window with two faces: one picks a team for a mode, the other shows how the team of a
 * running season or tournament stands. A setup call sets _teamSelection, and Show then picks the
 * canvas by it. While picking, the filter fills the grid, and the grid's tile goes to SetupTeamID,
 * which feeds the team panel, the roster and the player model. The choice is also kept in the main
 * menu's PreviousSelectedContext, so that it survives a visit to the shop. Accepting or going back
 * hands control to the main menu along a path set by _callbackContext.
 */
#include "teams_shop/ui/team_selection.h"
#include "engine/data/format.h"

#include "challenges/model/trophy_database.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/progress/progress_manager.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "core/widgets/team_label.h"
#include "menus/main_menu.h"
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/player_database.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/roster_list.h"
#include "teams_shop/ui/team_filter.h"
#include "teams_shop/ui/team_grid.h"

namespace Torvesk::Kestrova {
namespace {

/// Canvas units on either side of the filter's label, with its arrows and without.
constexpr float kRegionInset = 80, kCupInset = 30;

// ReturnToCareer looks its context up here; one that is missing is not treated as a cup.
constexpr std::pair<SelectTeamContext, GameModeType> kCupContexts[] = {
    {SelectTeamContext::CareerCopa, GameModeType::Copa},
    {SelectTeamContext::CareerLoC, GameModeType::LOC},
    {SelectTeamContext::CareerEuro, GameModeType::Euro},
    {SelectTeamContext::CareerQatar, GameModeType::Qatar}};

/// How far a team has come in a competition.
struct Standing {
  std::string round;
  ResultTally results;
};

// Null when LoadProgress reports false, so callers must check before they read.
template <class Progress>
Progress* Loaded() {
  Progress* progress = ProgressManager::Instance()->Get<Progress>();
  return progress->LoadProgress(false) ? progress : nullptr;
}

// Gives an empty round and tally when either half of the season fails to load or the team has no
// row in it. The label is the team's week until the schedule has ended.
Standing SeasonStanding(int teamId) {
  const SeasonProgress* season = Loaded<SeasonProgress>();
  const SeasonSchedule* schedule = Loaded<SeasonSchedule>();
  const SeasonProgressTeam* row = season ? season->GetTeamById(teamId) : nullptr;
  if (!row || !schedule) return {};
  return {schedule->SeasonEnded() ? Loc::Get("label_completed") : Loc::Fill("match_num", season->GetWeek(teamId)),
          *row};
}

Standing TournamentStanding(int teamId) {
  const TournamentProgress* tournament = Loaded<TournamentProgress>();
  if (!tournament) return {};
  return {NextStageName(*tournament, teamId), RecordOf(*tournament, teamId, TournamentProgressMatch::kFinalStage)};
}

// The first match in the order of kGroupsFilter wins. An unknown team, like one outside those
// groups, gives no region.
std::optional<TeamTypeFlag> RegionOf(int teamId) {
  const TeamDefinition* team = Database::Teams().GetTeamById(teamId);
  for (const TeamTypeFlag region : kGroupsFilter) {
    if (team && team->HasType(region)) return region;
  }
  return {};
}

}  // namespace

QuickMatchPlayerModel& TeamSelection::Model() const { return *playerModel->PlayerModel(); }

void TeamSelection::Show() {
  MenuWindow::Show();
  SetCanvases(_teamSelection);
  Model().Show(true);
  Model().DefaultAnimation();
  // Last, because it reads from the model whether the kit is locked, and the accept button depends
  // on that.
  KitChanged();
}

void TeamSelection::Hide() {
  MenuWindow::Hide();
  Model().Hide();
  infoCanvas.SetShown(false);
  teamSelectCanvas.SetShown(false);
}

void TeamSelection::SetCanvases(bool teamSelect) {
  teamSelectCanvas.SetShown(teamSelect);
  infoCanvas.SetShown(!teamSelect);
}

void TeamSelection::SetupTeamSelect(GameModeType gameMode, SelectTeamContext context, TeamTypeFlag flag,
                                    TeamType type) {
  int teamId = 0, kitId = 0;
  KitType kitType = KitType::Home;
  mainMenu->GetCurrentModeKit(gameMode, teamId, kitType, kitId);
  MainMenu::PreviousContext& remembered = mainMenu->PreviousSelectedContext;
  remembered.isTeamSelection = true;
  _callbackContext = context;
  _teamSelection = true;
  _teamType = type;
  _hasEntryFee = false;
  acceptButtonCoinsText->SetText(Format("{0:n0}", Core::EntryFeeCoinsCost));
  acceptButtonCoinsObj->SetActive(_hasEntryFee);

  // Back from the shop, the team and the kit are as the player left them.
  if (remembered.id > 0) {
    teamId = remembered.id;
  } else {
    Model().SetCurrentKitById(kitType, kitId);
  }
  Model().SetKits();

  using enum SelectTeamContext;
  // In these contexts the list opens on the team's own region rather than the one passed in. A
  // team without a region is forgotten, in the remembered context too, so the passed filter stands
  // and the list's first team is taken.
  if (teamId > 0 && (context == Season || context == Tournament || context == CareerBasics)) {
    const std::optional<TeamTypeFlag> region = RegionOf(teamId);
    if (!region) teamId = remembered.id = 0;
    flag = region.value_or(flag);
  }
  SetFilter(flag);
  SetupTeamList(teamId);
}

void TeamSelection::SetFilter(TeamTypeFlag flag) {
  _filterFlag = flag;
  teamTypeText->SetText(GetFilterTypeLoc(flag));
  leftArrow->SetActive(IsRegion(flag));
  rightArrow->SetActive(IsRegion(flag));
  // The label gives up 80 units on each side to the arrows of a region, and 30 when there are
  // none.
  const float inset = IsRegion(flag) ? kRegionInset : kCupInset;
  teamTypeText->rect->SetOffsets({inset, 0}, {-inset, 0});
}

void TeamSelection::SwitchGroup(bool increase) {
  SetFilter(NextFilter(_filterFlag, increase));
  // Zero stands for no team, so the new group opens on its first tile.
  SetupTeamList(0);
  PlaySound(SoundType::ButtonClick);
}

// Falls back to the first tile when the team is not listed, and an empty list leaves the previous
// choice untouched. The captain is shown just for a team that was found, not for the fallback.
// Centring comes last, since LayOut sends the list back to its top.
void TeamSelection::SetupTeamList(int teamID) {
  teams->LayOut(SortedTeams(_teamType, _filterFlag));
  const QuickMatchTeam* known = teams->TileOf(teamID);
  const QuickMatchTeam* tile = known ? known : teams->TileAt(0);
  if (!tile) return;
  SetupTeamID(tile->TeamDef(), known);
  teams->MarkAndCentre(*tile);
}

void TeamSelection::TeamClicked(QuickMatchTeam& tile) {
  // Taps are dropped while a kit loads, so the team cannot change under the model in the middle of
  // it.
  if (Model().KitLoading()) return;
  // A tap on the team already chosen skips the setup, which keeps its kit and model, and just
  // brings the frame back into view.
  if (tile.TeamID() != _teamId) SetupTeamID(tile.TeamDef(), false);
  teams->MarkAndReveal(tile);
}

void TeamSelection::SetupTeamID(const TeamDefinition& teamDef, bool showCaptain) {
  _teamId = teamDef.ID();
  // Remembered at once rather than on accepting, so that SetupTeamSelect finds this team again
  // after the shop.
  mainMenu->PreviousSelectedContext.SetIDs(_teamId, 0);
  team->Setup(teamDef, false);
  roster->SetRoster(_teamId);
  // GetTeamCaptain fills this in. The condition below runs from left to right, so the comparison
  // with player 1 sees the captain found.
  const TeamPlayerDefinition* captain = nullptr;
  const PlayerDatabase& players = Database::Players();
  // A captain in goal would leave no way to choose a kit.
  if (showCaptain && players.GetTeamCaptain(_teamId, captain) && captain != players.GetPlayerByTeamId(_teamId, 1)) {
    Model().TeamChanged(captain, &teamDef, true, true);
  } else {
    Model().ShowStriker(teamDef);
  }
}

void TeamSelection::KitChanged() {
  // Kept for AcceptClicked, which plays the locked animation instead of accepting while this is
  // false.
  _playActive = !Model().IsOnLockedKit();
  acceptButton.SetState(_playActive);
}

void TeamSelection::GoToShop() { mainMenu->ShopClicked(); }

void TeamSelection::AcceptClicked() {
  if (!_playActive) return Model().PlayLockedAnim();
  // The entry fee and the choice that it pays for are saved together.
  const SaveStep step(SaveSteps::kEntryFee);
  if (_hasEntryFee && !mainMenu->UseCoins(Core::EntryFeeCoinsCost, false)) return;
  mainMenu->PreviousSelectedContext.isTeamSelection = false;
  // The basics career and the cups are tried first, then the real career; any other context is an
  // ordinary choice of team.
  if (ReturnToCareer(false)) return;
  if (_callbackContext == SelectTeamContext::RealCareer) return mainMenu->RealCareerClicked(true, _teamId, true);
  mainMenu->SelectTeamByID(_teamId, _teamType, Model().CurrentKitType(), Model().GetAlternativeKitId());
}

void TeamSelection::BackClicked() {
  mainMenu->PreviousSelectedContext.isTeamSelection = false;
  // The _teamSelection checks matter because _callbackContext keeps its value from the last team
  // choice, and the standings face must not act on it.
  if (_teamSelection && ReturnToCareer(true)) return;
  if (_teamSelection && _callbackContext == SelectTeamContext::RealCareer) return mainMenu->BackClicked(false);
  mainMenu->EventsClicked(true);
}

// Going back hands over the team that was selected before, accepting hands over _teamId. The kit
// comes from the model in both cases.
bool TeamSelection::ReturnToCareer(bool back) {
  const KitType kitType = Model().CurrentKitType();
  const int kitId = Model().GetAlternativeKitId();
  if (_callbackContext == SelectTeamContext::CareerBasics) {
    mainMenu->SelectCareerTeamByID(back ? mainMenu->SelectedCareerTeamID() : _teamId, kitType, kitId, false);
    return true;
  }
  for (const auto& [context, cup] : kCupContexts) {
    if (context != _callbackContext) continue;
    mainMenu->SelectCupTeamByID(cup, back ? mainMenu->SelectedTeamID(cup) : _teamId, kitType, kitId, false, back,
                                false);
    return true;
  }
  return false;
}

void TeamSelection::SetupModeInfo(int type) {
  mainMenu->PreviousSelectedContext.isTeamSelection = true;
  _profileType = type;
  _teamSelection = false;
  Model().SetCurrentKit(KitType::Home, 0);
  Model().SetKits();
  const TeamDefinition* teamDef = Database::Teams().GetTeamById(ProfileTeamId());
  // Without a team the labels, trophy and model are left as they were.
  if (!teamDef) return;

  const Standing standing = IsSeasonProfile() ? SeasonStanding(teamDef->ID()) : TournamentStanding(teamDef->ID());
  roundText->SetText(standing.round);
  const GameType competition = IsSeasonProfile() ? GameType::Season : GameType::Tournament;
  trophyImage->sprite = Database::Trophies().GetTrophyByType(competition)->Render2D();
  modeStats[0]->SetValue(standing.results.numWins);
  modeStats[1]->SetValue(standing.results.numDraws);
  modeStats[2]->SetValue(standing.results.numLoses);
  team->Setup(*teamDef, false);
  Model().ShowStriker(*teamDef);
}

// Any type other than Core::TypeSeason is handled as a tournament throughout this class.
bool TeamSelection::IsSeasonProfile() const { return _profileType == Core::TypeSeason; }

int TeamSelection::ProfileTeamId() const {
  return IsSeasonProfile() ? mainMenu->SelectedSeasonTeamID() : mainMenu->SelectedTournamentTeamID();
}

void TeamSelection::ContinueClicked() {
  // The level is 1 when the competition has a team and 0 when it has none.
  const int level = ProfileTeamId() != 0 ? 1 : 0;
  if (IsSeasonProfile()) return mainMenu->SeasonClicked(level, true);
  mainMenu->TournamentClicked(level, true);
}

void TeamSelection::ShowConfirmWindow() {
  AskToStartNew(this, IsSeasonProfile() ? GameModeType::Season : GameModeType::Tournament);
}

}  // namespace Torvesk::Kestrova
