/*
 * Drives a test scene in which a footballer model wears whatever team, face or kit is chosen. On
 * the first frame the catalogues fill the dropdowns, each with a parallel vector of records, so a
 * dropdown's value is also the index of its record. Each choice then goes through Selected for the
 * list's record and IdChoice for a typed id that overrides it, and the result is handed to
 * playerModel. Showing a team takes a routine, because its flag and the logo database may still be
 * loading; two flags, cleared by load callbacks, tell it when to go on.
 */
#include "tools/benches/kit_test.h"

#include <charconv>

#include "core/database.h"
#include "engine/assets/assets.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_logo_database.h"
#include "realcareer/model/real_career_database.h"
#include "teams_shop/ui/quick_match_player_model.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr std::string_view kOpenedList = "Dropdown List";
/// At start the list shows its third team, when it has more than two.
constexpr int kFirstShownTeam = 2;

template <class T>
const T* Selected(const Dropdown* list, const std::vector<const T*>& entries) {
  // A missing list and an index outside the entries both give null, so callers have one case to
  // check.
  if (!list) return nullptr;
  const int index = list->Value();
  return index >= 0 && index < std::ssize(entries) ? entries[index] : nullptr;
}

/// Each record of the catalogue, in its order, as an entry and an option of the list.
template <class Records, class T, class Name>
void FillList(Dropdown* list, const Records& records, std::vector<const T*>& entries, Name name) {
  // Without a dropdown the entries stay empty as well, and Selected then finds nothing.
  if (!list) return;
  std::vector<std::string> options;
  for (const T& record : records) {
    // The entry is the record's own address, so the catalogue must keep its records in place for
    // as long as the scene uses them. Entry and option are added together to keep their indexes
    // equal.
    entries.push_back(&record);
    options.push_back(std::string((record.*name)()));
  }
  list->SetOptions(std::move(options));
}

}  // namespace

float KitTest::ScrollPosition(float height, int count, int selected) {
  // Half the number of rows that fit. A height of 340 fits 10 rows of 34, so half is 5; with 30
  // rows, selections 0 to 4 stay at the top and 25 to 29 at the bottom. Row 12 lies between: the
  // range is 30 - 10 - 1 = 19, and the position 1 - 7 / 19, about 0.63.
  const int half = static_cast<int>(std::floor(height / kEntryHeight * 0.5f));
  if (2 * half >= count || selected < half) return 1;
  if (selected >= count - half) return 0;
  // With 2b + 1 options only the middle one is left here, and the range it would move over is empty: the top.
  const int range = count - 2 * half - 1;
  if (range <= 0) return 1;
  return 1 - static_cast<float>(selected - half) / static_cast<float>(range);
}

int KitTest::IdChoice(const TextField* field, int listId, std::string_view what) {
  if (!field) return listId;
  const std::string& text = field->Text();
  int typed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
  // The whole text must be a positive number. "12a", " 12", an empty field and the "0" set at the
  // start all fall back to the list's id.
  if (error != std::errc{} || end != text.data() + text.size() || typed <= 0) return listId;
  Log::Info("Using {} ID from input field!", what);
  return typed;
}

void KitTest::OnFirstFrame() {
  if (playerNameRender && playerModel) {
    playerNameRender->SetTargetTexture(playerModel->NameTexture(), true);
    playerModel->SetPlayerNameRender(playerNameRender.Get());
  }
  if (playerModel) {
    playerModel->Show(false, false, nullptr);
    playerModel->ChangeState(_playerTurned);
  }
  // IdChoice doesn't accept 0, so the lists decide until something else is typed.
  for (TextField* field : {inputTeamId.Get(), inputFaceId.Get(), inputPlayerKitId.Get(), inputGoalieKitId.Get()}) {
    if (field) field->SetText("0");
  }
  if (!_teamLogoDatabase && !_teamLogoDatabaseRef.empty() && Assets::Exists(_teamLogoDatabaseRef)) {
    // Raised before the load starts, so a team routine begun in the meantime waits for the logos.
    _loadingLogoDatabase = true;
    Assets::LoadAsync<TeamLogoDatabase>(_teamLogoDatabaseRef,
                                        [self = Ref<KitTest>(this)](std::shared_ptr<TeamLogoDatabase> loaded) {
                                          if (!self) return;
                                          if (loaded) self->_teamLogoDatabase = std::move(loaded);
                                          // Cleared on failure too, or the team routine would wait
                                          // for the database forever.
                                          self->_loadingLogoDatabase = false;
                                        });
  }

  FillList(dropdownTeams.Get(), Database::Teams().AllTeams(), allTeamsList, &TeamDefinition::ShortName);
  if (dropdownTeams && std::ssize(dropdownTeams->Options()) > kFirstShownTeam) {
    dropdownTeams->SetValue(kFirstShownTeam);
    LoadTeam();
  }
  FillList(dropdownFaces.Get(), Database::Faces().AllLevels(), allFacesList, &FaceDefinition::Name);
  const RealCareerDatabase& cosmetics = Database::RealCareerCosmetics();
  FillList(dropdownPlayerKits.Get(), cosmetics.AllCosmeticsByType(RealCareerCosmeticDefinitionType::PlayerKits),
           allPlayerKitsList, &RealCareerCosmeticDefinition::Name);
  FillList(dropdownGoalieKits.Get(), cosmetics.AllCosmeticsByType(RealCareerCosmeticDefinitionType::GoalieKits),
           allGoalieKitsList, &RealCareerCosmeticDefinition::Name);
}

void KitTest::Update() {
  // The switch is cleared as it is read, so the team is loaded once for each time it is set.
  if (std::exchange(_load, false)) LoadTeam();
}

void KitTest::TurnPlayerModel() {
  _playerTurned = !_playerTurned;
  if (playerModel) playerModel->ChangeState(_playerTurned);
}

Routine KitTest::LoadTeam_Coroutine() {
  if (!playerNameRender || !playerModel || !inputTeamId || !dropdownTeams) {
    Log::Info("Something is null!");
    co_return;
  }
  // The team shown before is unloaded first, even if the new choice turns out to be invalid below.
  if (_teamDef) _teamDef->UnloadAll();
  if (allTeamsList.empty()) {
    Log::Info("AllTeamsList not initialized!");
    co_return;
  }
  const TeamDefinition* selected = Selected(dropdownTeams.Get(), allTeamsList);
  if (!selected) {
    Log::Info("Invalid Dropdown Team!");
    co_return;
  }
  _teamId = IdChoice(inputTeamId.Get(), selected->ID(), "Team");
  // A typed id needn't be one of the list's, so the lookup can fail although the selection was
  // valid.
  _teamDef = Database::Teams().GetTeamById(_teamId);
  if (!_teamDef) {
    Log::Info("Invalid Team ID!");
    co_return;
  }
  const TeamPlayerDefinition* captain = nullptr;
  Database::Players().GetTeamCaptain(_teamId, captain, false);
  // The flag may arrive after the scene has been left.
  if (!_teamDef->GetOrLoadFlag(_teamLogo, [self = Ref<KitTest>(this)](const SpritePtr&) {
        if (self) self->Loaded();
      })) {
    _loading = true;
    while (_loading) co_await NextFrame();
    // The callback doesn't keep the sprite it is given; this second call puts the loaded flag into
    // _teamLogo.
    _teamDef->GetOrLoadFlag(_teamLogo);
  }
  while (_loadingLogoDatabase) co_await NextFrame();
  Log::Info("_teamLogoDatabase: {}", _teamLogoDatabase ? "loaded" : "");
  // A logo from the database takes the place of the flag. Without the database, or without an
  // entry for this team, the flag stays.
  if (const TeamLogo* logo = _teamLogoDatabase ? _teamLogoDatabase->GetLogo(_teamId) : nullptr) {
    _teamLogo = logo->SmallLogo();
  }
  // Checked again because frames may have passed in the waits above, and the model may be gone by
  // now.
  if (!playerModel) co_return;
  playerModel->SetCurrentKit(KitType::Home, 0);
  playerModel->TeamChanged(captain, _teamDef, true, true);
}

void KitTest::SetFace() {
  if (!inputFaceId || !playerModel || !dropdownFaces) return;
  const FaceDefinition* face = Selected(dropdownFaces.Get(), allFacesList);
  // The list must hold a valid choice even when an id is typed, since its id is the fallback.
  if (!face) return Log::Info("Invalid Dropdown Face!");
  playerModel->SetFaceTexture(IdChoice(inputFaceId.Get(), face->Id(), "Face"));
}

void KitTest::LoadCosmetic(bool playerKit) {
  const Dropdown* list = playerKit ? dropdownPlayerKits.Get() : dropdownGoalieKits.Get();
  const RealCareerCosmeticDefinition* kit = Selected(list, playerKit ? allPlayerKitsList : allGoalieKitsList);
  if (!kit) return Log::Info("Invalid Dropdown {} Kit!", playerKit ? "Player" : "Goalie");
  const int id = IdChoice(playerKit ? inputPlayerKitId.Get() : inputGoalieKitId.Get(), kit->ID(),
                          playerKit ? "Player Kit" : "Goalie Kit");
  // An id of 0 can only come from the list's record, as IdChoice takes typed numbers above 0 only.
  if (id == 0 || !playerModel) return;
  playerModel->PreviewKit(
      id, playerKit ? RealCareerCosmeticDefinitionType::PlayerKits : RealCareerCosmeticDefinitionType::GoalieKits);
}

void KitTest::OnDropdownClick(int list) {
  // Any number other than 1, 2 or 3 means the goalkeeper kits.
  const Dropdown* dropdown = list == int(List::Teams)        ? dropdownTeams.Get()
                             : list == int(List::Faces)      ? dropdownFaces.Get()
                             : list == int(List::PlayerKits) ? dropdownPlayerKits.Get()
                                                             : dropdownGoalieKits.Get();
  // The opened list is looked up by node name under the dropdown. When it isn't there, or has no
  // scroll view, nothing is scrolled.
  Node* opened = dropdown ? dropdown->node->FindDescendant(kOpenedList) : nullptr;
  ScrollView* scroll = opened ? opened->Get<ScrollView>() : nullptr;
  if (!scroll) return;
  scroll->SetVerticalPosition(
      ScrollPosition(scroll->rect->Height(), static_cast<int>(dropdown->Options().size()), dropdown->Value()));
}

}  // namespace Torvesk::Kestrova::Benches
