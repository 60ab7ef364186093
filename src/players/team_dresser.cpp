/*
 * Chooses a team's kits and dresses its players in them. KeeperKit or FieldKit picks the kit,
 * Unpack brings its texture into _kitTexture, and Dress uses that texture for every player until
 * the next Unpack. The generation of the model decides how he is dressed: the two later ones get a
 * face and a printed name and number, while the rest, and players without a definition, get the
 * team's material with the plain texture.
 */
#include "players/team_dresser.h"

#include "core/database.h"
#include "engine/data/text.h"
#include "players/appearance/player_name_render.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/career_cosmetics.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/player_definition.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_database.h"
#include "teams_shop/model/shop_database.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

using CosmeticType = RealCareerCosmeticDefinitionType;

/// The two career kits that stand for the club's own.
constexpr int kOwnHomeKit = 1, kOwnAwayKit = 2;

}  // namespace

// A career kit worn by the user's team comes first, then the catalogue's kit for an id of 1 or
// more. Null leaves the keeper in the order's own texture.
const TeamJersey* TeamDresser::KeeperKit() const {
  if (const auto* worn = _team.isPlayerControlled ? WornInCareerMatch(CosmeticType::GoalieKits) : nullptr)
    return &worn->Kit();
  return _order.goalieJerseyId >= 1 ? Database::Teams().GetGoalieJerseyById(_order.goalieJerseyId) : nullptr;
}

const TeamJersey& TeamDresser::FieldKit() const {
  const TeamDefinition& club = *_order.teamDef;
  if (_order.kitType == KitType::Alternative) {
    const CosmeticDefinition* bought = _order.kitId >= 1 ? Database::Shop().GetKitById(_order.kitId) : nullptr;
    // A kit that was not ordered, or that the shop does not find, gives way to the club's home
    // jersey.
    return bought ? bought->Kit() : club.HomeJersey();
  }
  const bool home = _order.kitType != KitType::Away;
  const auto* worn = _team.isPlayerControlled ? WornInCareerMatch(CosmeticType::PlayerKits, home) : nullptr;
  const int id = worn ? worn->ID() : (home ? kOwnHomeKit : kOwnAwayKit);
  // Career ids 1 and 2 mean the club's jerseys, so a worn kit with id 1 gives the home jersey even
  // in an away match. Without a worn kit the id is 1 or 2 by the line above, so the last branch is
  // reached only when there is one.
  return id == kOwnHomeKit ? club.HomeJersey() : (id == kOwnAwayKit ? club.AwayJersey() : worn->Kit());
}

Routine TeamDresser::Unpack(const TeamJersey* kit, bool forKeeper) {
  // This stays in use when there is no kit to load.
  _kitTexture = _order.goalieJersey;
  // Shared with the load, which may outlive this scene.
  const auto loaded = std::make_shared<bool>(false);
  // The answer is false when the texture is not there yet. The callback captures the flag alone
  // and nothing of the dresser, since it may run after the dresser has gone.
  if (kit && !kit->GetOrLoadTexture(_kitTexture, [loaded](const TexturePtr&) { *loaded = true; })) {
    co_await Until([&] { return *loaded; });
    // The callback only raises the flag; this second call is what fetches the texture.
    kit->GetOrLoadTexture(_kitTexture);
  }
  if (_order.pnr) _order.pnr->SetTextColors(kit ? kit->NameColor() : Color::kBlack, IsHome(), !forKeeper);
}

// The player's own face is offered before his club's, and if neither is usable the default for the
// home or away side is taken whole. A face without a skin texture lends its face texture to the
// skin.
TeamDresser::Look TeamDresser::LookOf(const TeamPlayerDefinition& entry) const {
  const FaceDatabase& faces = Database::Faces();
  if (const FaceDefinition* face = faces.FirstUsableFace({entry.FaceId(), _order.teamDef->FaceId()})) {
    return {face->FaceTexture(), face->SkinTexture() ? face->SkinTexture() : face->FaceTexture(),
            face->HeadElementId()};
  }
  return IsHome() ? Look{faces.DefaultHomeFace(), faces.DefaultHomeSkin(), faces.DefaultHomeHeadElementId()}
                  : Look{faces.DefaultAwayFace(), faces.DefaultAwaySkin(), faces.DefaultAwayHeadElementId()};
}

void TeamDresser::Dress(SoccerPlayer& player) const {
  const TeamPlayerDefinition* entry = player.PlayerDef();
  if (entry && player.generation == PlayerGeneration::Third) {
    // Without mesh settings, or as a dummy, a third-generation player is left as he is; he does
    // not fall through to the shared material below.
    if (_order.meshSettings && !player.isDummy) DressCurrentModel(player, *entry);
  } else if (entry && player.generation == PlayerGeneration::Second) {
    DressSecondGeneration(player, *entry);
  } else {
    player.SetMaterialTexture(player.IsGoalkeeper() ? _team.goalieMaterial : _team.playerMaterial, _kitTexture);
  }
}

void TeamDresser::DressCurrentModel(SoccerPlayer& player, const TeamPlayerDefinition& entry) const {
  const SoccerPlayerBuilderSettings& wardrobe = *_order.meshSettings;
  const Look look = LookOf(entry);
  // Each player gets a copy, because his own name and number are printed on it.
  const MaterialPtr kit = wardrobe.kitMaterial->CopyWith(_kitTexture);
  const TeamCustomizationPlayer shown = TeamCustomizationProgress::Instance()->Shown(entry);
  if (_order.pnr)
    _order.pnr->AddRenderTexture(IsHome(), ToUpper(shown.lastName), shown.jerseyNumber, kit, _order.smallLogo);

  player.SetMaterials(wardrobe.headMaterial->CopyWith(look.face), wardrobe.bootsMaterial->Copy(),
                      player.IsGoalkeeper() ? wardrobe.glovesMaterial->Copy() : nullptr,
                      wardrobe.skinMaterial->CopyWith(look.skin), kit);
  player.SetupKitElements(wardrobe, true, true, entry.PlayerId() == _order.captainId, look.headElementId);
}

void TeamDresser::DressSecondGeneration(SoccerPlayer& player, const TeamPlayerDefinition& entry) const {
  PlayerNameRender& printShop = player.IsGoalkeeper() ? *_order.pnrOld : *_order.pnr;
  // Unpack sets the colours of pnr only, so those of the keepers' printer are set here, before it
  // prints.
  if (player.IsGoalkeeper()) printShop.SetTextColors(Color::kBlack, IsHome(), false);
  const TeamCustomizationPlayer shown = TeamCustomizationProgress::Instance()->Shown(entry);
  std::shared_ptr<RenderTexture> print;
  const MaterialPtr kit = printShop.GetMaterial(IsHome(), ToUpper(shown.lastName), shown.jerseyNumber, print);
  // Only the face of his look is used on this model; the skin texture and the head element serve
  // the current one.
  player.SetMaterialTexture(kit, Material::Create(_team.skinMaterialShader), _kitTexture, LookOf(entry).face);
  player.SetCaptainRenderer(entry.PlayerId() == _order.captainId);
}

}  // namespace Torvesk::Kestrova
