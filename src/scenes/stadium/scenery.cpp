/*
 * Builds what is seen around the play: grass, sky, corner flags, building, boards, the stand's
 * shade and the lights. AddScenery puts these parts under the Stadium and hands the Weather the
 * materials, the lights and the shade's node. stadium.field must exist beforehand, as the grass
 * hangs from its node, and the building has to come before the shade, which becomes its child.
 */
#include "core/layers.h"
#include "engine/assets/assets.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/sprite_renderer.h"
#include "match/stadium/banners.h"
#include "match/stadium/hrisko_shader.h"
#include "match/stadium/pitch_dimensions.h"
#include "match/stadium/stadium.h"
#include "match/stadium/stadium_shadow.h"
#include "match/stadium/weather.h"
#include "scenes/stadium/stadium_parts.h"

namespace Torvesk::Kestrova::StadiumParts {
namespace {

using namespace Pitch;

constexpr Color kSunlight{1, 0.98f, 0.93f};
constexpr float kFillIntensity = 0.55f;
constexpr Color kShade{0.01f, 0.06f, 0.16f, 0.24f};
/// The shade's picture reaches this far beyond kShadeZ, with the points of its scalloped edge.
constexpr float kShadeFringe = 5;
/// Under every other mark on the grass.
constexpr int kShadeOrder = -100;
constexpr float kShadeHeight = 0.04f;

/// It comes after the figures on it, whose pixels it then need not paint.
std::shared_ptr<Material> AddGrass(Node& field) {
  const auto grain = Assets::Load<Texture>("stadium/grass.png");
  if (grain) grain->wrap = TextureWrap::Repeat;
  auto grass = Material::Create({"pitch", Blend::Opaque}, Color::kWhite, grain);
  grass->queue = 1;
  // x and z go into the first two components. They come from the constants that also place the
  // goals and zones, so the shader's figures change along with those.
  grass->SetVector("_Corner", Vector3(kGoalLineX, kTouchLineZ, 0));
  grass->SetVector("_PenaltyArea", Vector3(kPenaltyAreaX, kPenaltyAreaZ, 0));
  grass->SetVector("_GoalArea", Vector3(kGoalAreaX, kGoalAreaZ, 0));
  grass->SetFloat("_PenaltySpot", kPenaltySpotX);
  grass->SetFloat("_CircleRadius", kCircleRadius);

  Node& sheet = *field.AddChild("grass").Add<MeshRenderer>(Mesh::Quad(), grass)->node;
  sheet.SetLocalEulerAngles({90, 0, 0});
  // Once the quad is turned flat, its y runs along the world's z, hence kBoardsZ in second place.
  sheet.SetLocalScale({2 * kBoardsX, 2 * kBoardsZ, 1});
  return grass;
}

void AddBuilding(Stadium& stadium, Weather& weather, const std::string& ground) {
  const auto model = LoadModel(ground + "/building.glb");
  stadium.stadiumMain = model->Instantiate(*stadium.node);
  // Done before the shade is hung on the building; afterwards it would overwrite the layer of the
  // shade's volume.
  stadium.stadiumMain->SetLayerRecursively(Layers::kStands);
  weather.stadiumMat = model->FindMaterial("building");
  weather.aroundFieldMat = model->FindMaterial("apron");
}

void AddBoards(Stadium& stadium) {
  Node& boards = LoadModel("boards.glb")->Instantiate(*stadium.node);
  stadium.bannersParent = boards;
  stadium.fieldEntryBanner = boards.Find("entry");
  stadium.banners = boards.Add<Banners>();
  for (Node* run : boards.Children()) {
    BannerScript* board = run->Add<BannerScript>();
    if (run->name == "ends") board->basePos = 0;
    stadium.banners->banners.emplace_back(board);
  }
}

/// It belongs to the building, and turns with it.
StadiumShadow* AddShade(Node& building) {
  auto* shadow = building.AddChild<StadiumShadow>("shade");
  shadow->darkColor = Color::Bytes(178, 184, 198);
  // The shade covers z from -kStandsZ to kShadeZ, so a centre is half the length less kStandsZ.
  // The picture runs 5 units further for its fringe, while the volume stops at kShadeZ.
  const float depth = kStandsZ + kShadeZ;
  auto* patch = shadow->node->AddChild("patch", {0, kShadeHeight, (depth + kShadeFringe) / 2 - kStandsZ})
                    .Add<SpriteRenderer>(LoadSprite("shadows/stand.png"), kShade);
  patch->node->SetLocalEulerAngles({90, 0, 0});
  patch->SetSize({2 * kStandsX, depth + kShadeFringe});
  patch->sortingOrder = kShadeOrder;

  auto* volume = shadow->node->AddChild<BoxCollider>("volume", {0, 0, depth / 2 - kStandsZ});
  volume->node->layer = Layers::kShade;
  // Centred on the ground, the box reaches kGoalHeight above it.
  volume->size = {2 * kStandsX, 2 * kGoalHeight, depth};
  volume->isTrigger = true;
  volume->node->Add<StadiumShadowCollider>();
  return shadow;
}

Light* AddLight(Node& parent, std::string name, std::uint32_t layers) {
  Light* light = parent.AddChild<Light>(std::move(name));
  light->color = kSunlight;
  light->cullingMask = layers;
  light->node->SetLocalEulerAngles({60, 0, 0});
  return light;
}

void AddLights(Stadium& stadium, Weather& weather) {
  // A mask has one bit per layer. Grass and stands get a light each and the players' light takes
  // all other layers, so these three never light the same thing twice.
  constexpr std::uint32_t kGrass = 1u << Layers::kPitch, kStands = 1u << Layers::kStands;
  weather.playersLight = AddLight(*stadium.node, "players' light", ~(kGrass | kStands));
  weather.crowdLight = AddLight(*stadium.node, "crowd light", kStands);
  weather.fieldLight = AddLight(*stadium.node, "field light", kGrass);
  weather.fieldLight->node->Add<HriskoShader>();
  stadium.ballPlayersLightTr = weather.playersLight->node;
  stadium.crowdLightTr = weather.crowdLight->node;
  stadium.SetLightRotation(0);
  stadium.SetCrowdLightRotation(0);

  // From the other side, and turning with it: the walk-out and the goals are filmed against the players' light.
  Light* fill = AddLight(*weather.playersLight->node, "fill", weather.playersLight->cullingMask);
  // This angle is the world's, so the offset from the parent is settled by how the players' light
  // stands at this moment, after SetLightRotation(0), and is kept when that light turns.
  fill->node->SetEulerAngles({15, 180, 0});
  fill->intensity = kFillIntensity;
}

}  // namespace

void AddScenery(Stadium& stadium, Weather& weather, const std::string& ground) {
  weather.fieldMat = AddGrass(*stadium.field->node);
  weather.skyboxMat = Material::Create(Shader::Sky());
  LoadModel("corner_flags.glb")->Instantiate(*stadium.node);
  AddBuilding(stadium, weather, ground);
  AddBoards(stadium);
  // Needs stadiumMain, which AddBuilding has just set.
  stadium.stadiumShadow = AddShade(*stadium.stadiumMain);
  weather.sunnyShadowObj = stadium.stadiumShadow->node;
  AddLights(stadium, weather);
}

}  // namespace Torvesk::Kestrova::StadiumParts
