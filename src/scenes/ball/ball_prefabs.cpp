/*
 * Puts together the ball with its movement, its two triggers, its model and the marks it throws on
 * the ground, and a separate shadow for goalkeepers. The ball's node carries what plays, while a
 * child node carries what is drawn, so the look can be scaled and smoothed without changing the
 * physics. Shadow, landing mark and dive mark are siblings of the ball, not children, so its spin
 * does not turn them.
 */
#include "scenes/ball/ball_prefabs.h"

#include "ball/physics_ball_movement.h"
#include "ball/touch_smoothing.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/players/indicator_prefabs.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

constexpr float kPickUpRadius = 0.6f;
/// It is drawn a little larger than it plays, to be seen from the stands on a small screen.
constexpr float kDrawnScale = 1.3f;

SphereCollider* AddTrigger(Node& ball, std::string name, int layer, float radius) {
  SphereCollider* trigger = ball.AddChild<SphereCollider>(std::move(name));
  trigger->node->layer = layer;
  trigger->radius = radius;
  trigger->isTrigger = true;
  return trigger;
}

void AddMovement(Node& ball) {
  auto* flight = ball.Add<Ball::v2::PhysicsBallMovement>();
  // One value serves as radius and resting height, so a ball at defaultY just touches the ground
  // at height 0.
  flight->radius = flight->defaultY = Core::BallZeroY;
  flight->collisionLayers = {Layers::kGoalFrame, Layers::kPlayer, Layers::kGoalKeeper, Layers::kPratciseFluff};
  flight->trajectorySampleData = std::make_shared<TrajectorySampleData>();

  flight->rollingDrag = 0.3f;
  flight->shortPassSettings = {13, 52};
  flight->longPassSettings = {17, 55};
  flight->throwinSettings = {8, 22};
  flight->shortShotSettings = flight->longShotSettings = {26, 58};
  flight->nudgePassSettings = {6, 20};
  // From 25 metres the sweet spot arrives two thirds of the way up the goal, and full power at the bar.
  flight->refGoalHeightMin = 5;
  flight->refGoalHeightMax = 8.5f;
}

}  // namespace

Ref<BallController> MatchBall(Node& parent) { return FitOutBall(*parent.AddChild<BallController>("ball")); }

Ref<BallController> FitOutBall(BallController& ball) {
  Node& node = *ball.node;
  // A ball without a parent node puts its marks straight into the scene.
  Node& parent = ParentOrScene(node.Parent());
  ball.type = FieldObjectType::Ball;
  node.SetLocalPosition({0, Core::BallZeroY, 0});
  // Kinematic, so forces and gravity leave it alone and the movement component decides where it
  // goes.
  node.Add<RigidBody>()->SetKinematic(true);
  AddMovement(node);
  ball.obtainCollider = AddTrigger(node, "pick_up", Layers::kBall, kPickUpRadius);
  // It has the same radius as the flight, unlike the wider pick-up trigger, so the goal is judged
  // by the ball's real size and not by its reach of 0.6.
  ball.goalCollider = AddTrigger(node, "true_size", Layers::kBallGoalTrigger, Core::BallZeroY);
  Node& drawn = *node.AddChild<TouchSmoothing>("drawn")->node;
  // If the model does not load, the ball still gets its colliders and marks, but its material is
  // left as it was.
  if (const auto model = Assets::Load<Model>("models/ball.glb")) {
    Node& look = model->Instantiate(drawn);
    look.SetLocalScale(kDrawnScale);
    ball.material = look.GetInChildren<MeshRenderer>()->OwnMaterial();
  }

  SpriteRenderer* shadow = GroundMark(parent, "blob", {1.2f, 1.2f});
  FollowShadowBall* follower = shadow->node->Add<FollowShadowBall>();
  follower->ball = ball;
  follower->model = drawn;
  // It rides on the shadow, which keeps flat under the ball however that spins.
  ball.koliesko = GroundMark(*shadow->node, "dashed_ring", {2, 2})->node;
  // The shadow lies flat, turned 90 degrees about x, so its local -z points up: the ring floats
  // 0.04 above it.
  ball.koliesko->SetLocalPosition({0, 0, -0.04f});
  // The shadow is already turned flat; a turn of the ring's own on top of that would stand it on
  // edge.
  ball.koliesko->SetLocalRotation({});
  ball.koliesko->SetActive(false);
  ball.ballTargetMarker = GroundMark(parent, "landing", {2.6f, 2.6f}, Color::kWhite.WithAlpha(0.8f));
  ball.ballTargetMarker->SetEnabled(false);
  GroundMark(parent, "ring", {2, 2})->node->Add<JumpTargetMarker>()->Hide();
  return ball;
}

Ref<FollowShadowGoalie> KeeperShadow(Node& parent) {
  Node& node = parent.AddChild("keeper_shadow");
  node.SetLocalEulerAngles({90, 0, 0});
  node.Add<SpriteRenderer>(Assets::Load<Sprite>("stadium/shadows/soft.png"), Color::kBlack.WithAlpha(0.5f));
  return node.Add<FollowShadowGoalie>();
}

}  // namespace Torvesk::Kestrova::Prefabs
