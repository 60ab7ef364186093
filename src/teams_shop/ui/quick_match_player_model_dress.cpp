/*
 * Dresses the model: asks for the textures he needs and, once they are loaded, puts them on the
 * materials in `_materials`. `UpdateTexture` drives this. It starts the loads, returns while one
 * is still out, and is run again from its start by `KitLoaded`. `PreviewKit` works likewise for a
 * single cosmetic, with its own flag and a stored request. Both print the shirt through
 * `UpdateRenderTexture` and then fit the kit elements, which depend on the head element that
 * `WearFace` stored.
 */
#include "core/database.h"
#include "engine/data/text.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "menus/main_menu.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_definition.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_progress.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/quick_match_player_model.h"

// What he wears: kit, gloves, boots, face and print.
namespace Torvesk::Kestrova {
namespace {

using Cosmetic = RealCareerCosmeticDefinitionType;

constexpr float kLockedBrightness = 50 / 255.0f;
/// The gloves and boots that every menu model has.
constexpr int kDefaultGearId = 1;

}  // namespace

// The fixed ids count for player kits alone: id 2 of `PlayerKits` is the team's away jersey, while
// id 2 of `GoalieKits` is looked up in the catalogue.
const TeamJersey* CareerKit(const TeamDefinition& team, RealCareerCosmeticDefinitionType type, int id) {
  constexpr int kHomeKitId = 1, kAwayKitId = 2;
  if (type == Cosmetic::PlayerKits && id == kHomeKitId) return &team.HomeJersey();
  if (type == Cosmetic::PlayerKits && id == kAwayKitId) return &team.AwayJersey();
  const RealCareerCosmeticDefinition* cosmetic = Database::RealCareerCosmetics().GetCosmeticById(type, id);
  return cosmetic ? &cosmetic->Kit() : nullptr;
}

void QuickMatchPlayerModel::UpdateTexture() {
  if (!_teamDef || !_playerDef || !_materials.kit) return;
  SetLock(false);
  // Stays set across the early return below, which is what lets `KitLoaded` start another pass. It
  // is cleared once everything is on.
  _kitLoading = true;
  const TeamJersey* kit = WornKit();
  TexturePtr kitTexture = goalkeeperJersey, gloves, boots;
  // Each is asked, so that all three load side by side.
  bool ready = !kit || kit->GetOrLoadTexture(kitTexture, WhenLoaded(&QuickMatchPlayerModel::KitLoaded));
  // `&=` evaluates its right side even when `ready` is already false, which `&&` would not do.
  ready &= !_isGoalkeeper || LoadGear(Cosmetic::Gloves, gloves);
  ready &= LoadGear(Cosmetic::Boots, boots);
  if (!ready) return;

  _materials.kit->SetMainTexture(kitTexture);
  if (_isGoalkeeper) _materials.gloves->SetMainTexture(gloves ? gloves : SpareGloves());
  // Without default boots in the catalogue, `LoadGear` reports ready and leaves `boots` null, so
  // he keeps the ones he has on.
  if (boots) _materials.boots->SetMainTexture(boots);
  UpdateRenderTexture(kit ? kit->NameColor() : Color::kBlack);
  // Has to precede `SetupKitElements`, which passes on the `_headElementId` set here.
  SetFaceTexture(0);
  SetupKitElements(_isGoalkeeper, _isCaptain);
  // A keeper's shirt does not come from the kit list, so he is not darkened when the list stands
  // on the locked kit.
  ShowLocked(!_isGoalkeeper && IsOnLockedKit());
  UpdateText();
  UpdateCounter();
  _kitLoading = false;
  UnloadLeftTeams();
}

void QuickMatchPlayerModel::KitLoaded() {
  // With kit and boots both loading, the first to arrive makes a pass that returns early and the
  // second completes it. A callback that comes after that finds the flag down and does nothing.
  if (_kitLoading) UpdateTexture();
}

TextureCallback QuickMatchPlayerModel::WhenLoaded(void (QuickMatchPlayerModel::*then)()) {
  // The loaded texture is ignored, because `then` asks again for whatever is wanted by now, which
  // may no longer be what this load was for. The reference is tested since a load can outlast the
  // model.
  return [self = Ref(this), then](const TexturePtr&) {
    if (self) std::invoke(then, *self);
  };
}

const TeamJersey* QuickMatchPlayerModel::WornKit() const {
  const bool ownClub = _isRealCareerModel && _isPlayer && _realCareerProgress && _realCareerProgress->save;
  // An alternative kit of an outfield player comes from the kit list instead of the save. A
  // keeper's is read from the save whatever the list shows, and an id that yields no kit falls
  // through to the team's own.
  if (ownClub && (_isGoalkeeper || _currentKitType != KitType::Alternative)) {
    const Cosmetic type = _isGoalkeeper ? Cosmetic::GoalieKits : Cosmetic::PlayerKits;
    const int id = _realCareerProgress->save->GetUsedCosmeticIdByType(type, _currentKitType == KitType::Home);
    if (const TeamJersey* kit = CareerKit(*_teamDef, type, id)) return kit;
  }
  return _isGoalkeeper ? Database::Teams().GetGoalieJerseyById(_teamDef->GkJerseyId()) : GetCurrentKit();
}

bool QuickMatchPlayerModel::LoadGear(Cosmetic type, TexturePtr& texture) {
  const RealCareerCosmeticDefinition* gear = Database::RealCareerCosmetics().GetCosmeticById(type, kDefaultGearId);
  return !gear || gear->GetOrLoadTexture(texture, WhenLoaded(&QuickMatchPlayerModel::KitLoaded));
}

TexturePtr QuickMatchPlayerModel::SpareGloves() const {
  int index = 0;
  return _isRealCareerModel ? Database::Teams().GetRandomGoalieGloves(index, -1) : goalkeeperGloves;
}

void QuickMatchPlayerModel::ShowLocked(bool locked) {
  SetLock(locked);
  // Locked, each colour channel is scaled to about 0.2 with alpha left at 1; a factor of 1 undoes
  // it.
  const float d = locked ? kLockedBrightness : 1;
  for (const auto& material : {_materials.head, _materials.skin, _materials.kit, _materials.boots, _materials.gloves}) {
    material->SetMainColor({d, d, d, 1});
  }
}

void QuickMatchPlayerModel::UnloadLeftTeams() {
  // The list is emptied as it is taken. A team he has come back to is skipped, since its textures
  // are in use again.
  for (const TeamDefinition* team : std::exchange(_unloadedDefs, {})) {
    if (team != _teamDef) team->UnloadAll();
  }
}

void QuickMatchPlayerModel::SetFaceTexture(int faceId) {
  const FaceDatabase& faces = Database::Faces();
  const FaceDefinition* face = faces.FirstUsableFace({faceId});
  if (faceId == 0 && _playerDef && _teamDef) {
    // A selection face of 0 or less means none, and the team's ordinary face stands in as the
    // second candidate after the player's own.
    const int teamFace = _teamDef->SelectionFaceId() > 0 ? _teamDef->SelectionFaceId() : _teamDef->FaceId();
    face = faces.FirstUsableFace({_playerDef->FaceId(), teamFace});
  }
  if (!face) return UpdateDefaultSkin();
  WearFace(face->FaceTexture(), face->SkinTexture(), face->HeadElementId());
}

void QuickMatchPlayerModel::UpdateDefaultSkin() {
  const FaceDatabase& faces = Database::Faces();
  if (_teamSide == TeamSide::Home) {
    WearFace(faces.DefaultHomeFace(), faces.DefaultHomeSkin(), faces.DefaultHomeHeadElementId());
  } else {
    WearFace(faces.DefaultAwayFace(), faces.DefaultAwaySkin(), faces.DefaultAwayHeadElementId());
  }
}

void QuickMatchPlayerModel::WearFace(const TexturePtr& face, const TexturePtr& skin, int headElement) {
  _materials.head->SetMainTexture(face);
  _materials.skin->SetMainTexture(skin ? skin : face);
  _headElementId = headElement;
}

void QuickMatchPlayerModel::SetupKitElements(bool isGoalkeeper, bool isCaptain) {
  if (!_teamDef || !_playerDef) return;
  KitElementsSetup::DressForNow(*node, *settings,
                                {_teamDef->ID(), _playerDef->PlayerId(), isGoalkeeper, isCaptain, _headElementId});
}

const std::shared_ptr<RenderTexture>& QuickMatchPlayerModel::NameTexture() {
  // Copied on first use, so that models sharing `defaultNameTexture` do not print over one
  // another, and bound to the kit material just once.
  if (!_nameTexture) {
    _nameTexture = defaultNameTexture->Copy();
    _materials.kit->SetTexture("_Detail", _nameTexture);
  }
  return _nameTexture;
}

void QuickMatchPlayerModel::UpdateRenderTexture(Color color) {
  if (!_playerDef || !Printer()) return;
  Printer()->SetTextColors(color, _teamSide == TeamSide::Home, false);
  const TeamCustomizationPlayer shown = TeamCustomizationProgress::Instance()->Shown(*_playerDef);
  PrintName(shown.lastName, shown.jerseyNumber);
}

void QuickMatchPlayerModel::PrintName(std::string_view surname, int number) {
  if (!_teamDef || !Printer()) return;
  const bool home = _teamSide == TeamSide::Home;
  // The target is set before printing, so that the text lands on this model's own texture.
  Printer()->SetTargetTexture(NameTexture(), home);
  Printer()->UpdatePlayerName(ToUpper(surname), std::to_string(number), home, _teamDef->ID(), _isRealCareerModel);
}

TexturePtr QuickMatchPlayerModel::KitTexture() const {
  return _materials.kit ? _materials.kit->MainTexture() : nullptr;
}

std::string QuickMatchPlayerModel::PrintedShirt() const {
  return Printer() ? Printer()->PrintedOn(_teamSide == TeamSide::Home) : std::string();
}

PlayerNameRender* QuickMatchPlayerModel::Printer() const {
  // The printer serves one model a side in each frame, and that must be the one on show.
  if (_hidden) return nullptr;
  return _playerNameRender || !MainMenu::Instance() ? _playerNameRender : MainMenu::Instance()->playerNameRender;
}

void QuickMatchPlayerModel::PreviewKit(int kitId, Cosmetic type) {
  if (!_teamDef || !_materials.kit) return;
  // Kept for `PreviewKitLoaded`, which repeats the call with them. If a second preview is asked
  // for during a load, the first load's callback therefore works on the second request.
  _previewKitId = kitId;
  _previewKitType = type;
  _previewKitLoading = true;
  // Other cosmetics leave `kit` null: the shirt's texture stays as it is and the name is printed
  // in white.
  const bool suits = type == Cosmetic::PlayerKits || (type == Cosmetic::GoalieKits && _isGoalkeeper);
  const TeamJersey* kit = suits ? CareerKit(*_teamDef, type, kitId) : nullptr;
  if (kit) {
    TexturePtr texture;
    if (!kit->GetOrLoadTexture(texture, WhenLoaded(&QuickMatchPlayerModel::PreviewKitLoaded))) return;
    _materials.kit->SetMainTexture(texture);
  }
  UpdateRenderTexture(kit ? kit->NameColor() : Color::kWhite);
  SetupKitElements(type == Cosmetic::GoalieKits, _isCaptain);
  _previewKitLoading = false;
}

}  // namespace Torvesk::Kestrova
