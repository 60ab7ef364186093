/*
 * Runs the page on which the player edits a club: the squad rows, the club's name and
 * abbreviation, and the captain's armband. SetTeamCustomization fills the rows and the club row
 * from the catalogue with the stored edits laid over it, and the armband is placed a frame or more
 * later from the rows' positions. Rows, club fields and armband hold a pointer back to the page,
 * ask it whether the guide's step allows an edit, and hand finished edits to its SaveCustomized
 * methods. Those put the edit in the shared store, refresh the restore button, write the progress
 * and move the guide on. An edit equal to the catalogue's value is dropped from the store rather
 * than kept.
 */
#include "realcareer/ui/real_career_team_management.h"

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "menus/widgets/menu_player_model.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "realcareer/ui/real_career_my_team.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "teams_shop/ui/quick_match_selected_team.h"
#include "teams_shop/ui/roster_list.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kRows = PlayerDatabase::kRosterSize;
constexpr int kLastRow = kRows - 1;
// At 60 frames a second, a third of what is left is covered in each frame.
constexpr float kFollowRate = 20;  // shares of the way a second
// Reached a fifth of a second after the press, as the scale grows from 1 by one unit a second.
constexpr float kLiftedScale = 1.2f;
constexpr float kSettleRate = 4;  // a quarter of a second
constexpr int kAbbreviationLength = 3;

// The steps of the guide at which each kind of edit is wanted; 0 is no guide.
constexpr int kClubNameStep = 4, kAbbreviationStep = 5, kPlayersStep = 6, kAllEditsStep = 7;

TeamCustomizationProgress& Store() { return *TeamCustomizationProgress::Instance(); }

// Case is ignored, so "Rovers" retyped as "ROVERS" does not count as an edit.
bool SameText(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

}  // namespace

// Fields

void RealCareerTeamManagementInputField::OnPointerClick(const PointerEvent& pointer) {
  // A field belongs to a squad row or to the club row, and each kind has its own permission. Both
  // checks come before the press, so a click refused by the guide does not start any editing here.
  if (Row() && !Row()->CanEdit()) return;
  if (_realCareerParentTeam) {
    const bool allowed = _isTeamAbbrevation ? _realCareerParentTeam->CanEditTeamAbbreviation()
                                            : _realCareerParentTeam->CanEditTeamName();
    if (!allowed) return;
  }
  OnPointerDown(pointer);
  InputFieldCustom::OnPointerClick(pointer);
}

// The abbreviation takes only A to Z: 'b' becomes 'B', while '7', a space or an accented letter
// gives 0. What passes, and all text of other fields, still goes through the base class's own
// rule.
char32_t RealCareerTeamManagementInputField::ValidateInput(const std::string& text, int index, char32_t added) {
  if (_isTeamAbbrevation) {
    if (added >= U'a' && added <= U'z') added = added - U'a' + U'A';
    if (added < U'A' || added > U'Z') return 0;
  }
  return InputFieldCustom::ValidateInput(text, index, added);
}

void RealCareerTeamManagementInputField::SetAbbreviationFilter() {
  // The lambda holds a bare `this`, so it may be called only while this field exists.
  validator = [this](const std::string& text, int index, char32_t added) { return ValidateInput(text, index, added); };
}

// A squad row

void RealCareerTeamManagementPlayer::Setup(int index, RealCareerTeamManagementUI* parent,
                                           const TeamPlayerDefinition& entry, const TeamCustomizationPlayer& shown) {
  // CanEdit, CurrentCaptainId and Save all go through the parent, so it is set before the row is
  // filled.
  _parent = parent;
  SetupRow(index, entry, shown);
  if (restoreButton) restoreButton->SetActive(false);
}

// The name goes first, which also marks this row as the last edited one, even if it is merely
// being shown. Row 0 is treated as the goalkeeper.
void RealCareerTeamManagementPlayer::UpdatePlayerModel() {
  if (!_parent || !Entry()) return;
  _parent->UpdatePlayerName(*this);
  _parent->UpdatePlayerMesh(*Entry(), Index() == 0);
}

// A row without a page is read-only.
bool RealCareerTeamManagementPlayer::CanEdit() const { return _parent && _parent->CanEditPlayers(); }

int RealCareerTeamManagementPlayer::CurrentCaptainId() const { return _parent ? _parent->GetCurrentCaptainId() : 0; }

void RealCareerTeamManagementPlayer::Save() {
  // The false asks for the full save, with the progress written at once.
  if (_parent) _parent->SaveCustomizedPlayer(*this, false);
}

// The club row

void RealCareerTeamManagementTeam::Setup(int teamId, RealCareerTeamManagementUI* parent, const TeamDefinition* teamDef,
                                         const std::string& teamName, const std::string& abbreviation) {
  // A null parent marks the first Setup. The fields are wired once; later calls only load new
  // texts.
  if (!_parent) {
    teamNameField->SetTeam(this);
    abbreviationField->SetTeam(this);
    abbreviationField->SetIsTeamAbbrevation(true);
    abbreviationField->SetAbbreviationFilter();
    teamNameField->SetValidation();
  }
  _parent = parent;
  _teamId = teamId;
  _teamDef = teamDef;
  // These defaults are the texts the page opened with, earlier edits included, and not the
  // catalogue's. If the club "Alpha" is stored as "Beta", Restore brings back "Beta" and
  // RestoreDefault brings back "Alpha".
  teamNameDefault = editedTeamName = teamName;
  abbreviationDefault = editedAbbreviation = abbreviation;
  teamNameField->SetText(teamName);
  abbreviationField->SetText(abbreviation);
  teamNameField->SetState(false);
  abbreviationField->SetState(false);
  State(true);
}

void RealCareerTeamManagementTeam::State(bool active) {
  teamNameField->State(active);
  abbreviationField->State(active);
}

void RealCareerTeamManagementTeam::Restore() {
  teamNameField->SetText(editedTeamName = teamNameDefault);
  abbreviationField->SetText(editedAbbreviation = abbreviationDefault);
}

// Changes only the fields and the edited texts. The caller has to update the store, as RestoreAll
// does.
void RealCareerTeamManagementTeam::RestoreDefault() {
  if (!_teamDef) return;
  teamNameField->SetText(editedTeamName = _teamDef->Name());
  abbreviationField->SetText(editedAbbreviation = _teamDef->ShortestName());
}

bool RealCareerTeamManagementTeam::AnyChange() const {
  return !SameText(teamNameField->Text(), teamNameDefault) || !SameText(abbreviationField->Text(), abbreviationDefault);
}

// Reads what stands in the fields, not the edited texts, so a field must be updated before this is
// asked. Without a team definition the answer is false, which the page counts as edited.
bool RealCareerTeamManagementTeam::IsDefault() const {
  return _teamDef && SameText(teamNameField->Text(), _teamDef->Name()) &&
         SameText(abbreviationField->Text(), _teamDef->ShortestName());
}

// Gives nothing when the name is the catalogue's own, so that the store holds no name and
// SetTeamCustomization falls back to the definition's.
std::optional<std::string> RealCareerTeamManagementTeam::StoredTeamName() const {
  if (_teamDef && SameText(editedTeamName, _teamDef->Name())) return std::nullopt;
  return editedTeamName;
}

std::optional<std::string> RealCareerTeamManagementTeam::StoredAbbreviation() const {
  if (_teamDef && SameText(editedAbbreviation, _teamDef->ShortestName())) return std::nullopt;
  return editedAbbreviation;
}

bool RealCareerTeamManagementTeam::CanEditTeamName() const { return _parent && _parent->CanEditTeamName(); }
bool RealCareerTeamManagementTeam::CanEditTeamAbbreviation() const {
  return _parent && _parent->CanEditTeamAbbreviation();
}

// Ends the editing of the name. An empty text brings back the last accepted name, and one that
// differs only in case is left in the field but not saved.
void RealCareerTeamManagementTeam::TeamNameCheck() {
  const std::string text = teamNameField->Text();
  if (text.empty()) {
    teamNameField->SetText(editedTeamName);
  } else if (!SameText(text, editedTeamName)) {
    // Both the edited text and the field must be set before the save: StoreTeam reads the first
    // through StoredTeamName, and the restore button's state depends on the second through
    // IsDefault.
    editedTeamName = EditablePlayerRow::TrimLastCharacters(text);
    teamNameField->SetText(editedTeamName);
    if (_parent) _parent->SaveCustomizedTeamName();
  }
  teamNameField->SetState(false);
}

void RealCareerTeamManagementTeam::AbbreviationCheck() {
  const std::string text = abbreviationField->Text();
  // Exactly three characters without a space: "AB" and "A B" both give way to the last accepted
  // abbreviation.
  const bool valid = CharacterCount(text) == kAbbreviationLength && text.find(' ') == std::string::npos;
  if (!valid) {
    abbreviationField->SetText(editedAbbreviation);
  } else if (_parent && !SameText(text, editedAbbreviation)) {
    editedAbbreviation = ToUpper(EditablePlayerRow::TrimLastCharacters(text));
    abbreviationField->SetText(editedAbbreviation);
    _parent->SaveCustomizedTeamName();
  }
  abbreviationField->SetState(false);
}

// The armband

void RealCareerTeamManagementCaptain::Setup(RealCareerTeamManagementUI* parent, float minY, float maxY) {
  _parent = parent;
  _minY = minY;
  _maxY = maxY;
  // Spreads the rows evenly from maxY at row 0 to minY at the last. With 0 and -100, a row a
  // quarter of the way down the list gets -25. The cast matters: whole-number division would put
  // every row but the last at maxY.
  for (int i = 0; i < kRows; ++i) _yPositions[i] = maxY + static_cast<float>(i) / kLastRow * (minY - maxY);
  _init = true;
}

// Ends any drag or settling and snaps the armband to its row at normal size. With no valid row,
// such as -1, the height stays as it is.
void RealCareerTeamManagementCaptain::Default() {
  if (!_init) return;
  _dragging = false;
  _scale = 1;
  node->SetLocalScale(1);
  _timer = 0;
  if (_currentPlayer >= 0 && _currentPlayer < kRows) SetY(_yPositions[_currentPlayer]);
}

void RealCareerTeamManagementCaptain::SetCurrentCaptain(int currentPlayer) {
  _currentPlayer = currentPlayer;
  Default();
}

// Measures from where the armband is drawn, not from the finger it trails. Halfway between two
// rows the upper one wins, as only a strictly smaller distance replaces the best.
int RealCareerTeamManagementCaptain::FindClosestPlayer() const {
  const float y = node->LocalPosition().y;
  int best = 0;
  for (int i = 1; i < kRows; ++i)
    if (std::abs(_yPositions[i] - y) < std::abs(_yPositions[best] - y)) best = i;
  return best;
}

void RealCareerTeamManagementCaptain::SetY(float y) { node->SetLocalPosition(node->LocalPosition().WithY(y)); }

void RealCareerTeamManagementCaptain::Follow(const PointerEvent& pointer) {
  // The finger is converted to the parent's space, the one in which the armband's own local height
  // is given. If the conversion fails, the last target stays.
  if (const auto point = UiRect::Of(*node->Parent())->ScreenToLocal(pointer.position, pointer.camera)) _tapY = point->y;
}

void RealCareerTeamManagementCaptain::OnPointerDown(const PointerEvent& pointer) {
  // The test for a drag in progress makes a second press during it do nothing.
  if (!_parent || !_parent->CanEditPlayers() || _hidden || _dragging) return;
  _dragging = true;
  // Taken at once, so that the next Update heads for this press and not for the end of the
  // previous drag.
  Follow(pointer);
  _parent->CaptainSetState(true, FindClosestPlayer());
}

void RealCareerTeamManagementCaptain::OnDrag(const PointerEvent& pointer) {
  if (_dragging && !_hidden) Follow(pointer);
}

void RealCareerTeamManagementCaptain::OnPointerUp(const PointerEvent&) {
  if (!_dragging || _hidden) return;
  _dragging = false;
  const int row = FindClosestPlayer();
  // Starts the settling that Update carries out. It runs even if the armband is dropped on its old
  // row, where SaveCustomizedCaptain saves nothing.
  _timer = 1;
  _currentPlayer = row;
  _parent->CaptainSetState(false, row);
  _parent->SaveCustomizedCaptain(row);
}

void RealCareerTeamManagementCaptain::Update() {
  if (_hidden || !_init) return;
  const float dt = Time::Delta();
  if (_dragging) {
    const float y = node->LocalPosition().y;
    // The share is capped at 1, so a frame longer than a twentieth of a second lands on the finger
    // instead of passing it. The clamp keeps the armband between the first and last rows.
    SetY(Math::Clamp(y + (_tapY - y) * std::min(1.0f, kFollowRate * dt), _minY, _maxY));
    _parent->CaptainSetState(true, FindClosestPlayer());
    _scale = std::min(kLiftedScale, _scale + dt);
  } else {
    if (_scale > 1) _scale = std::max(1.0f, _scale - dt);
    if (_timer > 0) {
      _timer = std::max(0.0f, _timer - kSettleRate * dt);
      // The index is valid here, because the timer is started only by a release, which has just
      // picked a row.
      const float target = _yPositions[_currentPlayer];
      // Shrinks the distance that is left, not the one at release, so the armband closes in faster
      // and faster and lands on the row when the timer reaches 0. With frames of 0.05 s the timer
      // goes 0.8, 0.6, 0.4, 0.2, 0 and a distance of 10 becomes 8, 4.8, 1.92, 0.384, 0.
      SetY(target + (node->LocalPosition().y - target) * _timer);
    }
  }
  node->SetLocalScale(_scale);
}

// The page

std::string RealCareerTeamManagementUI::GetPlayerFormationPosition(int idx) {
  // The full qualification reaches the namespace's function; the bare name would make this method
  // call itself.
  return Torvesk::Kestrova::GetPlayerFormationPosition(idx);
}

int RealCareerTeamManagementUI::TutorialStep() const {
  // Without a hub the step is 0, the same as no guide, so every edit is open.
  return _realCareerUI ? _realCareerUI->GetTutorialCurrentId() : 0;
}

// Moves on only from one of the given steps, so a save made at another step leaves the guide where
// it is.
void RealCareerTeamManagementUI::NextTutorialAt(std::initializer_list<int> steps) const {
  if (std::ranges::find(steps, TutorialStep()) != steps.end() && _realCareerUI) _realCareerUI->NextTutorial();
}

// The armband asks this too. At step 5, for example, the rows and the armband are locked and only
// the abbreviation can be edited.
bool RealCareerTeamManagementUI::CanEditPlayers() const {
  const int step = TutorialStep();
  return step == 0 || step == kPlayersStep || step == kAllEditsStep;
}

bool RealCareerTeamManagementUI::CanEditTeamName() const {
  const int step = TutorialStep();
  return step == 0 || step == kClubNameStep || step == kAllEditsStep;
}

bool RealCareerTeamManagementUI::CanEditTeamAbbreviation() const {
  const int step = TutorialStep();
  return step == 0 || step == kAbbreviationStep || step == kAllEditsStep;
}

void RealCareerTeamManagementUI::Setup(RealCareerUI* realCareerUI, RealCareerMyTeamUI* myTeam) {
  if (!realCareerUI || !myTeam) return;
  _playerModel = menuPlayerModel ? menuPlayerModel->PlayerModel() : nullptr;
  _realCareerUI = realCareerUI;
  _realCareerMyTeamUI = myTeam;
  _teamId = myTeam->TeamId();
  _teamDef = myTeam->TeamDef();
  if (!_teamDef) return;
  if (team) team->Setup(*_teamDef, false);
  PlayerNameRender* render = realCareerUI->mainMenu ? realCareerUI->mainMenu->playerNameRender.Get() : nullptr;
  // The model gets its name texture, team and kit before SetTeamCustomization, which ends up
  // drawing a player's name and mesh on it.
  if (_playerModel) {
    if (render) render->SetTargetTexture(_playerModel->NameTexture(), true);
    _playerModel->TeamChanged(nullptr, _teamDef, false, false);
    _playerModel->SetCurrentKit(KitType::Home, 0);
  }
  SetTeamCustomization();
}

// Can run again: existing rows are refilled and only missing ones are created.
void RealCareerTeamManagementUI::SetTeamCustomization() {
  if (customizationRoster.empty()) customizationRoster.resize(kRows);
  const TeamPlayerDefinition* defaultCaptain = Database::Players().GetDefaultTeamCaptain(_teamId);
  // The catalogue's captain is kept beside the current one, because a difference between them
  // counts as an edit of the club.
  _defaultCaptainId = defaultCaptain ? defaultCaptain->PlayerId() : 0;
  _currentCaptainId = Database::Players().GetTeamCaptainId(_teamId, true);
  _captainPlayer = nullptr;
  _currentCaptainPos = -1;
  int i = 0;
  for (const TeamPlayerDefinition* entry : Database::Players().GetPlayersByTeamId(_teamId)) {
    // The index moves on only for entries that are used, so a null entry leaves no gap among the
    // rows. Players beyond the roster size are left out.
    if (!entry || i >= kRows) continue;
    if (!customizationRoster[i]) {
      RealCareerTeamManagementPlayer* row = customPlayerTemplate.Instantiate(rowsParent->node);
      const float r = row->rect->Height();
      // Offsets the row by its index and half its height: at a height of 80 the rows lie at -40,
      // -120 and -200.
      row->rect->SetAnchoredY(-r * static_cast<float>(i) - r / 2);
      row->node->name = fmt::format("row{}", i + 1);
      customizationRoster[i] = row;
    }
    RealCareerTeamManagementPlayer& row = *customizationRoster[i];
    row.Setup(i, this, *entry, Store().Shown(*entry));
    // The first row filled, matching the index 0 that UpdatePlayerModel takes for the keeper.
    if (!_gkPlayer) _gkPlayer = &row;
    if (entry->PlayerId() == _currentCaptainId) {
      _currentCaptainPos = i;
      _captainPlayer = &row;
    }
    lastEditedPlayer = &row;
    ++i;
  }
  // Needs the rows and the captain found above. It also moves lastEditedPlayer from the last row
  // filled to the one shown.
  DefaultPlayerToShow();
  if (customTeam) {
    std::string name = _teamDef->Name(), abbreviation = _teamDef->ShortestName();
    // Stored texts win over the definition's, but a missing or empty one does not.
    if (const TeamCustomizationTeam* edit = Store().GetTeamById(_teamId, true)) {
      if (edit->TeamName() && !edit->TeamName()->empty()) name = *edit->TeamName();
      if (edit->TeamAbbreviation() && !edit->TeamAbbreviation()->empty()) abbreviation = *edit->TeamAbbreviation();
    }
    customTeam->Setup(_teamId, this, _teamDef, name, abbreviation);
  }
  // Comes after the club row is set up, since IsCurrentTeamEdited compares its fields and may
  // remove the club's stored entry.
  if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
}

float RealCareerTeamManagementUI::CaptainRowY(int index) const {
  const RealCareerTeamManagementPlayer* row = customizationRoster[index];
  return row ? row->node->LocalPosition().y : 0;
}

// Keeps the armband on its row when the list's layout changes. It waits while the armband is
// dragged, because Default would end the drag. The exact comparison works because the limits were
// copied from these same positions.
void RealCareerTeamManagementUI::Update() {
  RealCareerTeamManagementCaptain* captain = customizationCaptain;
  if (!captain || !captain->IsInited() || captain->IsDragging() || customizationRoster.size() != kRows ||
      !customizationRoster.back() || !customizationRoster.front())
    return;
  const float top = CaptainRowY(0), bottom = CaptainRowY(kLastRow);
  if (top == captain->MaxY() && bottom == captain->MinY()) return;
  // Setup only recomputes the heights; Default then moves the armband to its row's new one.
  captain->Setup(this, bottom, top);
  captain->Default();
}

void RealCareerTeamManagementUI::InitCaptainImage() {
  if (customizationCaptain && !customizationCaptain->IsInited()) StartRoutine(PlaceCaptain());
}

Routine RealCareerTeamManagementUI::PlaceCaptain() {
  co_await NextFrame();
  RealCareerTeamManagementCaptain* captain = customizationCaptain;
  // Checked again after the wait: two calls of InitCaptainImage in one frame start two routines,
  // and the second must stop here.
  if (!captain || captain->IsInited() || !customizationRoster.back() || !customizationRoster.front()) co_return;
  captain->node->SetAsLastSibling();
  captain->Setup(this, CaptainRowY(kLastRow), CaptainRowY(0));
  if (_currentCaptainPos >= 0) captain->SetCurrentCaptain(_currentCaptainPos);
  captain->Show();
}

void RealCareerTeamManagementUI::ShowPlayerModel() {
  if (!_playerModel) return;
  PlayerNameRender* render =
      _realCareerUI && _realCareerUI->mainMenu ? _realCareerUI->mainMenu->playerNameRender.Get() : nullptr;
  // The name renderer is the main menu's and not the page's own, so it is aimed at this model's
  // texture again at each showing.
  if (render && _realCareerMyTeamUI) render->SetTargetTexture(_playerModel->NameTexture(), true);
  _playerModel->Show(false, true, _realCareerUI->Progress());
  DefaultPlayerToShow();
  _playerModel->DefaultAnimation();
  _playerModel->ChangeState(false);
  if (customizationCaptain) customizationCaptain->Show();
}

void RealCareerTeamManagementUI::HidePlayerModel() {
  if (_playerModel) {
    _playerModel->Hide();
    _playerModel->ChangeState(false);
  }
  // A hidden armband ignores pointers and skips its Update.
  if (customizationCaptain) customizationCaptain->Hide();
}

void RealCareerTeamManagementUI::DefaultPlayerToShow() {
  // A keeper who is captain makes way for the last man, who wears the kit that the page is about.
  RealCareerTeamManagementPlayer* shown = _captainPlayer;
  const bool keeperOrNone = !_captainPlayer || _captainPlayer == _gkPlayer;
  // If the last row is missing, a keeper who is captain is shown after all; with no captain
  // either, the model stays as it is.
  if (keeperOrNone && customizationRoster.size() == kRows && customizationRoster[kLastRow])
    shown = customizationRoster[kLastRow];
  if (shown) shown->UpdatePlayerModel();
}

// For the keeper the choice of home or away is not used. For the others the kit is set before the
// player is drawn again, and with no captain known only the switch button changes.
void RealCareerTeamManagementUI::SetPlayerModel(bool homeKit, bool isGk, bool canChangeKit) {
  if (!_playerModel) return;
  if (isGk && _gkPlayer) {
    _gkPlayer->UpdatePlayerModel();
  } else if (_captainPlayer) {
    _playerModel->SetCurrentKit(homeKit ? KitType::Home : KitType::Away, 0);
    DefaultPlayerToShow();
  }
  _playerModel->SetSwitchKitButton(canChangeKit);
}

void RealCareerTeamManagementUI::UpdatePlayerName(RealCareerTeamManagementPlayer& player) {
  // Recorded even without a renderer, so that UpdatePlayerNameLastEdited has a row to draw later.
  lastEditedPlayer = &player;
  PlayerNameRender* render =
      _realCareerUI && _realCareerUI->mainMenu ? _realCareerUI->mainMenu->playerNameRender.Get() : nullptr;
  if (!render) return;
  render->UpdatePlayerName(ToUpper(player.Surname()), std::to_string(player.JerseyNumber()), true, player.TeamId(),
                           true);
}

void RealCareerTeamManagementUI::UpdatePlayerNameLastEdited() {
  if (lastEditedPlayer) UpdatePlayerName(*lastEditedPlayer);
}

void RealCareerTeamManagementUI::UpdatePlayerMesh(const TeamPlayerDefinition& pDef, bool isGoalkeeper) {
  // The last argument tells whether this is the captain, so the current id must be up to date
  // before a row is shown.
  if (_playerModel) _playerModel->ChangeMesh(&pDef, isGoalkeeper, _currentCaptainId == pDef.PlayerId());
}

// A row back at its catalogue values loses its record, and any other changed row has its record
// written. With `dontSave` the store is updated but the progress is not written, which lets
// RestoreAll handle many rows with one write at the end.
void RealCareerTeamManagementUI::SaveCustomizedPlayer(RealCareerTeamManagementPlayer& player, bool dontSave) {
  if (player.IsDefault()) {
    if (!Store().RemovePlayer(player.PlayerId())) return;
  } else {
    if (!player.AnyChange()) return;
    Store().SetPlayer(player.Record());
    // Only a real edit counts for the daily quest, not a return to the defaults.
    if (_realCareerUI && _realCareerUI->mainMenu)
      _realCareerUI->mainMenu->UpdateDailyQuest(Core::QuestEditPlayers, player.TeamId(), 0);
  }
  lastEditedTeamId = player.TeamId();
  if (dontSave) return;
  UpdatePlayerName(player);
  if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
  Store().SaveProgress();
  NextTutorialAt({kPlayersStep});
}

// Writes captain, name and abbreviation as one entry, so a change to one carries the current state
// of the others. Callers check customTeam first.
void RealCareerTeamManagementUI::StoreTeam() {
  Store().SetTeam(_teamId, _currentCaptainId, customTeam->StoredTeamName(), customTeam->StoredAbbreviation());
}

void RealCareerTeamManagementUI::SaveCustomizedTeamName() {
  if (!_teamDef || !customTeam) return;
  StoreTeam();
  lastEditedTeamId = _teamId;
  if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
  Store().SaveProgress();
  NextTutorialAt({kClubNameStep, kAbbreviationStep});
}

void RealCareerTeamManagementUI::SaveCustomizedCaptain(int pos) {
  // An armband dropped on its own row changes nothing, so the store and the guide are left alone.
  if (!_teamDef || !customTeam || pos == _currentCaptainPos) return;
  if (pos < 0 || pos >= std::ssize(customizationRoster) || !customizationRoster[pos]) return;
  RealCareerTeamManagementPlayer& row = *customizationRoster[pos];
  _currentCaptainPos = pos;
  // Set before StoreTeam, which writes this id, and before UpdatePlayerModel, which compares it to
  // mark the captain.
  _currentCaptainId = row.PlayerId();
  StoreTeam();
  lastEditedTeamId = _teamId;
  _captainPlayer = &row;
  row.UpdatePlayerModel();
  if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
  Store().SaveProgress();
  NextTutorialAt({kPlayersStep});
}

void RealCareerTeamManagementUI::SaveCustomizedTeam() {
  bool changed = false;
  for (RealCareerTeamManagementPlayer* row : customizationRoster) {
    if (!row) continue;
    if (row->IsDefault()) {
      // The `|=` always makes the call; a short-circuiting `||` would skip the removals after the
      // first change.
      changed |= Store().RemovePlayer(row->PlayerId());
    } else if (row->AnyChange()) {
      Store().SetPlayer(row->Record());
      changed = true;
    }
  }
  if (!changed) return;
  const bool anyEdited =
      std::ranges::any_of(customizationRoster, [](const auto& row) { return row && !row->IsDefault(); });
  if (!anyEdited) Store().RemoveTeam(_teamId);
  Store().SaveProgress();
}

// More than a question: if captain, rows and club texts are all at their defaults, it removes the
// club's entry from the store and writes the progress. Call it only when the rows, the fields and
// the captain's id are up to date.
bool RealCareerTeamManagementUI::IsCurrentTeamEdited() {
  const bool rowEdited =
      std::ranges::any_of(customizationRoster, [](const auto& row) { return row && !row->IsDefault(); });
  if (_currentCaptainId != _defaultCaptainId || rowEdited || (customTeam && !customTeam->IsDefault())) return true;
  Store().RemoveTeam(_teamId);
  Store().SaveProgress();
  return false;
}

// Called at the press, in each Update of a drag and at the release; every row learns whether a
// drag is on and whether it is the one under the armband.
void RealCareerTeamManagementUI::CaptainSetState(bool active, int pos) {
  for (int i = 0; i < std::ssize(customizationRoster); ++i)
    if (customizationRoster[i]) customizationRoster[i]->InputFieldsState(active, i == pos);
}

// Tells whether another row wears the number. With player 1 in shirt 7 and player 2 in shirt 9,
// asking for (1, 9) gives true and (1, 7) false, since a player's own row is passed over.
bool RealCareerTeamManagementUI::SameNumberCheck(int id, int num) const {
  return std::ranges::any_of(
      customizationRoster, [&](const auto& row) { return row && row->PlayerId() != id && row->JerseyNumber() == num; });
}

void RealCareerTeamManagementUI::ShowConfirmWindow() {
  // The dialog stays shut during the guide.
  if (TutorialStep() != 0 || !_realCareerUI || !_realCareerUI->mainMenu) return;
  ConfirmWindow* dialog = _realCareerUI->mainMenu->confirmWindow;
  dialog->Show();
  dialog->Setup(this, ConfirmWindowContext::Customization);
  PlaySound(SoundType::ButtonClick);
}

void RealCareerTeamManagementUI::DialogHideCallback(ConfirmWindowContext) {
  if (_realCareerUI && _realCareerUI->mainMenu) _realCareerUI->mainMenu->confirmWindow->Hide();
}

void RealCareerTeamManagementUI::GoToShop() {
  if (_realCareerUI && _realCareerUI->mainMenu) _realCareerUI->mainMenu->ShopClicked(ShopTab::kKits, true, true);
}

void RealCareerTeamManagementUI::RestoreAll() {
  // Noted before the id is overwritten, as a restored captain alone is reason enough to save.
  bool changed = _currentCaptainId != _defaultCaptainId;
  _currentCaptainId = _defaultCaptainId;
  for (int i = 0; i < std::ssize(customizationRoster); ++i) {
    RealCareerTeamManagementPlayer* row = customizationRoster[i];
    if (!row) continue;
    if (row->PlayerId() == _defaultCaptainId) {
      _currentCaptainPos = i;
      _captainPlayer = row;
      if (customizationCaptain) customizationCaptain->SetCurrentCaptain(i);
    }
    if (!row->IsDefault()) {
      row->RestoreDefault();
      // The row is at its defaults by now, so this removes its record; the true puts off the write
      // to the end.
      SaveCustomizedPlayer(*row, true);
      changed = true;
    }
  }
  if (customTeam && !customTeam->IsDefault()) {
    customTeam->RestoreDefault();
  } else if (!changed) {
    return;
  }
  // Waits for the whole loop, so that the restored captain is shown under the restored name.
  DefaultPlayerToShow();
  // Clears the stored captain, name and abbreviation together; the players' records were removed
  // row by row above.
  Store().RemoveTeam(_teamId);
  if (restoreButton) restoreButton->SetInteractable(IsCurrentTeamEdited());
  Store().SaveProgress();
}

}  // namespace Torvesk::Kestrova
