#include "scenes/challenge_levels/props.h"

#include "challenge_levels/props/coin.h"
#include "challenge_levels/props/contact_relays.h"
#include "core/layers.h"
#include "engine/assets/assets.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "scenes/kit/sprites.h"
#include "scenes/practice/level_kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

// Metres.
constexpr Vector3 kMannequinScale{15, 15, 75}, kMannequinSize{1.25f, 3.75f, 0.8f};
/// Deeper than the body, so that a ball has been noticed by the time it bounces off.
constexpr Vector3 kMannequinReach{1.3f, 3.9f, 2};
constexpr float kMannequinMass = 8;
constexpr Color kShadow{0, 0, 0, 0.45f};

const Model::Part& PartOf(std::string_view name) {
  return Assets::Load<Model>(fmt::format("props/{}.glb", name))->parts.front();
}

BoxCollider* AddBox(Node& node, int layer, Vector3 metres) {
  node.layer = layer;
  BoxCollider* box = node.Add<BoxCollider>();
  box->size = {metres.x / kMannequinScale.x, metres.y / kMannequinScale.y, metres.z / kMannequinScale.z};
  box->isTrigger = layer == Layers::kPratciseCheckpoint;
  return box;
}

/// Answers the node of its trigger.
Node& AddMannequinBody(Node& node) {
  node.SetLocalPosition(node.LocalPosition().WithY(kMannequinSize.y / 2));
  node.SetLocalScale(kMannequinScale);
  AddPropLook(node, "mannequin_yellow");
  AddBox(node, Layers::kPratciseFluff, kMannequinSize);
  return *AddBox(node.AddChild("reach"), Layers::kPratciseCheckpoint, kMannequinReach)->node;
}

}  // namespace

std::shared_ptr<Mesh> PropMesh(std::string_view name) { return PartOf(name).mesh; }

MeshRenderer* AddPropLook(Node& node, std::string_view name) {
  return node.Add<MeshRenderer>(PropMesh(name), PartOf(name).materials.front());
}

Node& PropShadow(Node& parent, Vector2 size) {
  const Vector3 scale = parent.WorldScale();
  Node& shadow =
      *LevelKit::GroundPicture(parent, {}, {size.x / scale.x, size.y / scale.z}, Kit::Art("pitch/blob.png"), kShadow)
           ->node;
  shadow.SetPosition(parent.Position().WithY(0.05f));
  return shadow;
}

Node& Cone(Node& parent, Vector2 at) {
  Node& cone = parent.AddChild("cone", {at.x, 1, at.y});
  cone.layer = Layers::kDefault;
  AddPropLook(cone, "cone");
  PropShadow(cone, {2.8f, 2.8f});
  return cone;
}

Ref<Node> Mannequin(Node& parent) { return MannequinAt(parent, {}); }

Node& MannequinAt(Node& parent, Vector2 at, float yaw) {
  Node& node = parent.AddChild("mannequin", {at.x, 0, at.y});
  node.SetLocalEulerAngles({0, yaw, 0});
  AddMannequinBody(node).Add<ChildTrigger>();
  PropShadow(node, {2.8f, 2.4f});
  return node;
}

Target* LooseMannequin(Node& parent, Vector2 at, int intData) {
  Node& stand = parent.AddChild("stand", {at.x, 0, at.y});
  Target* target = stand.AddChild<Target>("mannequin");
  AddMannequinBody(*target->node);
  RigidBody* body = target->node->Add<RigidBody>();
  body->mass = kMannequinMass;
  body->SetKinematic(true);
  target->shadowTr = PropShadow(stand, {2.8f, 2.4f});
  target->parent = parent.GetInParent<PratciseData>();

  // The body's node hears its trigger, so no relay is needed.
  auto* zone = target->node->Add<PratciseCheckpoint>();
  zone->parent = target->parent;
  zone->checkpointType = CheckpointType::Panak;
  zone->intData = intData;
  return target;
}

PratciseCheckpoint& CoinZone(Node& parent, Vector2 at) {
  constexpr Vector2 kReach{2.2f, 2.2f};
  Node& node = parent.AddChild("coin", {at.x, 0, at.y});
  PratciseCheckpoint& zone = LevelKit::Unseen(LevelKit::AddZone(node, kReach, 1));
  zone.checkpointType = CheckpointType::Coin;
  Coin& coin = *node.Add<Coin>();
  coin.coinTr = node.AddChild("body", {0, 0.75f, 0});
  coin.coinTr->SetLocalScale(1.5f);
  AddPropLook(*coin.coinTr, "coin");
  coin.shadowTr = PropShadow(node, {4, 1});
  coin.InitCoin();
  return zone;
}

Node& GhostCoin(Node& parent, Vector2 at, float alpha) {
  Node& ghost = parent.AddChild("ghost_coin", {at.x, 0.75f, at.y});
  MeshRenderer* look = AddPropLook(ghost, "coin");
  look->OwnMaterial()->SetMainColor(Color::kWhite.WithAlpha(alpha));
  PropShadow(ghost, {1.2f, 0.3f}).Get<SpriteRenderer>()->color.a *= alpha;
  return ghost;
}

Target* RangeTin(Node& parent, int intData) {
  constexpr Vector3 kTinSize{1.1f, 1.4f, 1.1f}, kTinReach{2.6f, 2.6f, 2.6f};
  constexpr float kTinMass = 1, kTinPush = 0.3f;
  Target* tin = parent.AddChild<Target>("tin");
  tin->node->layer = Layers::kPratciseFluff;
  tin->node->Add<BoxCollider>()->size = kTinSize;
  AddPropLook(*tin->node, "range_tin");
  RigidBody* body = tin->node->Add<RigidBody>();
  body->mass = kTinMass;
  body->SetKinematic(true);
  tin->shadowTr = PropShadow(*tin->node, {1.5f, 1.5f});
  tin->parent = parent.GetInParent<PratciseData>();
  // Knocked off its post, not across the pitch.
  tin->impulseMult = kTinPush;
  if (intData == 0) return tin;

  Node& reach = tin->node->AddChild("reach");
  reach.layer = Layers::kPratciseCheckpoint;
  reach.Add<BoxCollider>()->size = kTinReach;
  reach.Get<BoxCollider>()->isTrigger = true;
  // The body's node hears its trigger, as a loose mannequin's does.
  auto* zone = tin->node->Add<PratciseCheckpoint>();
  zone->parent = tin->parent;
  zone->intData = intData;
  return tin;
}

Node& RangePost(Node& parent, Vector2 at, float height) {
  constexpr float kPostWidth = 0.7f;
  Node& post = parent.AddChild("post", {at.x, 0, at.y});
  post.SetLocalScale({1, height, 1});
  post.layer = Layers::kPratciseFluff;
  AddPropLook(post, "range_post");
  BoxCollider* box = post.Add<BoxCollider>();
  box->size = {kPostWidth, 1, kPostWidth};
  box->center = {0, 0.5f, 0};
  PropShadow(post, {1.1f, 1.1f});
  return post;
}

Effects* GroundArrow(Node& parent, Vector2 at, float yaw, float length) {
  constexpr float kProportion = 0.42f;
  Effects* arrow = LevelKit::Spot(parent, at, yaw).Add<Effects>();
  arrow->sprite =
      LevelKit::GroundPicture(arrow, {}, {length, length * kProportion}, Kit::Art("practice/arrow.png"), Color::kWhite);
  return arrow;
}

}  // namespace Torvesk::Kestrova::Prefabs
