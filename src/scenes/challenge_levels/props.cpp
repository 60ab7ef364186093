#include "scenes/challenge_levels/props.h"

#include "challenge_levels/props/coin.h"
#include "challenge_levels/props/contact_relays.h"
#include "challenge_levels/shot_levels.h"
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

// Pins and skittles: metres and kilograms. A flat foot lets them stand on their own.
constexpr Vector3 kPinBox{0.62f, 2.5f, 0.62f};
constexpr float kPinMass = 1, kPinPush = 0.12f, kPinDrag = 0.9f;
constexpr float kCrateEdge = 1.6f, kCrateMass = 3;
// The mini goal's mouth, and the depth of its zone.
constexpr float kGoalWidth = 6, kGoalHeight = 3, kGoalZoneDepth = 1.4f, kFrameBar = 0.2f;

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

namespace {

/// On a node of its own, which may carry other parts already.
Target& Toppler(Node& node, std::string_view look, Vector3 box, float mass, Vector2 shadow) {
  Target& target = *node.Add<Target>();
  node.layer = Layers::kPratciseFluff;
  AddPropLook(node, look);
  node.Add<BoxCollider>()->size = box;
  RigidBody* body = node.Add<RigidBody>();
  body->mass = mass;
  body->SetKinematic(true);
  target.shadowTr = PropShadow(*node.Parent(), shadow);
  target.parent = node.GetInParent<PratciseData>();
  return target;
}

/// The ball is as heavy as a bowling ball to them: it ploughs on through the pattern.
Target& Pin(Node& parent, std::string_view name, std::string_view look) {
  Target& pin = Toppler(parent.AddChild(std::string(name)), look, kPinBox, kPinMass, {1.4f, 1.4f});
  pin.impulseMult = kPinPush;
  pin.canBallPassThrough = true;
  // Grass holds a fallen pin back, so that it rolls a few metres and no more.
  RigidBody& body = *pin.node->Get<RigidBody>();
  body.drag = kPinDrag;
  body.angularDrag = kPinDrag;
  return pin;
}

}  // namespace

Ref<Target> YellowPin(Node& parent) { return Pin(parent, "pin", "pin_yellow"); }

Ref<Target> Skittle(Node& parent) { return Pin(parent, "skittle", "skittle"); }

// The ball's contact itself sets the zone off, and before it pushes the crate, so that the level may hold the crate
// first.
Ref<Target> Crate(Node& parent) {
  Node& node = parent.AddChild("crate");
  auto* zone = node.Add<PratciseCheckpoint>();
  zone->isTrigger = false;
  zone->intData = 1;
  Target& crate = Toppler(node, "crate", Vector3::kOne * kCrateEdge, kCrateMass, {2.2f, 2.2f});
  zone->parent = crate.parent;
  return crate;
}

std::shared_ptr<Material> CrateMaterial() { return PartOf("crate").materials.front(); }

PratciseCheckpoint& MiniGoal(Node& parent, int weight) {
  Node& goal = parent.AddChild("mini_goal");
  AddPropLook(goal, "mini_goal");
  // The frame stops the ball; only the mouth lets it in.
  for (const float x : {-kGoalWidth / 2, kGoalWidth / 2}) {
    Node& post = goal.AddChild("post", {x, kGoalHeight / 2, 0});
    post.layer = Layers::kPratciseFluff;
    post.Add<BoxCollider>()->size = {kFrameBar, kGoalHeight, kFrameBar};
  }
  Node& bar = goal.AddChild("bar", {0, kGoalHeight, 0});
  bar.layer = Layers::kPratciseFluff;
  bar.Add<BoxCollider>()->size = {kGoalWidth, kFrameBar, kFrameBar};
  PropShadow(goal, {kGoalWidth + 1, 3});

  PratciseCheckpoint& zone =
      LevelKit::Zone(goal, {0, -kGoalZoneDepth / 2}, {kGoalWidth - 0.4f, kGoalZoneDepth}, weight);
  // Half of the box lies under the grass, so that it reaches the bar and no higher.
  zone.SetSize(kGoalWidth - 0.4f, 2 * (kGoalHeight - 0.2f), kGoalZoneDepth);
  // Large, as it is read from far behind the ball.
  zone.text = LevelKit::GroundText(&zone, {0, kGoalZoneDepth / 2 + 3},
                                   std::to_string(weight * MiniGoalsCareer::kWeightPoints), 4);
  // Turned to be read by the kicker, whom the mouth faces.
  zone.text->node->SetLocalEulerAngles({90, 180, 0});
  return zone;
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
