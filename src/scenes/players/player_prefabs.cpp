#include "scenes/players/player_prefabs.h"

#include "ai/v1/ai_controller.h"
#include "ai/v2/ai_controller.h"
#include "core/constants/pitch.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "legacy_controllers/v1/brankar_controller.h"
#include "legacy_controllers/v1/player_movement.h"
#include "legacy_controllers/v2/new_brankar_controller.h"
#include "players/actions/footballer_actions.h"
#include "players/appearance/foot_planting.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/controllers/goal_keeper_controller.h"
#include "players/controllers/turn_smoothing.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/indicator_prefabs.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

using Player::v3::GoalKeeperCollider;
using Player::v3::GoalKeeperController;
using Player::v3::PlayerController;

// Radii in metres. The reach and the ball's own trigger must take a pass before the ball's sweep finds the body.
constexpr float kBodyRadius = 0.4f, kReachRadius = 1.3f;
constexpr float kKeeperBodyRadius = 0.8f, kHandRadius = 0.7f, kTrunkRadius = 0.6f, kShinRadius = 0.5f;
/// From the spine: the trunk's capsule covers him from the knees to the head.
constexpr float kTrunkLength = 3;
/// From the knee.
constexpr float kShinLength = 1.7f, kShinCentre = -0.55f;
constexpr float kShadowHeight = 0.02f;
/// The second generation's keeper: where his dive colliders sit off his root (on his right, mirrored by the dive),
/// and how big they are. Metres.
/// Where the side dives' hands are at their catch, from the root: the arms' span beyond its travel, a little ahead,
/// and the heights at which the three clips meet the ball.
constexpr float kDiveReach = 1.8f, kDiveAhead = 0.6f, kDiveRadius = 1.3f;
constexpr float kHighDive = 3.5f, kMediumDive = 2.0f, kGroundDive = 0.5f;
constexpr float kJumpHeight = 3.9f, kJumpRadius = 1.1f;
/// Its catches are chosen by where the ball crosses the 18 by 6 m goal, and each trigger covers what it is chosen for:
/// standing, a ball up to an eighth of the goal's width aside and three quarters of its height up; the jump, one above
/// that and up to a quarter of the width aside; the low dive, none above half the goal's height, since it is also the
/// dive that misses a high ball. The ball's own trigger reaches 0.6 m beyond these.
constexpr float kSecondStandingReach = 1.7f, kSecondStandingHeight = 5;
constexpr float kSecondJumpHeight = 4.6f, kSecondJumpRadius = 3;
constexpr float kSecondLowDive = 1.2f, kSecondLowDiveRadius = 1.2f;
/// His full dive stretches higher than the live keeper's, since it is his save for every ball above half the goal.
constexpr float kSecondHighDive = 4.3f;
/// These seeds draw short sleeves, a tucked shirt and black boots: the one kit of the earlier generations.
constexpr int kSecondKitTeam = 1, kSecondKitPlayer = 9;

struct ChosenGeneration {
  PlayerGeneration generation = PlayerGeneration::Third;
};

CapsuleCollider* AddCapsule(Node& node, float radius, float length, float centreY) {
  CapsuleCollider* capsule = node.Add<CapsuleCollider>();
  capsule->radius = radius;
  capsule->height = length;
  capsule->center.y = centreY;
  return capsule;
}

CapsuleCollider* AddUprightCapsule(Node& node, float radius) {
  return AddCapsule(node, radius, Core::PlayerHeight, Core::PlayerHeight / 2);
}

/// The weather gives it its picture and its size.
Node& AddShadow(Node& root) {
  Node& shadow = root.AddChild("shadow", {0, kShadowHeight, 0});
  shadow.layer = Layers::kDefault;
  shadow.Add<SpriteRenderer>();
  return shadow;
}

/// What every generation's controller hangs on the body: the markers', cameras' and shadow's anchors.
template <class Controller>
void WireMarkers(Controller& controller, const FootballerBody& body) {
  controller.selectorTransform = body.Joint("selectorTransform");
  controller.cameraTransform = body.Joint("cameraTransform");
  controller.goalCameraLookAt = body.Joint("goalCameraLookAt");
  controller.goalCameraFollow = body.Joint("goalCameraFollow");
  controller.tien = AddShadow(*body.root);
  controller.indicators = TackleRings(*body.root);
}

void Wire(PlayerController& controller, const FootballerBody& body) {
  controller.rootBone = body.rootBone;
  controller.ballAnchorFeet = body.Joint("ballAnchorFeet");
  controller.ballAnchorLeftHand = body.Joint("ballAnchorLeftHand");
  controller.ballAnchorRightHand = body.Joint("ballAnchorRightHand");
  controller.tackleFootLeft = body.Joint("tackleFootLeft");
  controller.tackleFootRight = body.Joint("tackleFootRight");
  WireMarkers(controller, body);

  const auto actions = FootballerActions::Load();
  controller.procedurals = actions->procedurals;
  controller.shotProcedurals = actions->shotProcedurals;
  controller.locomotionAnimInfo = actions->locomotionAnimInfo;
  controller.passAnimInfo = actions->passAnimInfo;
  controller.celebrations = actions->celebrations;
}

/// Adds the player's own class, and what his team's AI needs on him.
using Mind = SoccerPlayer* (*)(Node& root);

SoccerPlayer* CurrentAi(Node& root) {
  root.Add<AI::v2::AIController>();
  return root.Add<AI::v2::AiTestPlayer>();
}

SoccerPlayer* EarlierAi(Node& root) {
  root.Add<Regions>();
  root.Add<AI::v1::AIController>();
  return root.Add<SoccerPlayer>();
}

/// Makes a body a footballer who is moved by that kind of controller.
template <class Controller>
SoccerPlayer* BringToLife(const FootballerBody& body, FieldObjectType type, Mind mind) {
  Node& root = *body.root;
  root.tag = Core::PlayerTag;
  root.Add<RigidBody>()->SetKinematic(true);
  AnimatorDispatcher::AddToEveryState(*root.Add<Animator>(Assets::Load<AnimatorGraph>(kFootballerGraph)));
  Wire(*root.Add<Controller>(), body);
  root.Add<Player::TurnSmoothing>()->hips = body.rootBone;
  root.Add<FootPlanting>();

  SoccerPlayer* player = mind(root);
  player->type = type;
  player->generation = PlayerGeneration::Third;
  return player;
}

SoccerPlayer* BringKeeperToLife(const FootballerBody& body, Mind mind) {
  SoccerPlayer* keeper = BringToLife<GoalKeeperController>(body, FieldObjectType::Goalkeeper, mind);
  body.root->Get<GoalKeeperController>()->gkProcedurals = FootballerActions::Load()->gkProcedurals;
  return keeper;
}

/// Makes a collider one of the keeper's. Only his body's is on until he dives.
Collider* AsKeeperPart(Collider* collider, JumpColliderType type, std::string tag = {}) {
  collider->isTrigger = true;
  collider->SetEnabled(type == JumpColliderType::Default);
  collider->node->layer = Layers::kGoalKeeper;
  if (!tag.empty()) collider->node->tag = std::move(tag);
  GoalKeeperCollider* part = collider->node->Add<GoalKeeperCollider>();
  part->parent = collider->node->GetInParent<GoalKeeperController>();
  part->colliderType = type;
  return collider;
}

void AddKeeperColliders(const FootballerBody& body) {
  GoalKeeperController& keeper = *body.root->Get<GoalKeeperController>();
  keeper.defaultCollider = AsKeeperPart(AddUprightCapsule(*body.root, kKeeperBodyRadius), JumpColliderType::Default);
  Collider* trunk = AddCapsule(body.Joint("spine").AddChild("trunk"), kTrunkRadius, kTrunkLength, 0);
  keeper.horizontalColliders = {AsKeeperPart(trunk, JumpColliderType::Horizontal)};
  for (Node* palm : {keeper.ballAnchorLeftHand, keeper.ballAnchorRightHand}) {
    SphereCollider* glove = palm->AddChild<SphereCollider>("glove");
    glove->radius = kHandRadius;
    keeper.handColliders.push_back(AsKeeperPart(glove, JumpColliderType::Hand, "GoalkeeperHand"));
  }
  for (const char* knee : {"shinLeft", "shinRight"}) {
    Collider* shin = AddCapsule(body.Joint(knee).AddChild("shinPad"), kShinRadius, kShinLength, kShinCentre);
    keeper.legColliders.push_back(AsKeeperPart(shin, JumpColliderType::Leg, "GoalkeeperLeg"));
  }
}

SoccerPlayer* MakeFieldPlayer(Node& parent, Mind mind) {
  const CreationScope scope;
  Node& root = parent.AddChild("player");
  SoccerPlayer* player = BringToLife<PlayerController>(BuildFootballerBody(root), FieldObjectType::FieldPlayer, mind);
  root.layer = Layers::kPlayer;
  AddUprightCapsule(root, kBodyRadius);

  Node& reach = root.AddChild("reach");
  reach.layer = Layers::kPlayerTrigger;
  // Its round end lies under the grass, so that it is at its full width where the ball rolls.
  AddCapsule(reach, kReachRadius, Core::PlayerHeight + kReachRadius, (Core::PlayerHeight - kReachRadius) / 2)
      ->isTrigger = true;
  return player;
}

SoccerPlayer* MakeKeeper(Node& parent, Mind mind) {
  const CreationScope scope;
  const FootballerBody body = BuildFootballerBody(parent.AddChild("keeper"));
  SoccerPlayer* keeper = BringKeeperToLife(body, mind);
  AddKeeperColliders(body);
  return keeper;
}

/// The second generation's armband: the captain's cut of the sleeves that he wears, over them, shown by the dresser
/// for the captain alone. The other variants that were not chosen go.
void KeepArmband(SoccerPlayer& player, Node& root, const std::vector<SkinnedMeshRenderer*>& chosen) {
  Node* band = nullptr;
  for (const SkinnedMeshRenderer* renderer : chosen) {
    const PlayerKitElement* element = renderer->node->Get<PlayerKitElement>();
    if (element && element->type == KitElementType::Sleeves) band = root.Find(renderer->node->name + "_captain");
  }
  for (PlayerKitElement* element : root.GetAllInChildren<PlayerKitElement>(Inactive::Include)) {
    if (!element->node->IsActive() && element->node != band) element->node->Destroy();
  }
  if (!band) return;
  band->SetActive(true);
  player.captainRenderer = band->Get<SkinnedMeshRenderer>();
  player.captainRenderer->SetEnabled(false);
  player.bodyRenderers.emplace_back(player.captainRenderer.Get());
}

/// One fixed choice of the kit's variants, and the renderers that the earlier generations' dresser paints.
void DressEarlierGeneration(SoccerPlayer& player, const FootballerBody& body) {
  const KitWearer wearer{.teamId = kSecondKitTeam, .playerId = kSecondKitPlayer, .isGk = player.IsGoalkeeper()};
  const bool banded = player.generation == PlayerGeneration::Second;
  const KitElementsSetup setup = banded ? KitElementsSetup::DressForNow(*body.root, *FootballerSettings(), wearer)
                                        : KitElementsSetup::DressForGood(*body.root, *FootballerSettings(), wearer);
  const SoccerPlayerBuilderSettings& wardrobe = *FootballerSettings();
  // What each part wears on the current model: the kit's parts wear the team's kit, and a keeper's gloves stay gloves.
  const KitMaterials worn{.head = wardrobe.headMaterial,
                          .gloves = wardrobe.glovesMaterial,
                          .skin = wardrobe.skinMaterial,
                          .kit = wardrobe.kitMaterial};
  player.lqRendererIndex = -1;
  for (SkinnedMeshRenderer* renderer : setup.hiPoly) {
    const PlayerKitElement* element = renderer->node->Get<PlayerKitElement>();
    const std::shared_ptr<Material>& wears = worn.For(element ? element->type : KitElementType::Unknown);
    if (wears == worn.kit) {
      player.bodyRenderers.emplace_back(renderer);
    } else if (wears == worn.head || (wears == worn.skin && player.generation == PlayerGeneration::Second)) {
      // The second generation's face texture carries the skin's tones at its foot, where arms, legs and hands look,
      // so that they wear the face's skin with it.
      player.headRenderers.emplace_back(renderer);
    }
  }
  if (banded) KeepArmband(player, *body.root, setup.hiPoly);
  // The oldest dresser paints one body mesh: the first of the kit's parts stands for it.
  if (!player.bodyRenderers.empty()) player.meshRenderer = player.bodyRenderers.front();
}

template <class Controller>
Controller& BringSecondToLife(const FootballerBody& body, SoccerPlayer*& player, FieldObjectType type) {
  Node& root = *body.root;
  root.tag = Core::PlayerTag;
  root.Add<RigidBody>()->SetKinematic(true);
  Animator* animator = root.Add<Animator>(Assets::Load<AnimatorGraph>(kSecondGenerationGraph));
  AnimatorDispatcher::AddToEveryState(*animator);
  Controller& controller = *root.Add<Controller>();
  controller.animator = animator;
  controller.ballAnchorRootMotion = body.Joint("ballAnchorFeet");
  controller.trophyLocator = body.Joint("ballAnchorRightHand");
  WireMarkers(controller, body);
  controller.defaultY = PlayerController::kStandingHeight;
  // A keeper measures his saves by his own animation speed, so he keeps his own records.
  const auto actions = FootballerActions::LoadSecondGeneration();
  controller.proceduralAnimations = type == FieldObjectType::Goalkeeper
                                        ? std::make_shared<ProceduralAnimations>(*actions->procedurals)
                                        : actions->procedurals;
  root.Add<FootPlanting>();

  player = CurrentAi(root);
  player->type = type;
  player->generation = PlayerGeneration::Second;
  DressEarlierGeneration(*player, body);
  return controller;
}

/// The first generation's footballer: his `PlayerMovement` moves him, and only the action states report to him.
template <class Controller>
Controller& BringFirstToLife(const FootballerBody& body, SoccerPlayer*& player, FieldObjectType type) {
  Node& root = *body.root;
  root.tag = Core::PlayerTag;
  root.Add<RigidBody>()->SetKinematic(true);
  Animator* animator = root.Add<Animator>(Assets::Load<AnimatorGraph>(kFirstGenerationGraph));
  AnimatorDispatcher::AddToTaggedStates(*animator);
  auto& legs = *root.Add<Player::v1::PlayerMovement>();
  legs.defaultY = PlayerController::kStandingHeight;
  legs.speedCurve = Curve::Linear({{0, 0}, {1, 1}});
  Controller& controller = *root.Add<Controller>();
  controller.animator = animator;
  controller.ballAnchorNoRootMotion = controller.ballAnchorRootMotion = body.Joint("ballAnchorFeet");
  controller.ballAnchorHands = body.Joint("ballAnchorRightHand");
  WireMarkers(controller, body);
  controller.otocky = FootballerActions::LoadFirstGeneration()->procedurals;
  root.Add<FootPlanting>();

  player = CurrentAi(root);
  player->type = type;
  player->generation = PlayerGeneration::First;
  player->SetTemplateController(&controller);
  DressEarlierGeneration(*player, body);
  return controller;
}

/// A trigger of the keeper's that the ball may be caught in.
template <class Shape>
Shape* KeeperPart(Node& root, std::string name, Vector3 at, bool enabled) {
  Shape* shape = root.AddChild<Shape>(std::move(name), at);
  shape->isTrigger = true;
  shape->SetEnabled(enabled);
  shape->node->layer = Layers::kGoalKeeper;
  return shape;
}

/// A switched-off sphere of the keeper's that the ball may be caught in.
SphereCollider* KeeperSphere(Node& root, std::string name, Vector3 at, float radius) {
  SphereCollider* sphere = KeeperPart<SphereCollider>(root, std::move(name), at, false);
  sphere->radius = radius;
  return sphere;
}

/// The upright body of an earlier generation's field player, and the trigger with which he reaches for the ball.
template <class Controller>
void AddFieldBody(Node& root, Controller& controller) {
  root.layer = Layers::kPlayer;
  controller.playerCollider = AddUprightCapsule(root, kBodyRadius);
  Node& reach = root.AddChild("reach");
  reach.layer = Layers::kPlayerTrigger;
  AddCapsule(reach, kReachRadius, Core::PlayerHeight + kReachRadius, (Core::PlayerHeight - kReachRadius) / 2)
      ->isTrigger = true;
}

template <class Controller>
using Bringer = Controller& (*)(const FootballerBody&, SoccerPlayer*&, FieldObjectType);

/// A field player of an earlier generation, brought to life by that generation's `bring`.
template <class Controller>
SoccerPlayer* EarlierFieldPlayer(Node& parent, Bringer<Controller> bring) {
  const CreationScope scope;
  Node& root = parent.AddChild("player");
  const FootballerBody body = BuildFootballerBody(root, BodyDetail::HighOnly);
  SoccerPlayer* player = nullptr;
  AddFieldBody(root, bring(body, player, FieldObjectType::FieldPlayer));
  return player;
}

/// An earlier generation's keeper's trunk, his collider while he stands.
template <class Controller>
CapsuleCollider* AddKeeperTrunk(Node& root, Controller& controller) {
  CapsuleCollider* trunk = AddUprightCapsule(root, kKeeperBodyRadius);
  trunk->isTrigger = true;
  trunk->node->layer = Layers::kGoalKeeper;
  controller.playerCollider = controller.defaultCollider = trunk;
  return trunk;
}

}  // namespace

Ref<SoccerPlayer> SecondGenerationFieldPlayer(Node& parent) {
  return EarlierFieldPlayer<Player::v2::NewPlayerController>(parent,
                                                             &BringSecondToLife<Player::v2::NewPlayerController>);
}

Ref<SoccerPlayer> SecondGenerationGoalkeeper(Node& parent) {
  const CreationScope scope;
  Node& root = parent.AddChild("keeper");
  const FootballerBody body = BuildFootballerBody(root, BodyDetail::HighOnly);
  SoccerPlayer* keeper = nullptr;
  auto& controller = BringSecondToLife<Player::v2::NewBrankarController>(body, keeper, FieldObjectType::Goalkeeper);
  controller.ballAnchorLeftHand = body.Joint("ballAnchorLeftHand");
  controller.ballAnchorRightHand = body.Joint("ballAnchorRightHand");
  CapsuleCollider* trunk = AddKeeperTrunk(root, controller);
  trunk->radius = kSecondStandingReach;
  trunk->height = kSecondStandingHeight;
  trunk->center.y = kSecondStandingHeight / 2;
  const auto part = [&](const char* name, Vector3 at, float radius) { return KeeperSphere(root, name, at, radius); };
  controller.diveCollider = part("diveCollider", {kDiveReach, kSecondHighDive, kDiveAhead}, kDiveRadius);
  controller.mediumDiveCollider = part("mediumDiveCollider", {kDiveReach, kMediumDive, kDiveAhead}, kDiveRadius);
  // The low dive's collider is not mirrored with him, so it lies across him and holds his hands on either side.
  auto* low = KeeperPart<CapsuleCollider>(root, "diveGroundCollider", {0, kSecondLowDive, kDiveAhead}, false);
  low->radius = kSecondLowDiveRadius;
  low->height = 2 * (kDiveReach + kDiveRadius);
  low->axis = CapsuleCollider::kX;
  controller.diveGroundCollider = low;
  controller.jumpCollider = part("jumpCollider", {0, kSecondJumpHeight, 0}, kSecondJumpRadius);
  controller.hitChanceCurve = Curve::Linear({{0, 0}, {1, 1}});
  return keeper;
}

Ref<SoccerPlayer> FirstGenerationFieldPlayer(Node& parent) {
  return EarlierFieldPlayer<Player::v1::PlayerController>(parent, &BringFirstToLife<Player::v1::PlayerController>);
}

Ref<SoccerPlayer> FirstGenerationGoalkeeper(Node& parent) {
  const CreationScope scope;
  Node& root = parent.AddChild("keeper");
  const FootballerBody body = BuildFootballerBody(root, BodyDetail::HighOnly);
  SoccerPlayer* keeper = nullptr;
  auto& controller = BringFirstToLife<Player::v1::BrankarController>(body, keeper, FieldObjectType::Goalkeeper);
  // His saves are timed by his own records.
  controller.proceduralAnimations = std::make_shared<ProceduralAnimations>(*controller.otocky);
  AddKeeperTrunk(root, controller);
  // The dives carry his root to the ball, so these sit over it.
  const auto part = [&](const char* name, Vector3 at, float radius) { return KeeperSphere(root, name, at, radius); };
  controller.diveCollider = part("diveCollider", {0, kHighDive, 0}, kDiveRadius);
  controller.diveGroundCollider = part("diveGroundCollider", {0, kGroundDive, 0}, kDiveRadius);
  controller.jumpCollider = part("jumpCollider", {0, kJumpHeight, 0}, kJumpRadius);
  controller.hitChanceCurve = Curve::Linear({{0, 0}, {1, 1}});
  // The zones behind his line, the goal's mouth among them, which a dive must not reach into.
  controller.zaBranouMask = (1 << Layers::kBehindGoal) | (1 << Layers::kInGoal);
  return keeper;
}

PlayerGeneration& MatchGeneration() { return PerWorld<ChosenGeneration>().generation; }

Ref<SoccerPlayer> FieldPlayer(Node& parent) { return MakeFieldPlayer(parent, CurrentAi); }

Ref<SoccerPlayer> Goalkeeper(Node& parent) { return MakeKeeper(parent, CurrentAi); }

Ref<SoccerPlayer> EarlierAiFieldPlayer(Node& parent) { return MakeFieldPlayer(parent, EarlierAi); }

Ref<SoccerPlayer> EarlierAiGoalkeeper(Node& parent) { return MakeKeeper(parent, EarlierAi); }

Ref<SoccerPlayer> DummyGoalkeeper(Node& parent) {
  const CreationScope scope;
  SoccerPlayer* keeper = BringKeeperToLife(BuildFootballerSkeleton(parent.AddChild("dummyKeeper")), CurrentAi);
  keeper->isDummy = true;
  return keeper;
}

}  // namespace Torvesk::Kestrova::Prefabs
