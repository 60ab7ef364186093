/*
 * Describes the wardrobe that footballers are built from: the kit elements, the materials they
 * start with and the names of the nodes that matter. DetailedElements lists the elements by hand,
 * then AllElements numbers the variants of each type and adds the low-detail twins. MakeSettings
 * joins the result with the materials, and FootballerSettings hands out the copy kept for the
 * current world.
 */
#include <map>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "scenes/players/footballer_body.h"

namespace Torvesk::Kestrova {
namespace {

// Heads take the ids from 1, which the catalogue of faces uses.
constexpr int kHeadCount = 8;
// Ids must differ across the whole list and stay below those of the twins, which run from 101 to
// 162. Heads use 1 to 8, so one more fits before the first collar at 10.
constexpr int kShortsId = 20;
constexpr int kArmsId = 30;
constexpr int kLegsId = 60;
/// An element's low-detail twin has its id plus this.
constexpr int kLowPolyIdOffset = 100;

using Prerequisites = std::vector<KitElementPrerequisite>;

/// Each is named as its mesh in models/footballer.glb.
std::vector<KitElement> DetailedElements() {
  using Group = KitElementGroup;
  using Type = KitElementType;
  using Captain = KitElementCptReqType;
  // Prerequisites name other elements by id, so use the constants here: a changed id then reaches
  // the rules that depend on it.
  const Prerequisites withShorts = {{kShortsId, KitElementPrerequisiteType::MatchIfExists}};
  const Prerequisites withArms = {{kArmsId, KitElementPrerequisiteType::MatchIfExists}};
  const Prerequisites withoutArms = {{kArmsId, KitElementPrerequisiteType::MatchIfNotExists}};
  const Prerequisites withLegs = {{kLegsId, KitElementPrerequisiteType::MatchIfExists}};

  // The short form sets name, id, group and type by position, and what an entry leaves out keeps
  // its default. The order matters within a type, because AllElements numbers the variants as they
  // come.
  std::vector<KitElement> elements = {
      {"collar_crew", 10, Group::Kit, Type::Collar},
      {"collar_vee", 11, Group::Kit, Type::Collar},
      {"collar_polo", 12, Group::Kit, Type::Collar},
      {"shorts", kShortsId, Group::Kit, Type::Shorts},
      {.name = "jersey_loose", .id = 21, .group = Group::Kit, .type = Type::Jersey, .prerequisites = withShorts},
      {.name = "jersey_tucked", .id = 22, .group = Group::Kit, .type = Type::Jersey, .prerequisites = withShorts},
      {.name = "arms", .id = kArmsId, .group = Group::Skin, .type = Type::Arms, .gkReq = KitElementGkReqType::No},
      {.name = "gloves", .id = 40, .group = Group::Gloves, .type = Type::Gloves, .gkReq = KitElementGkReqType::Yes},
      {.name = "hands", .id = 41, .group = Group::Skin, .type = Type::Hands, .gkReq = KitElementGkReqType::No},
      {"boots_classic", 50, Group::Boots, Type::Boots},
      {"boots_speed", 51, Group::Boots, Type::Boots},
      {"boots_collared", 52, Group::Boots, Type::Boots},
      {"legs", kLegsId, Group::Skin, Type::Legs},
      {.name = "socks_low", .id = 61, .group = Group::Kit, .type = Type::Socks, .prerequisites = withLegs},
      {.name = "socks_high", .id = 62, .group = Group::Kit, .type = Type::Socks, .prerequisites = withLegs}};
  const auto addSleeves = [&](const char* name, int id, Captain captain, const Prerequisites& arms) {
    elements.push_back(
        {.name = name, .id = id, .group = Group::Kit, .type = Type::Sleeves, .cptReq = captain, .prerequisites = arms});
  };
  // Short sleeves ask for the arms to be there and long ones for them to be absent, so the two
  // lengths exclude each other. Each length has a plain and a captain's version.
  addSleeves("sleeves_short", 31, Captain::No, withArms);
  addSleeves("sleeves_short_captain", 32, Captain::Yes, withArms);
  addSleeves("sleeves_long", 33, Captain::No, withoutArms);
  addSleeves("sleeves_long_captain", 34, Captain::Yes, withoutArms);
  for (int id = 1; id <= kHeadCount; ++id)
    elements.push_back({fmt::format("head_{}", id), id, Group::Head, Type::Head});
  return elements;
}

std::vector<KitElement> AllElements() {
  std::vector<KitElement> all;
  std::map<KitElementType, int> variants;
  for (KitElement element : DetailedElements()) {
    // A type met for the first time starts at 0. So jersey_loose gets 0 and jersey_tucked 1, and a
    // new jersey listed before them would shift both.
    element.typeIndex = variants[element.type]++;
    // Copied once typeIndex is set, so the pair shares it, but before lowPolyChildId is, so only
    // the detailed element points to a twin. For jersey_loose, id 21, the twin is
    // jersey_loose_far, id 121. The twin's prerequisites still name detailed ids, such as 20 for
    // the shorts.
    KitElement twin = element;
    twin.name += "_far";
    twin.id = element.lowPolyChildId = element.id + kLowPolyIdOffset;
    twin.isLowPoly = true;
    all.insert(all.end(), {element, twin});
  }
  return all;
}

std::shared_ptr<Material> Surface(std::string_view texture, float gloss) {
  std::shared_ptr<Material> material =
      Material::Create(Shader::Character(), Color::kWhite, Assets::Load<Texture>(texture));
  material->SetFloat("_Gloss", gloss);
  return material;
}

SoccerPlayerBuilderSettings MakeSettings() {
  SoccerPlayerBuilderSettings settings;
  settings.headMaterial = Surface("footballer/faces/face_5.png", 0.07f);
  settings.skinMaterial = Surface("footballer/faces/skin_5.png", 0.09f);
  settings.bootsMaterial = Surface("footballer/boots_1.png", 0.25f);
  settings.glovesMaterial = Surface("footballer/gloves_1.png", 0.04f);
  settings.kitMaterial = Surface("kits/training.png", 0.04f);
  settings.kitMaterial->SetTexture("_Detail", Assets::Load<Texture>(kClothShadingPath));
  // Copied after the cloth shading is set, so the menu model's material has it too.
  settings.menuModelMaterial = settings.kitMaterial->Copy();
  settings.menuModelShader = Shader::Character();

  // This must be the name of a node in the model, since the body builders look up the root bone by
  // it.
  settings.rootNodeName = "hips";
  settings.ballRootFeetNodeName = "ballAnchorFeet";
  settings.ballRootLeftHandNodeName = "ballAnchorLeftHand";
  settings.ballRootRightHandNodeName = "ballAnchorRightHand";
  settings.tackleFootLeftNodeName = "tackleFootLeft";
  settings.tackleFootRightNodeName = "tackleFootRight";
  settings.lHandColliderParentNodeName = "handLeft";
  settings.rHandColliderParentNodeName = "handRight";
  settings.lLegColliderParentNodeName = "shinLeft";
  settings.rLegColliderParentNodeName = "shinRight";
  settings.elements = AllElements();
  return settings;
}

// Wraps the settings in a type that builds itself by default. The const keeps callers from
// replacing a member but does not reach the materials behind the pointers, so whoever wants
// another texture on one should copy it first.
struct Wardrobe {
  std::shared_ptr<const SoccerPlayerBuilderSettings> settings =
      std::make_shared<SoccerPlayerBuilderSettings>(MakeSettings());
};

}  // namespace

std::shared_ptr<const SoccerPlayerBuilderSettings> FootballerSettings() { return PerWorld<Wardrobe>().settings; }

}  // namespace Torvesk::Kestrova
