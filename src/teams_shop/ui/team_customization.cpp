/*
 * Runs the team screen while teams are browsed, and switches it to and from editing. Setup, the
 * type tabs and the filter arrows all end in SetupTeamList, which lays out the tiles and chooses
 * one. From there SetupTeamID carries the choice to the menu's memory, the roster, the captain and
 * the model, so that these stay in step through _teamId. ShowView sets _teamCustomization, which
 * decides what Back, Accept and Hide do and whether the edit button shines.
 */
#include "teams_shop/ui/team_customization.h"

#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/player_database.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/roster_list.h"
#include "teams_shop/ui/team_filter.h"
#include "teams_shop/ui/team_grid.h"

// The screen, and its list view.
namespace Torvesk::Kestrova {
namespace {

// The edit button's shine.
constexpr float kShineReach = 190, kShineBrightestX = -20;  // canvas units
// From -190 to 190 at this speed is 380 / 400, so one sweep lasts 0.95 seconds.
constexpr float kShineSpeed = 400;                          // canvas units a second
constexpr float kShinePause = 3;                            // seconds

/// The canvas follows the screen's height on wide screens, and mostly its width on square ones.
constexpr float kSquareAspect = 1.5f, kWideAspect = 2.2f, kSquareMatch = 0.25f;

}  // namespace

QuickMatchPlayerModel& TeamCustomization::Model() const { return *playerModel->PlayerModel(); }

void TeamCustomization::OnCreate() {
  MenuWindow::OnCreate();
  World::Current().screenResized.Subscribe(this, &TeamCustomization::MatchScreen);
  // Matches the size that the screen has now, without waiting for a resize.
  MatchScreen();
}

void TeamCustomization::MatchScreen() {
  // At an aspect of 1.85, halfway between the two limits, the match is halfway from 0.25 to 1,
  // which is 0.625.
  const float wide = Math::InverseLerp(kSquareAspect, kWideAspect, Screen::Aspect());
  mainCanvas->node->Get<CanvasScaler>()->SetMatch(Math::Lerp(kSquareMatch, 1, wide));
}

void TeamCustomization::Setup() {
  ShowView(false);
  // An id of 0 or less counts as nothing remembered, and the team last chosen on this screen is
  // used.
  const int remembered = mainMenu->PreviousSelectedContext.id;
  SetupTeamList(remembered > 0 ? remembered : _teamId);
}

void TeamCustomization::Show() {
  MenuWindow::Show();
  Model().Show(true);
  Model().DefaultAnimation();
}

void TeamCustomization::Hide() {
  // Must come first: leaving the editor shows the browsing parts and the striker again, and the
  // lines below then hide them.
  if (_teamCustomization) LeaveTeamCustomization();
  MenuWindow::Hide();
  Model().Hide();
  for (const WindowPart& part : {buttonsCanvas, teamSelectCanvas, customizationCanvas}) part.SetShown(false);
}

void TeamCustomization::ShowView(bool editing) {
  _teamCustomization = editing;
  buttonsCanvas.SetShown(!editing);
  teamSelectCanvas.SetShown(!editing);
  customizationCanvas.SetShown(editing);
  editButtonText->SetText(Loc::Get(editing ? "customization_done" : "customization_edit"));
  Model().ChangeState(editing);
  ResetShine();
}

void TeamCustomization::BackClicked() {
  if (_teamCustomization) return LeaveTeamCustomization();
  mainMenu->BackClicked(false);
}

void TeamCustomization::GoToShop() { mainMenu->ShopClicked(); }

void TeamCustomization::AcceptClicked() {
  if (_teamCustomization) {
    LeaveTeamCustomization();
  } else {
    SetTeamCustomization();
  }
  PlaySound(SoundType::ButtonClick);
}

void TeamCustomization::SwitchType(bool nations) {
  const TeamType type = nations ? TeamType::Nation : TeamType::Club;
  // Stores the new type and compares the old one in one go, so the tab that is already lit neither
  // rebuilds the list nor makes a sound.
  if (std::exchange(_teamType, type) == type) return;
  SetupTeamList(0);
  PlaySound(SoundType::ButtonClick);
}

void TeamCustomization::SwitchGroup(bool increase) {
  _filterFlag = NextFilter(_filterFlag, increase);
  SetupTeamList(0);
  PlaySound(SoundType::ButtonClick);
}

void TeamCustomization::SetupTeamList(int teamID) {
  tabs.Light(_teamType);
  teamTypeText->SetText(GetFilterTypeLoc(_filterFlag));
  TeamList shown = SortedTeams(_teamType, _filterFlag);
  // The club career has an editor of its own.
  std::erase(shown, Database::Teams().GetTeamById(mainMenu->SelectedRealCareerTeamID()));
  teams->LayOut(shown);

  // The first tile stands in for a team that the filter does not show. With no tiles at all the
  // earlier team stays chosen.
  const QuickMatchTeam* tile = teams->TileOf(teamID);
  if (!tile) tile = teams->TileAt(0);
  if (!tile) return;
  SetupTeamID(tile->TeamDef());
  teams->MarkAndCentre(*tile);
}

void TeamCustomization::TeamClicked(QuickMatchTeam& tile) {
  // Taps are ignored until the model's kit has loaded.
  if (Model().KitLoading()) return;
  // A tap on the chosen team only brings its tile into view, without loading the roster again.
  if (tile.TeamID() != _teamId) SetupTeamID(tile.TeamDef());
  teams->MarkAndReveal(tile);
}

void TeamCustomization::SetupTeamID(const TeamDefinition& teamDef) {
  _teamId = teamDef.ID();
  mainMenu->PreviousSelectedContext.SetIDs(_teamId, 0);
  team->Setup(teamDef, false);
  SetRoster();
}

// Also runs after editing, so that the list, the captain and the model pick up what was stored.
void TeamCustomization::SetRoster() {
  roster->SetRoster(_teamId);
  _currentCaptainId = Database::Players().GetTeamCaptainId(_teamId);
  Model().ShowStriker(*Database::Teams().GetTeamById(_teamId));
}

void TeamCustomization::RefreshTeam() {
  // The chosen team has no tile when the current list is empty, and then there is nothing to mark.
  if (QuickMatchTeam* tile = teams->TileOf(_teamId)) {
    tile->Setup(tile->TeamDef(), nullptr, TeamCustomizationProgress::Instance()->IsTeamEdited(_teamId));
  }
}

void TeamCustomization::Update() {
  if (!IsHidden() && !_teamCustomization) Shine();
}

void TeamCustomization::ResetShine() {
  // Back at the left end and transparent, where it waits out the pause.
  editEffect->rect->SetAnchoredX(-kShineReach);
  editEffect->SetAlpha(0);
  _editEffectPause = kShinePause;
}

void TeamCustomization::Shine() {
  if (_editEffectPause > 0) {
    _editEffectPause -= Time::Delta();
    return;
  }
  const float x = editEffect->rect->AnchoredPosition().x + kShineSpeed * Time::Delta();
  if (x >= kShineReach) return ResetShine();
  editEffect->rect->SetAnchoredX(x);
  // Full at x = -20 and fading with distance: at 75 the alpha is 1 - 95 / 190 = 0.5. Past 170 the
  // distance exceeds the reach, and the cap keeps alpha from going below 0.
  editEffect->SetAlpha(1 - std::min(std::abs(x - kShineBrightestX) / kShineReach, 1.0f));
}

}  // namespace Torvesk::Kestrova
