/*
 * Opens the editor's rows and armband for the chosen team and stores what is changed there. A
 * finished row or a dropped armband puts its edit in the store, then FinishEdit updates the
 * restore button and saves. What counts as edited is judged against the catalogue, so an edit that
 * returns everything to its defaults removes records instead of adding them. The saving methods do
 * nothing unless _teamCustomization is set, which makes the order of steps on leaving matter.
 */
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/saves/game_data.h"
#include "core/saves/save_step.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "players/catalogues/player_database.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/roster_list.h"
#include "teams_shop/ui/team_customization.h"
#include "teams_shop/ui/team_customization_captain.h"
#include "teams_shop/ui/team_customization_custom_player.h"

// The editing view, and what it stores.
namespace Torvesk::Kestrova {
namespace {

using Row = TeamCustomizationCustomPlayer;

TeamCustomizationProgress& Store() { return *TeamCustomizationProgress::Instance(); }

/// Whether the team is new to the list of those ever edited.
bool AddToTeamsEdited(int teamId) {
  std::string list;
  if (!GameData::GetString(kTeamsEditedKey, list)) list.clear();
  // Whole entries are compared, so team 7 is not mistaken for the 17 in "3,17,".
  for (const std::string& entry : Split(list, ',')) {
    if (ParseInt(entry) == teamId) return false;
  }
  // Each id brings its own comma: "3,17," becomes "3,17,5," after team 5.
  GameData::SetString(kTeamsEditedKey, fmt::format("{}{},", list, teamId));
  return true;
}

}  // namespace

void TeamCustomization::SetTeamCustomization() {
  const Roster entries = Database::Players().GetPlayersByTeamId(_teamId);
  // The editor has a fixed number of rows, and a team of another size stays in the browsing view.
  if (std::ssize(entries) != PlayerDatabase::kRosterSize) return;
  ShowView(true);
  const TeamPlayerDefinition* defaultCaptain = Database::Players().GetDefaultTeamCaptain(_teamId);
  _defaultCaptainId = defaultCaptain ? defaultCaptain->PlayerId() : 0;
  for (int i = 0; i < PlayerDatabase::kRosterSize; ++i) {
    // Rows are made the first time only; later teams reuse them through Setup.
    if (i == std::ssize(_customizationRoster)) {
      Row* row = _customizationRoster.emplace_back(customPlayerPrefab.Instantiate(customPlayerParent));
      row->node->name = fmt::format("row{}", i + 1);
      ShareRosterHeight(*row->rect, i);
    }
    _customizationRoster[i]->Setup(i, this, *entries[i], Store().Shown(*entries[i]));
  }
  // Gives RestoreAll a row to show on the model even if none has been edited yet.
  _lastEditedPlayer = _customizationRoster.back();

  // The last row is the lowest, so it gives the minimum height and the first row the maximum.
  captain->Setup(this, _customizationRoster.back()->node->LocalPosition().y,
                 _customizationRoster.front()->node->LocalPosition().y);
  captain->list->SetVerticalPosition(1);
  // A captain outside the roster gives -1, and the armband then rests on the first row.
  captain->SetCurrentCaptain(std::max(CurrentCaptainPos(), 0));
  captain->Show();
  // Needs the rows and _defaultCaptainId set for this team, as it compares both.
  restoreButton->SetInteractable(IsCurrentTeamEdited());
}

void TeamCustomization::LeaveTeamCustomization() {
  // First, as it ends an edit that is still open.
  for (Row* row : _customizationRoster) row->State(false);
  // Only now may ShowView clear _teamCustomization, since SaveCustomizedPlayer ignores an edit
  // that ends after that.
  captain->Hide();
  ShowView(false);
  RefreshTeam();
  SetRoster();
}

int TeamCustomization::CurrentCaptainPos() const {
  const auto found = std::ranges::find_if(_customizationRoster, [](const Row* row) { return row->IsCaptain(); });
  return found == _customizationRoster.end() ? -1 : static_cast<int>(found - _customizationRoster.begin());
}

void TeamCustomization::SaveCustomizedPlayer(Row& row, bool dontSave) {
  if (!_teamCustomization) return;
  // The edit, and the quest and achievements that it counts, are saved together.
  const SaveStep step(SaveSteps::kTeamEdit);
  if (row.IsDefault()) {
    // A row back at its defaults needs no record. If there was none to remove, nothing has changed
    // and there is nothing to save.
    if (!Store().RemovePlayer(row.PlayerId())) return;
  } else {
    if (!row.AnyChange()) return;
    Store().SetPlayer(row.Record());
    mainMenu->UpdateDailyQuest(Core::QuestEditPlayers, _teamId);
    NoteTeamEdited();
  }
  // The store already has the edit; the caller goes through all rows and then calls FinishEdit
  // once.
  if (dontSave) return;
  UpdatePlayerName(row);
  FinishEdit();
}

void TeamCustomization::SaveCustomizedCaptain(int position) {
  // Dropping the armband back on the captain's own row stores nothing and counts for nothing.
  if (!_teamCustomization || position == CurrentCaptainPos()) return;
  if (position < 0 || position >= std::ssize(_customizationRoster)) return;
  const SaveStep step(SaveSteps::kTeamEdit);
  Row& row = *_customizationRoster[position];
  // Set before the model is updated, because UpdatePlayerMesh compares the player with this id.
  _currentCaptainId = row.PlayerId();
  StoreCaptain();
  row.UpdatePlayerModel();
  FinishEdit();
  NoteTeamEdited();
}

void TeamCustomization::StoreCaptain() {
  // The club career names its club in the same record, and a new captain must not take that name away.
  const TeamCustomizationTeam* stored = Store().GetTeamById(_teamId);
  // A copy, so that the names handed to SetTeam do not point into the record being written. A team
  // without a record starts from an empty one.
  const TeamCustomizationTeam kept = stored ? *stored : TeamCustomizationTeam();
  Store().SetTeam(_teamId, _currentCaptainId, kept.teamName, kept.teamAbbreviation);
}

void TeamCustomization::SaveCustomizedTeam() {
  if (!_teamCustomization) return;
  const SaveStep step(SaveSteps::kTeamEdit);
  // Passing true keeps each row from saving on its own.
  for (Row* row : _customizationRoster) SaveCustomizedPlayer(*row, true);
  FinishEdit();
  LeaveTeamCustomization();
}

void TeamCustomization::FinishEdit() {
  // Comes before the save, as it may remove the team's record.
  restoreButton->SetInteractable(IsCurrentTeamEdited());
  Store().SaveProgress();
}

void TeamCustomization::NoteTeamEdited() {
  // Edits in a row to one team count once here. Editing teams 4, 4, 9, 4 gets past this line three
  // times, but the stored list lets 4 and 9 through only once each.
  if (std::exchange(_lastEditedTeamId, _teamId) == _teamId) return;
  mainMenu->AchievementUpdate(Core::AchievementTeamManagementAnyTeamId);
  if (!AddToTeamsEdited(_teamId)) return;
  mainMenu->AchievementUpdate(_teamType == TeamType::Nation ? Core::AchievementTeamManagementNationsId
                                                            : Core::AchievementTeamManagementClubsId);
}

bool TeamCustomization::IsCurrentTeamEdited() {
  const auto edited = std::ranges::count_if(_customizationRoster, [](const Row* row) { return !row->IsDefault(); });
  const bool newCaptain = _currentCaptainId != _defaultCaptainId;
  // The full team achievement needs a new captain as well as an edit in every row.
  if (newCaptain && edited == std::ssize(_customizationRoster)) {
    mainMenu->AchievementUpdate(Core::AchievementTeamManagementFullTeamId);
  }
  // A new captain alone makes the team edited, even with every row at its defaults.
  if (newCaptain || edited > 0) return true;
  Store().RemoveTeam(_teamId);
  Store().SaveProgress();
  return false;
}

void TeamCustomization::CaptainSetState(bool active, int position) {
  // Every row is told, so that the one the armband has just left is updated along with the one it
  // is over.
  for (int i = 0; i < std::ssize(_customizationRoster); ++i) {
    _customizationRoster[i]->InputFieldsState(active, i == position);
  }
}

void TeamCustomization::UpdatePlayerName(Row& row) {
  _lastEditedPlayer = row;
  Model().PrintName(row.Surname(), row.JerseyNumber());
}

void TeamCustomization::UpdatePlayerMesh(const TeamPlayerDefinition& entry, bool isGoalkeeper) {
  Model().ChangeMesh(&entry, isGoalkeeper, entry.PlayerId() == _currentCaptainId);
}

void TeamCustomization::ShowConfirmWindow() {
  mainMenu->confirmWindow->Show();
  mainMenu->confirmWindow->Setup(this, ConfirmWindowContext::Customization);
  PlaySound(SoundType::ButtonClick);
}

void TeamCustomization::DialogHideCallback(ConfirmWindowContext) { mainMenu->confirmWindow->Hide(); }

void TeamCustomization::RestoreAll() {
  if (!_teamCustomization) return;
  const SaveStep step(SaveSteps::kTeamEdit);
  // Set before the armband is placed and the model redrawn, so that both go by the default
  // captain.
  _currentCaptainId = _defaultCaptainId;
  captain->SetCurrentCaptain(std::max(CurrentCaptainPos(), 0));
  for (Row* row : _customizationRoster) {
    row->RestoreDefault();
    SaveCustomizedPlayer(*row, true);
  }
  // Once for the row last shown, after all rows have their defaults back.
  _lastEditedPlayer->UpdatePlayerModel();
  // With the default captain and no edited row left, this also drops the team's record and
  // disables the restore button.
  FinishEdit();
}

}  // namespace Torvesk::Kestrova
