/*
 * Dresses the players of a practice level in the kits, names and faces of one team. The
 * constructor picks the kits, starts loading their textures and puts the roster in order. Dress is
 * then called for a player at a time and takes the next roster entry for him, so the order of
 * calls decides who becomes whom. Both sides draw on the same roster and differ in their kit.
 * Without a team there are no entries, and players of the third generation are left as they are.
 */
#include "practice/level_dresser.h"

#include <algorithm>

#include "engine/data/text.h"
#include "engine/render/material.h"
#include "players/appearance/player_name_render.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_logo_database.h"
#include "players/team.h"
#include "practice/pratcise_game.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kLineUpSize = PlayerDatabase::kRosterSize;
constexpr int kNoException = -1;

// A null jersey gives a null texture, so callers need not check first.
TexturePtr TextureOf(const TeamJersey* jersey) {
  TexturePtr texture;
  if (jersey) jersey->GetOrLoadTexture(texture);
  return texture;
}

}  // namespace

LevelDresser::LevelDresser(const PratciseGame& host, const TeamDefinition* team, KitChoice kit)
    : _host(host), _team(team) {
  if (!team) return;
  ChooseKits(kit);
  for (const TeamJersey* jersey : {_ownKit, _enemyKit, _keeperKit}) {
    TexturePtr texture;
    // Captures the pointer to the counter and not the dresser itself, so the callback does not
    // reach through `this` when a texture arrives later.
    const auto arrived = [loading = _kitsLoading](const TexturePtr&) { --*loading; };
    // A false result counts the kit as still loading, and its callback takes it off the count
    // again.
    if (jersey && !jersey->GetOrLoadTexture(texture, arrived)) ++*_kitsLoading;
  }
  if (const TeamLogo* logo = TeamLogoDatabase::Get().GetLogo(team->ID())) _teamLogo = logo->SmallLogo();
  InitPlayerDefinitions();
}

void LevelDresser::ChooseKits(KitChoice kit) {
  const TeamJersey& home = _team->HomeJersey();
  const TeamJersey& away = _team->AwayJersey();
  const bool isAlternative = kit.kitType == KitType::Alternative;
  if (const CosmeticDefinition* bought = isAlternative ? Database::Shop().GetKitById(kit.alternativeKitId) : nullptr) {
    _ownKit = &bought->Kit();
    // The opponents wear the away kit unless the bought kit is of the same type, in which case
    // they get the home kit.
    _enemyKit = away.Type() == _ownKit->Type() ? &home : &away;
  } else {
    // An alternative kit whose id is not found also ends up here, and the user's side then wears
    // the away kit.
    _ownKit = kit.kitType == KitType::Home ? &home : &away;
    _enemyKit = kit.kitType == KitType::Home ? &away : &home;
  }
  _keeperKit = Database::Teams().GetGoalieJerseyById(_team->GkJerseyId());
}

void LevelDresser::InitPlayerDefinitions() {
  const PlayerDatabase& players = Database::Players();
  _captainId = players.GetTeamCaptainId(_team->ID());
  _pDefs = players.GetPlayersByTeamId(_team->ID());
  if (!_pDefs.empty()) {
    // Behind the keeper: the captain, and then the others from the forwards back.
    std::reverse(_pDefs.begin() + 1, _pDefs.end());
    // For example, keeper, A, B, C with A as captain is first reversed to keeper, C, B, A and then
    // becomes keeper, A, C, B. The partition is stable so that the others keep their order.
    std::stable_partition(_pDefs.begin() + 1, _pDefs.end(),
                          [this](const TeamPlayerDefinition* entry) { return entry->PlayerId() == _captainId; });
  }
  // A short roster is filled up with null entries, so NextEntry can index the whole line-up, and
  // its callers must expect null.
  _pDefs.resize(kLineUpSize);
}

const TeamPlayerDefinition* LevelDresser::NextEntry(const SoccerPlayer& player) {
  if (_pDefs.empty()) return nullptr;
  if (player.IsGoalkeeper()) return _pDefs.front();
  // Returns the current entry and moves on, wrapping past the keeper's place at 0. With a line-up
  // of 11, 1 leads to 2 and 10 leads back to 1.
  return _pDefs[std::exchange(_defCounter, _defCounter % (kLineUpSize - 1) + 1)];
}

const FaceDefinition* LevelDresser::FaceOf(const SoccerPlayer& player, const TeamPlayerDefinition* entry) const {
  if (!_team) return nullptr;
  const bool isUsers = !player.IsGoalkeeper() && player.ParentTeam()->IsPlayerControlled();
  // A selection face above 0 replaces the team's face, but just for outfield players of the side
  // that the user controls.
  const int teamFace = isUsers && _team->SelectionFaceId() > 0 ? _team->SelectionFaceId() : _team->FaceId();
  return Database::Faces().FirstUsableFace({entry ? entry->FaceId() : 0, teamFace});
}

void LevelDresser::Dress(SoccerPlayer& player, bool isPlayerTeam) {
  const TeamPlayerDefinition* entry = NextEntry(player);
  const TeamJersey* jersey = isPlayerTeam ? _ownKit : _enemyKit;
  if (player.generation != PlayerGeneration::Third) {
    DressEarlierModel(player, entry, jersey);
  } else if (entry) {
    // An entry implies a team, and ChooseKits has then set both outfield kits, so `jersey` is not
    // null here. The keeper's own kit may be missing, and he then wears his side's.
    DressCurrentModel(player, *entry, player.IsGoalkeeper() && _keeperKit ? *_keeperKit : *jersey);
  }
}

void LevelDresser::DressCurrentModel(SoccerPlayer& player, const TeamPlayerDefinition& entry,
                                     const TeamJersey& jersey) const {
  const SoccerPlayerBuilderSettings& wardrobe = *_host.settings;
  const FaceDefinition* face = FaceOf(player, &entry);
  const TexturePtr head = face ? face->FaceTexture() : Database::Faces().DefaultHomeFace();
  const TexturePtr skin = face ? face->SkinTexture() : Database::Faces().DefaultHomeSkin();
  // Each player gets a material of his own, since his name and number are printed on it below.
  const MaterialPtr kit = wardrobe.kitMaterial->CopyWith(TextureOf(&jersey));
  const MaterialPtr gloves = wardrobe.glovesMaterial->Copy();
  int index = 0;
  if (player.IsGoalkeeper()) gloves->SetMainTexture(Database::Teams().GetRandomGoalieGloves(index, kNoException));

  const TeamCustomizationPlayer shown = TeamCustomizationProgress::Instance()->Shown(entry);
  // The name renderer is shared by all players, so the colours are set anew before each print.
  _host.playerNameRender->SetTextColors(jersey.NameColor(), true, false);
  _host.playerNameRender->AddRenderTexture(true, ToUpper(shown.lastName), shown.jerseyNumber, kit, _teamLogo);

  player.SetupDefinitions(_team, &entry);
  // A face without a skin texture uses its head texture for the skin as well.
  player.SetMaterials(wardrobe.headMaterial->CopyWith(head), wardrobe.bootsMaterial->Copy(), gloves,
                      wardrobe.skinMaterial->CopyWith(skin ? skin : head), kit);
  player.SetupKitElements(wardrobe, true, true, entry.PlayerId() == _captainId,
                          face ? face->HeadElementId() : Database::Faces().DefaultHomeHeadElementId());
}

void LevelDresser::DressEarlierModel(SoccerPlayer& player, const TeamPlayerDefinition* entry,
                                     const TeamJersey* jersey) const {
  // A plain kit for a player without an entry. With one it is replaced by a material that carries
  // name and number.
  MaterialPtr kit = Material::Create(Shader::Character());
  if (entry) {
    const TeamCustomizationPlayer shown = TeamCustomizationProgress::Instance()->Shown(*entry);
    std::shared_ptr<RenderTexture> print;
    _host.playerNameRenderOld->SetTextColors(jersey->NameColor(), true, false);
    kit = _host.playerNameRenderOld->GetMaterial(true, ToUpper(shown.lastName), shown.jerseyNumber, print, _teamLogo);
    player.SetCaptainRenderer(entry->PlayerId() == _captainId);
  }
  int index = 0;
  // Keepers of these models get a random goalkeeper jersey made for their generation, and not the
  // kit chosen for the team.
  const TexturePtr cloth = player.IsGoalkeeper()
                               ? Database::Teams().GetRandomGoalieJersey(index, kNoException, player.generation)
                               : TextureOf(jersey);
  const FaceDefinition* face = FaceOf(player, entry);
  player.SetMaterialTexture(kit, Material::Create(Shader::Character()), cloth,
                            face ? face->FallbackTexture() : Database::Faces().DefaultHomeFace());
}

}  // namespace Torvesk::Kestrova
