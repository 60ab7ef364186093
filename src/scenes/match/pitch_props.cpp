/*
 * Builds the things that stand or lie on the pitch: the aiming arrow, the officials, the trophy
 * pedestal and the score painted on the grass. Solid props are put together from coloured boxes,
 * which AddBlock merges into the one mesh that BlockModel gave the node. The officials are not
 * built here but through two functions left with the RefereeController, one for the man and one
 * for the flag. The arrow, the pedestal and the scoreboard start out of sight.
 */
#include "scenes/match/pitch_props.h"

#include "core/core.h"
#include "core/database.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "players/actions/footballer_actions.h"
#include "players/appearance/foot_planting.h"
#include "players/catalogues/face_database.h"
#include "players/indicators/tackle_line.h"
#include "scenes/kit/kit.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/indicator_prefabs.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

// Metres.
constexpr Vector2 kArrowSize{0.66f, 5.4f}, kArrowShadowSize{0.62f, 3.1f};
// Multiplies the sizes above: the arrow ends up 0.66 * 2.5 = 1.65 wide and 5.4 * 1.65 = 8.91 long.
constexpr Vector3 kArrowScale{2.5f, 1.65f, 1};
constexpr float kArrowShadowDrop = 0.33f;
constexpr float kPedestalHeight = 2.3f;

/// Coloured blocks are added to its mesh, so that they cost one draw call together.
Mesh& BlockModel(Node& node) {
  // The renderer shares ownership of the mesh, so the returned reference holds for as long as the
  // renderer keeps it. The material is white so as not to tint the blocks' own colours.
  const auto model = std::make_shared<Mesh>();
  node.Add<MeshRenderer>(model, Material::Create(Shader::Lit(), Color::kWhite));
  return *model;
}

void AddBlock(Mesh& model, Vector3 center, Vector3 size, Color color) {
  const std::shared_ptr<Mesh> box = Mesh::Box(size);
  // Read before any position is added, because the box's indices count from its own first corner.
  // If the model already holds 24 positions, the box's index 0 becomes 24.
  const auto first = static_cast<uint32_t>(model.positions.size());
  // Makes the single submesh on the first call and changes nothing on later ones.
  model.subMeshes.resize(1);
  for (const uint32_t index : box->subMeshes.front()) model.subMeshes.front().push_back(first + index);
  for (const Vector3 position : box->positions) model.positions.push_back(center + position);
  model.normals.insert(model.normals.end(), box->normals.begin(), box->normals.end());
  // Resizing fills only the new entries, so earlier blocks keep their colours.
  model.colors.resize(model.positions.size(), color);
  model.Finish();
}

/// Lies flat and points along its parent's +x; scaling its y lengthens it from the tail.
Node& AddArrowSprite(Node& parent, Vector2 size, Color color) {
  Node& sprite = parent.AddChild("sprite");
  sprite.SetLocalEulerAngles({90, 90, 0});
  sprite.SetLocalScale(kArrowScale);
  // Moved forward by slightly more than half its length, which puts the tail of a centred picture
  // 0.04 of the length ahead of the origin. For the 5.4 arrow that is 0.216 before scaling, so
  // stretching y hardly moves the tail.
  sprite.AddChild("picture", {0, size.y * 0.54f, 0})
      .Add<SpriteRenderer>(Kit::Art("ui/match/aim_arrow.png"), color)
      ->SetSize(size);
  return sprite;
}

/// Hangs down from the grip.
Ref<Node> AssistantsFlag(Node& parent) {
  constexpr float kSquare = 0.32f;
  Node& flag = parent.AddChild("flag");
  Mesh& model = BlockModel(flag);
  // The pole runs from 0.1 above the grip to 1.1 below it.
  AddBlock(model, {0, -0.5f, 0}, {0.05f, 1.2f, 0.05f}, Kit::kNight);
  for (int square = 0; square < 4; ++square) {
    // Two rows of two make a chequered cloth: squares 0 and 3 are gold, 1 and 2 the danger colour.
    // The rows are centred at -0.62 and -0.94, so the cloth ends at -1.1, level with the pole.
    const int row = square / 2, column = square % 2;
    AddBlock(model, {0, -0.62f - kSquare * row, kSquare * (column + 0.5f)}, {0.015f, kSquare, kSquare},
             row == column ? Kit::kGold : Kit::kDanger);
  }
  return flag;
}

/// Its -y runs on along the forearm, which slants outwards in the rest pose.
Node& AddGrip(Node& hand, float outwards) {
  // `outwards` is 1 for the right hand and -1 for the left, which mirrors both the offset and the
  // tilt.
  Node& grip = hand.AddChild("grip", {0.13f * outwards, -0.15f, 0});
  grip.layer = Layers::kDefault;
  grip.SetLocalEulerAngles({0, 0, 45 * outwards});
  return grip;
}

Ref<RefereeModelReferences> Official(Node& parent) {
  const CreationScope scope;
  Node& root = parent.AddChild("official");
  // Any face but the first, which is nobody's.
  const FootballerBody body = BuildRefereeBody(root, Random::Range(1, Database::Faces().Size()));
  root.Add<Animator>(Assets::Load<AnimatorGraph>(kRefereeGraph));
  root.Add<FootPlanting>();

  RefereeModelReferences* model = root.Add<RefereeModelReferences>();
  // Collects each material once, even when several renderers share it, and looks at inactive nodes
  // too. It runs before the shadow is added, so the shadow's material stays out of the list.
  for (const Renderer* renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) {
    for (const auto& material : renderer->materials) {
      if (std::ranges::count(model->materials, material) == 0) model->materials.push_back(material);
    }
  }
  model->handRight = AddGrip(body.Joint("handRight"), 1);
  model->handLeft = AddGrip(body.Joint("handLeft"), -1);
  // Lifted 2 cm so that it doesn't flicker against the grass.
  model->shadow = root.AddChild<SpriteRenderer>("shadow", {0, 0.02f, 0})->node;

  // Only the stands' shade feels him: the ball passes through.
  root.tag = Core::PlayerTag;
  root.layer = Layers::kOfficial;
  // Kinematic, so gravity and knocks don't move him; only code or animation does.
  root.Add<RigidBody>()->SetKinematic(true);
  SphereCollider* presence = root.Add<SphereCollider>();
  presence->center.y = Core::PlayerHeight / 2;
  presence->isTrigger = true;
  return model;
}

}  // namespace

Ref<PenaltyArrow> AimArrow(Node& parent) {
  PenaltyArrow* aim = parent.AddChild<PenaltyArrow>("aim");
  aim->arrow = aim->node->AddChild("arrow");
  aim->arrowSprite = AddArrowSprite(*aim->arrow, kArrowSize, Kit::kLime);
  aim->arrowShadow = aim->node->AddChild("shadow", {0, -kArrowShadowDrop, 0});
  aim->arrowShadowSprite = AddArrowSprite(*aim->arrowShadow, kArrowShadowSize, Color::kBlack.WithAlpha(0.3f));
  // Only the two children are switched off. The node with the PenaltyArrow stays active and can
  // bring them back.
  aim->arrow->SetActive(false);
  aim->arrowShadow->SetActive(false);
  aim->aimLine = GroundLine(parent);
  return aim;
}

Ref<RefereeController> Officials(Node& parent) {
  RefereeController* officials = parent.AddChild<RefereeController>("officials");
  // Each call builds a new official with a face drawn at random; the number passed in is not used.
  officials->refereeTemplate = [](Node& stand, int) { return Official(stand); };
  officials->refereeFlagTemplate = AssistantsFlag;
  return officials;
}

Ref<MatchTrophyHolder> Pedestal(Node& parent) {
  MatchTrophyHolder* holder = parent.AddChild<MatchTrophyHolder>("pedestal");
  Node& node = *holder->node;
  Mesh& model = BlockModel(node);
  AddBlock(model, {0, 0.09f, 0}, {1.5f, 0.18f, 1.5f}, Kit::kNight);
  // The column runs from 0.05 to 2.25, so its ends are sunk in the base, which reaches 0.18, and
  // in the top slab, which starts at 2.2. No gap can show at the joints.
  AddBlock(model, {0, kPedestalHeight / 2, 0}, {0.8f, kPedestalHeight - 0.1f, 0.8f}, Kit::kDusk);
  // The two lime blocks are 0.82 deep against the column's 0.8, so a stripe stands out 0.01 on
  // each face instead of fighting with it for the same plane.
  AddBlock(model, {0, kPedestalHeight / 2, 0}, {0.16f, kPedestalHeight - 0.5f, 0.82f}, Kit::kLime);
  AddBlock(model, {0, kPedestalHeight / 2, 0}, {0.82f, kPedestalHeight - 0.5f, 0.16f}, Kit::kLime);
  AddBlock(model, {0, kPedestalHeight - 0.05f, 0}, {1.1f, 0.1f, 1.1f}, Kit::kWhite);
  holder->trophyParent = node.AddChild("trophy", {0, kPedestalHeight, 0});
  // The trophy stands right on the slab, while the ball's node is raised by BallZeroY.
  holder->ballParent = node.AddChild("ball", {0, kPedestalHeight + Core::BallZeroY, 0});
  node.SetActive(false);
  return holder;
}

Ref<FieldCanvas> GrassScoreboard(Node& parent) {
  Canvas* canvas = Kit::Add<Canvas>(parent, At::Center(1600, 320), "grass_scoreboard");
  canvas->SetSpace(CanvasSpace::World);
  // Turned to lie flat, 4 cm above the ground to keep it clear of the grass. With the scale below,
  // the 1600 by 320 canvas covers 64 by 27.2 metres.
  canvas->node->SetPositionAndRotation({0, 0.04f, 26}, Quaternion::Euler({90, 0, 0}));
  // Drawn long, as pitch-side paintings are, so that it looks upright from the gantry.
  canvas->node->SetLocalScale({0.04f, 0.085f, 1});

  FieldCanvas* board = canvas->node->Add<FieldCanvas>();
  board->mainCanvas = canvas;
  board->group = canvas->node->Add<CanvasGroup>();
  const Color paint = Kit::kWhite.WithAlpha(0.9f);
  // The crests have no picture and the scores no text yet. Only their places are fixed: a crest
  // ends 385 from the middle, and the score beside it fills 340 to 40.
  board->homeTeamLogo = Kit::Picture(board, At::Center(-520, 0, 270, 250), nullptr, paint);
  board->awayTeamLogo = Kit::Picture(board, At::Center(520, 0, 270, 250), nullptr, paint);
  board->homeTeamScore = Kit::Title(board, At::Center(-190, 0, 300, 320), {}, {.size = 250, .color = paint});
  board->awayTeamScore = Kit::Title(board, At::Center(190, 0, 300, 320), {}, {.size = 250, .color = paint});
  board->Hide();
  return board;
}

}  // namespace Torvesk::Kestrova::Prefabs
