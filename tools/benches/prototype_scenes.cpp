// The developer scenes of the input, trajectory, locomotion and rigid-body benches.

#include "ai/team_formation.h"
#include "ball/ball_controller.h"
#include "controls/bindings.h"
#include "controls/joystick_event_handler.h"
#include "core/constants/scenes.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/data/format.h"
#include "engine/physics/navigation_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text.h"
#include "match/cameras/camera_follow_target.h"
#include "players/actions/footballer_actions.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/indicators/debug_number.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/controls/controls_prefab.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/player_prefabs.h"
#include "tools/benches/developer_scenes.h"
#include "tools/benches/field_panel.h"
#include "tools/benches/input_tools.h"
#include "tools/benches/locomotion_test.h"
#include "tools/benches/movement_test.h"
#include "tools/benches/rigid_ball.h"
#include "tools/benches/trajectory_tests.h"

namespace Torvesk::Kestrova::Benches {
namespace {

// A dressed footballer of the earlier generations' wardrobe, for the benches that drive an animator alone.
constexpr int kWardrobeTeam = 1, kWardrobePlayer = 9;
// RigidBall gives this radius to both the collider and the visible sphere, and the spawn points
// lift the centre by the same amount, so a ball placed at y = 0.11 just touches the ground at y =
// 0.
constexpr float kBallRadius = 0.11f, kBallMass = 0.43f;  // m, kg

/// The benches' character stands on his own: the events of clips that would hand a ball on find nobody to hand it to.
void HearEveryEvent(Animator& animator) {
  // The subscriptions cover each clip of the animator's own graph, so the graph must already be
  // set when this is called. The handlers do nothing.
  for (const AnimationClip& clip : animator.Graph()->Clips()) {
    for (const AnimationEvent& event : clip.events) animator.ClipEvent(event.name).Subscribe(animator.node, [](int) {});
  }
}

// Builds a dressed footballer under `parent` and hands back his animator; callers reach the new
// node through `animator.node`. The graph decides which states and parameters he has, so the
// script added afterwards must drive the names of that same graph.
Animator& Character(Node& parent, std::string name, Vector3 at, std::shared_ptr<const AnimatorGraph> graph) {
  const CreationScope scope;
  Node& root = parent.AddChild(std::move(name), at);
  const FootballerBody body = BuildFootballerBody(root, BodyDetail::HighOnly);
  KitElementsSetup::DressForGood(root, *FootballerSettings(), {.teamId = kWardrobeTeam, .playerId = kWardrobePlayer});
  Animator& animator = *root.Add<Animator>(std::move(graph));
  // The clips themselves move the character. BuildRigidBallScene switches this off again for its
  // runner, whom a navigation agent moves instead.
  animator.SetApplyRootMotion(true);
  return animator;
}

std::shared_ptr<const AnimatorGraph> SecondGraph() { return Assets::Load<AnimatorGraph>(kSecondGenerationGraph); }

/// The clips of the second generation's graph that `names` lists.
std::vector<AnimationClip> ClipsOf(const AnimatorGraph& graph, std::initializer_list<std::string_view> names) {
  // The result keeps the order of `names`, which RunnerGraph relies on when it indexes the clips.
  // Each name must exist in the graph, because the found clip is dereferenced without a check. The
  // clips are copied, so callers may edit them freely.
  std::vector<AnimationClip> clips;
  for (const std::string_view name : names) clips.push_back(*graph.FindClip(name));
  return clips;
}

// `x` is the clip's place along the state's blend parameter: the jog at 0.6 under "Speed" is the
// clip for a Speed of 0.6.
MotionDefinition Motion(std::string clip, float x, bool mirror = false) {
  return {.clip = std::move(clip), .mirror = mirror, .x = x};
}

/// Turns on the spot, by the stick's angle: the left one mirrors the right one's clips.
StateDefinition Pivot(std::string name, std::string_view clipStem, bool left) {
  StateDefinition state{.name = std::move(name), .blend = {"Angle"}, .latch = true, .wholeTurn = true};
  // The clip's name is the stem plus the angle, so "g2_pivot_" and 45 give "g2_pivot_45", placed
  // at 45 for the right pivot and mirrored at -45 for the left one. The source graph needs a clip
  // for each of the five angles.
  for (const int angle : {0, 45, 90, 135, 180}) {
    state.children.push_back(
        Motion(std::string(clipStem) + std::to_string(angle), left ? -static_cast<float>(angle) : angle, left));
  }
  // The left children were added as 0, -45, -90, -135, -180. Reversing them makes their positions
  // rise from -180 to 0, the same ascending order that the right pivot has from the start.
  if (left) std::ranges::reverse(state.children);
  return state;
}

/// Locomotion with pivots, under the names and parameters that `TestController` drives.
std::shared_ptr<const AnimatorGraph> PivotGraph() {
  const std::shared_ptr<const AnimatorGraph> source = SecondGraph();
  GraphDefinition graph;
  graph.clips = ClipsOf(*source, {"g2_stand", "g2_jog", "g2_sprint", "g2_pivot_0", "g2_pivot_45", "g2_pivot_90",
                                  "g2_pivot_135", "g2_pivot_180", "g2_jog_start_turn_0", "g2_jog_start_turn_45",
                                  "g2_jog_start_turn_90", "g2_jog_start_turn_135", "g2_jog_start_turn_180"});
  // These are copies, so the shared source graph keeps its events. With none left here, a
  // character on this graph needs no HearEveryEvent.
  for (AnimationClip& clip : graph.clips) clip.events.clear();
  // The blends and the transition conditions below refer to these parameters by their spelling, so
  // a renamed one has to change in each of those strings as well.
  graph.floats = {"Speed", "Direction", "Angle"};
  LayerDefinition layer{.name = "base"};
  // Locomotion blends by Speed between stand at 0, jog at 0.6 and sprint at 1.2, so a Speed of 0.9
  // lies halfway between the jog and the sprint.
  layer.states = {
      {.name = "Idle", .clip = "g2_stand"},
      {.name = "Locomotion",
       .blend = {"Speed"},
       .children = {Motion("g2_stand", 0), Motion("g2_jog", 0.6f), Motion("g2_sprint", 1.2f)}},
      Pivot("LocomotionPivotL", "g2_pivot_", true),
      Pivot("LocomotionPivotR", "g2_pivot_", false),
      Pivot("IdlePivotL", "g2_jog_start_turn_", true),
      Pivot("IdlePivotR", "g2_jog_start_turn_", false),
  };
  // Conditions overlap: from Idle, Speed 0.5 with Angle 90 meets both the right pivot's row and
  // the plain Locomotion row, so the narrower pivot rows stand first. An Angle of 50 meets only
  // the plain one. Locomotion starts above 0.2 and ends below 0.1, so a Speed wavering around 0.15
  // doesn't flip between the two states. A pivot has no condition to leave by, only its exit time,
  // so it plays to 90 percent before Locomotion takes over.
  layer.transitions = {
      {.from = {"Idle"}, .to = "IdlePivotL", .when = {"Speed > 0.2", "Angle < -60"}, .duration = 0.1f},
      {.from = {"Idle"}, .to = "IdlePivotR", .when = {"Speed > 0.2", "Angle > 60"}, .duration = 0.1f},
      {.from = {"Idle"}, .to = "Locomotion", .when = {"Speed > 0.2"}, .duration = 0.2f},
      {.from = {"Locomotion"}, .to = "LocomotionPivotL", .when = {"Speed > 0.2", "Angle < -135"}, .duration = 0.1f},
      {.from = {"Locomotion"}, .to = "LocomotionPivotR", .when = {"Speed > 0.2", "Angle > 135"}, .duration = 0.1f},
      {.from = {"Locomotion"}, .to = "Idle", .when = {"Speed < 0.1"}, .duration = 0.25f},
      {.from = {"LocomotionPivotL", "LocomotionPivotR", "IdlePivotL", "IdlePivotR"},
       .to = "Locomotion",
       .exitTime = 0.9f,
       .duration = 0.15f},
  };
  graph.layers = {std::move(layer)};
  return AnimatorGraph::Create(std::move(graph));
}

/// The runner's four triggers, with the events of his turn and his pass.
std::shared_ptr<const AnimatorGraph> RunnerGraph() {
  const std::shared_ptr<const AnimatorGraph> source = SecondGraph();
  GraphDefinition graph;
  // The order matters: the event lines below address the turn as clip 2 and the pass as clip 3.
  graph.clips = ClipsOf(*source, {"g2_stand", "g2_jog", "g2_pivot_180", "g2_pass_jogging_0"});
  for (AnimationClip& clip : graph.clips) clip.events.clear();
  // The turn reports just before its end, at 95 percent: a clip of 2 s would fire at 1.9 s.
  // BuildRigidBallScene connects this event to RaycastingScript::SetTurn, which only then gives
  // the agent its destination, so the runner doesn't set off while still turning.
  graph.clips[2].events = {{.time = graph.clips[2].length * 0.95f, .name = "SetTurn"}};
  // The ball leaves at 40 percent of the pass clip, while the rest of the clip plays out as
  // follow-through. The event's name must match the one that BuildRigidBallScene subscribes to.
  graph.clips[3].events = {{.time = graph.clips[3].length * 0.4f, .name = "Pass"}};
  graph.triggers = {"stopped", "turn", "running", "pass"};
  LayerDefinition layer{.name = "base"};
  layer.states = {{.name = "Idle", .clip = "g2_stand"},
                  {.name = "Run", .clip = "g2_jog"},
                  {.name = "Turn", .clip = "g2_pivot_180"},
                  {.name = "PassBall", .clip = "g2_pass_jogging_0"}};
  // A turn or a pass may interrupt whatever state is playing. Both come back to Run by themselves
  // once their clip has played through, whereas Run goes back to Idle only on the "stopped"
  // trigger.
  layer.transitions = {
      {.from = {"*"}, .to = "Turn", .when = {"turn"}, .duration = 0.1f},
      {.from = {"*"}, .to = "PassBall", .when = {"pass"}, .duration = 0.1f},
      {.from = {"Idle", "Turn"}, .to = "Run", .when = {"running"}, .duration = 0.15f},
      {.from = {"Turn"}, .to = "Run", .exitTime = 1, .duration = 0.1f},
      {.from = {"PassBall"}, .to = "Run", .exitTime = 1, .duration = 0.15f},
      {.from = {"Run"}, .to = "Idle", .when = {"stopped"}, .duration = 0.2f},
  };
  graph.layers = {std::move(layer)};
  return AnimatorGraph::Create(std::move(graph));
}

/// What a scene wires up once its parts have come to life, before the benches' first frames.
class AtFirstFrame : public Component {
 public:
  int ExecutionOrder() const override { return -1; }
  // `run` must be set before the first frame, as calling an empty std::function throws. AtStart
  // fills it in the same statement that adds the component.
  void OnFirstFrame() override { run(); }
  std::function<void()> run;
};

// A scene may call this more than once on the same root: BuildTrajectoriesScene does so through
// CameraOn and again for its sample data, and each call adds its own component.
void AtStart(Node& root, std::function<void()> run) { root.Add<AtFirstFrame>()->run = std::move(run); }

/// Leads the follow camera a little to the subject's right, so that the subject stands clear of the field panel.
class Focus : public Component {
 public:
  static constexpr Vector3 kShift{8, 0, 0};  // m
  // Runs in the late update, after the subject has moved in this frame's ordinary update, so that
  // the focus doesn't trail a frame behind. With no subject, the node stays where it is.
  void LateUpdate() override {
    if (followed) node->SetPosition(followed->Position() + kShift);
  }
  Ref<Node> followed;
};

// The camera follows the focus node, not the subject. Focus is placed once here as well, so that
// its position is already right before its first LateUpdate.
void CameraOn(Node& root, Node& followed) {
  auto* focus = root.AddChild<Focus>("camera_focus");
  focus->followed = followed;
  focus->node->SetPosition(followed.Position() + Focus::kShift);
  // The capture runs FollowCamera at once, so the camera exists as soon as the scene is built;
  // only choosing its mode and target waits for the first frame.
  AtStart(root, [camera = Prefabs::FollowCamera(root), target = Ref<Node>(*focus->node)] {
    camera->SwitchCameraMode(Core::CameraModeDefault);
    camera->SetTarget(target.Get());
  });
}

std::string Fixed(float value) { return Format("{0:0.00}", value); }
std::string OnOff(bool value) { return value ? "yes" : "no"; }

// The three spots build on each other: the runner starts at (-24, 0, 10) and his ball lies 6 m
// further along z, at (-24, 0.11, 16). Moving kBenchSpot moves all of them.
constexpr Vector3 kBenchSpot{-30, 0, 0};
constexpr Vector3 kRunnerSpot = kBenchSpot + Vector3(6, 0, 10);
constexpr Vector3 kRunnerBallSpot = kRunnerSpot + Vector3(0, kBallRadius, 6);

/// A ball that the engine's physics moves, resting at first, with its collider on a child on `layer`.
Node& RigidBall(Node& parent, std::string name, Vector3 at, int layer) {
  const CreationScope scope;
  Node& ball = parent.AddChild(std::move(name), at);
  auto* body = ball.Add<RigidBody>();
  body->mass = kBallMass;
  // Kinematic keeps the ball still until Lopta::Kick or RaycastingScript::Pass releases it to the
  // physics.
  body->SetKinematic(true);
  Node& collider = ball.AddChild("collider");
  // The layer goes on the collider's node, not on the ball's. RaycastingScript::OnTriggerEnter
  // tests the layer of the collider it met and then takes that node's parent as the ball, so this
  // two-level shape has to stay.
  collider.layer = layer;
  collider.Add<SphereCollider>()->radius = kBallRadius;
  Blob(ball, kBallRadius, Kit::kWhite);
  return ball;
}

}  // namespace

// The radius goes into the mesh, which leaves the node's scale free. Callers use that to flatten
// the sphere into a disc or stretch it into a bar through the returned renderer's node.
MeshRenderer* Blob(Node& node, float radius, Color color) {
  return node.Add<MeshRenderer>(Mesh::Sphere(radius), Material::Create(Shader::Lit(), color));
}

// Puts two characters side by side: a first-generation player steered by the debug manager through
// the on-screen stick, and a second-generation one, 6 m away along z, driven by NewInputManager.
// The panel shows the values of both.
void BuildInputScene(Node& root) {
  root.Add<Ground>();
  const Ref<Camera> uiCamera = Prefabs::UiCamera(root);
  Node& player = *Prefabs::FirstGenerationFieldPlayer(root)->node;
  player.SetPosition(kBenchSpot);
  CameraOn(root, player);

  const Kit::LayerParts layer = Kit::Layer(root, "debug_input", 5);
  auto* manager = layer->node->Add<DebugInputManager>();
  manager->mainCanvas = layer.canvas;
  // The manager steers through the player's controller, so the player has to exist before this
  // line.
  manager->SetCurrentController(player.Get<SoccerPlayer>()->Controller());
  JoystickEventHandler* stick = Prefabs::Stick(layer);
  stick->followsSwipeSetting = false;
  stick->SetInputManager(manager);

  Animator& character = Character(root, "stick_character", kBenchSpot + Vector3(0, 0, 6), SecondGraph());
  // This character uses the second generation's graph as loaded, with its clip events intact, so
  // each of them needs a listener.
  HearEveryEvent(character);
  auto* driver = root.AddChild<NewInputManager>("new_input_manager");
  driver->playerAnimator = character;
  driver->playerTransform = *character.node;
  auto* touches = root.AddChild<TouchManager>("touch_manager");

  // These are references to components, so the panel's [&m] and [&character] captures bind the
  // components themselves and not locals of this function, and remain valid after it returns.
  // `touches` is a local pointer and is therefore captured by value.
  DebugInputManager& m = *manager;
  NewInputManager& d = *driver;
  PanelSpec spec{.title = "Input"};
  spec.fields = {Reading("stick x", [&m] { return Fixed(m.x); }),
                 Reading("stick y", [&m] { return Fixed(m.y); }),
                 Reading("orders", [&m] { return std::to_string(m.orders); }),
                 Number("acceleration", d.acceleration, 5.0f),
                 Reading("speed", [&character] { return Fixed(character.GetFloat("speed")); }),
                 Reading("direction", [&character] { return Fixed(character.GetFloat("direction")); }),
                 Reading("touches", [touches] { return std::to_string(touches->seen); })};
  spec.operations = {{"Hide stick window", [&m] { m.IsHidden() ? m.Show() : m.Hide(); }}};
  BuildFieldPanel(root, std::move(spec));
  // Comes last, when the stick's layer and the field panel already hang under the root.
  Prefabs::DrawCanvasesWith(*uiCamera, root);
}

// Three tools share one match ball: kicks by tap, queries with set parameters and a browser of the
// stored flights. The shot test starts enabled and the other two disabled, and the panel's "tool"
// field swaps them.
void BuildTrajectoriesScene(Node& root) {
  root.Add<Ground>();
  const Ref<Camera> uiCamera = Prefabs::UiCamera(root);
  const Ref<BallController> ball = Prefabs::MatchBall(root);
  CameraOn(root, *ball->node);
  Node& pointer = root.AddChild("tap_pointer");
  // Flattens the sphere into a disc 1.6 m across and 8 cm thick: 2 x 0.8 x 0.05 = 0.08.
  Blob(pointer, 0.8f, Kit::kGold)->node->SetLocalScale({1, 0.05f, 1});
  pointer.SetActive(false);

  auto* shot = root.AddChild<TrajectoryShotTest>("trajectory_shot_test");
  shot->ball = ball;
  shot->testLayer = LayerMask{Layers::kPitch};
  shot->tapPointer = pointer;
  auto* queries = root.AddChild<TrajectoryTest>("trajectory_test");
  queries->ball = ball;
  // The panel edits the first entry through testParams[0], so the list must hold at least one.
  queries->testParams = {{30, 2, 0}, {45, 2.5f, 0}, {60, 3, 20}};
  queries->SetEnabled(false);
  auto* stored = root.AddChild<TrajectorySamples>("trajectory_samples");
  stored->ball = ball;
  // Waits for the first frame, because the trajectory data is to be read from a ball that has
  // already come to life.
  AtStart(root, [stored, ball] { stored->sampleData = ball->TrajectoryData(); });
  stored->SetEnabled(false);

  // One of the three answers the keys and taps at a time.
  static constexpr std::array<std::string_view, 3> kTools{"shot test", "queries", "stored flights"};
  // The order must match the labels in kTools, since the same index serves both arrays.
  const std::array<Component*, 3> tools{shot, queries, stored};
  // The enabled flags are the only record of the current tool, so the panel can't disagree with
  // them. If none is enabled, the first tool is reported.
  const auto shown = [tools] {
    for (std::size_t i = 0; i < tools.size(); ++i) {
      if (tools[i]->IsEnabled()) return static_cast<int>(i);
    }
    return 0;
  };
  TrajectoryTest& q = *queries;
  TrajectorySamples& s = *stored;
  TrajectoryShotTest& t = *shot;
  PanelSpec spec{.title = "Trajectories"};
  spec.fields = {
      {"tool", [shown] { return std::string(kTools[shown()]); },
       [tools, shown](int direction) {
         // Adding 3 keeps the sum from going negative, as % on a negative int gives a negative
         // result: one step back from tool 0 is (0 - 1 + 3) % 3 = 2. This holds for steps down to
         // -3.
         const int next = (shown() + direction + 3) % 3;
         for (std::size_t i = 0; i < tools.size(); ++i) tools[i]->SetEnabled(static_cast<int>(i) == next);
       }},
      Number("angle", s.angle, 5.0f),
      Number("shotPower", s.shotPower, 0.1f),
      Number("distance 1", q.testParams[0].testDistance, 5.0f),
      Number("time 1", q.testParams[0].timeToReach, 0.25f),
      Reading("kicks", [&t] { return std::to_string(t.kicks); }),
      Reading("last flight",
              [&t] { return t.kicks == 0 ? std::string("none") : Format("{0} deg  {1} %", t.lastAngle, t.lastPower); }),
  };
  // The first two call their tool directly, without looking at which one is enabled.
  spec.operations = {{"Run queries", [&q] { q.RunQueries(); }},
                     {"Query stored", [&s] { s.Query(); }},
                     {"Reset ball", [ball] {
                        // Stopped before it is moved, so that it doesn't carry its old flight on
                        // from the centre.
                        ball->Stop();
                        ball->SetPosition(Vector3::kZero, true);
                      }}};
  spec.lines = {{"queries", [&q, &s] {
                   std::vector<std::string> rows;
                   // One row for each query result, so this part is empty while there are no
                   // results; the row for the stored flights is added regardless.
                   for (std::size_t i = 0; i < q.found.size(); ++i)
                     rows.push_back(Format("query {0}: {1} flights", i + 1, q.found[i]));
                   rows.push_back(
                       Format("stored near {0:0} deg {1:0.0}: {2}", s.angle, s.shotPower, s.query.query.size()));
                   return rows;
                 }}};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*uiCamera, root);
}

// Compares two movement scripts 8 m apart: TestController on the stick with the pivot graph, and
// NewCharacterController on the keys with the second generation's graph.
void BuildLocomotionScene(Node& root) {
  root.Add<Ground>();
  // The keys character reads the named axes, which the match's controls would otherwise have bound.
  Bindings::Install();
  const Ref<Camera> uiCamera = Prefabs::UiCamera(root);
  Animator& pivoting = Character(root, "test_controller", kBenchSpot, PivotGraph());
  AnimatorDispatcher::AddToEveryState(pivoting);
  auto* stick = pivoting.node->Add<TestController>();
  CameraOn(root, *pivoting.node);

  Animator& keys = Character(root, "new_character_controller", kBenchSpot + Vector3(0, 0, 8), SecondGraph());
  auto* character = keys.node->Add<NewCharacterController>();
  character->animator = keys;
  character->tr = *keys.node;
  HearEveryEvent(keys);
  // These two handlers come on top of the empty ones from HearEveryEvent. They tell the controller
  // that the throw-in or corner clip is over; the panel's operations start those clips by setting
  // triggers straight on the animator.
  keys.ClipEvent("ThrowinDone").Subscribe(character, [character](int) { character->ThrowinDone(); });
  keys.ClipEvent("RohDone").Subscribe(character, [character](int) { character->RohDone(); });

  const Kit::LayerParts layer = Kit::Layer(root, "stick", 5);
  Prefabs::Stick(layer)->followsSwipeSetting = false;

  TestController& t = *stick;
  NewCharacterController& c = *character;
  PanelSpec spec{.title = "Locomotion"};
  spec.fields = {Number("directionSpeed", t.directionSpeed, 0.25f),
                 Number("rotation deg/s", t.rotationDegreePerSecond, 20.0f),
                 Reading("stick speed", [&t] { return Fixed(t.speed); }),
                 Reading("stick angle", [&t] { return Fixed(t.charAngle); }),
                 Reading("in pivot", [&t] { return OnOff(t.IsInPivot()); }),
                 Reading("keys speed", [&c] { return Fixed(c.Speed()); }),
                 Reading("keys pivot", [&c] { return OnOff(c.IsInPivot()); }),
                 Reading("keys state", [&c] {
                   // The first match wins, so a throw-in or a corner is named even if the
                   // character counts as pivoting or in locomotion at the same time.
                   return std::string(c.IsInThrowin() ? "throw-in"
                                      : c.IsInRoh()   ? "corner"
                                      : c.IsInPivot() ? "pivot"
                                                      : (c.IsInLocomotion() ? "locomotion" : "other"));
                 })};
  spec.operations = {{"Throw-in", [&keys] { keys.SetTrigger("throwin"); }},
                     {"Corner", [&keys] { keys.SetTrigger("rohl"); }}};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*uiCamera, root);
}

// Holds two separate trials: Lopta, kicked by a held pointer towards a target, goal and keeper,
// and a navigating runner who fetches and passes a second ball. The typed fields set the kick's
// curve and offsets.
void BuildRigidBallScene(Node& root) {
  root.Add<Ground>();
  Layers::ApplyContacts();
  const Ref<Camera> uiCamera = Prefabs::UiCamera(root);
  // Kept off the layer "Ball", so that the runner leaves it to the power bar.
  Node& ballNode = RigidBall(root, "lopta", kBenchSpot + Vector3(0, kBallRadius, 0), Layers::kDefault);
  Node& target = root.AddChild("target", {20, 0, 0});
  Node& marker = target.AddChild("target_marker");
  Blob(marker, 0.6f, Kit::kDanger)->node->SetLocalScale({1, 0.04f, 1});
  // The goal's mouth at the far end, and a keeper standing in it.
  Node& goal = root.AddChild("branka", {52.8f, 1.2f, 0});
  // Lopta recognises the goal and the keeper by these tags alone, so a goal or keeper without its
  // tag would go unnoticed.
  goal.tag = Lopta::BrankaTag;
  auto* mouth = goal.Add<BoxCollider>();
  mouth->size = {0.6f, 2.4f, 7.3f};
  // As a trigger the mouth lets the ball through and reports it to Lopta::OnTriggerEnter, while
  // the keeper's solid box reports to OnCollisionEnter. The mouth is 2.4 m high around y = 1.2, so
  // it reaches down to the ground.
  mouth->isTrigger = true;
  Node& keeper = root.AddChild("brankar", {51, 1, 1.5f});
  keeper.tag = Lopta::BrankarTag;
  keeper.Add<BoxCollider>()->size = {0.5f, 2, 0.8f};
  Blob(keeper, 0.4f, Kit::kCyan)->node->SetLocalScale({1, 2.5f, 1});

  const Kit::LayerParts inputs = Kit::Layer(root, "lopta_inputs", 10);
  Kit::Panel(inputs, At::BottomLeft(8, 24, 480, 344));
  // Rows count from the bottom, 80 units apart: row 0 sits at 40 and row 3 at 40 + 3 x 80 = 280,
  // its top at 344, inside the panel that ends at 24 + 344 = 368. A fifth row would need a taller
  // panel.
  const auto field = [&](int row, const std::string& name) {
    Kit::Label(inputs, At::BottomLeft(24, 40 + 80 * static_cast<float>(row), 220, 64), Kit::Raw(name),
               {.size = 30, .align = Align::Left});
    return Kit::Field(inputs, At::BottomLeft(250, 40 + 80 * static_cast<float>(row), 220, 64).Named(name),
                      Kit::Raw("0"));
  };
  auto* lopta = ballNode.Add<Lopta>();
  lopta->target = target;
  lopta->targetMarker = marker;
  lopta->angleInput = field(3, "angle");
  lopta->curveInput = field(2, "curve");
  lopta->offsetInput = field(1, "offset z");
  lopta->offsetYInput = field(0, "offset y");
  const Kit::LayerParts power = Kit::Layer(root, "shot_power", 12);
  lopta->shotPowerCanvas = power.canvas;
  lopta->shotPower = Kit::Bar(power, At::Bottom(0, 120, 700, 40));

  Node& runner = *Character(root, "runner", kRunnerSpot, RunnerGraph()).node;
  runner.Add<NavigationAgent>()->speed = 4;
  Node& runnerBall = RigidBall(root, "runner_ball", kRunnerBallSpot, Layers::kBall);
  auto* script = runner.Add<RaycastingScript>();
  // A ball he obtains is parented here, so it is carried at ground height, half a metre in front
  // of him.
  script->BallTransform = runner.AddChild("ball_slot", {0, kBallRadius, 0.5f});
  {
    const CreationScope scope;
    Node& reach = runner.AddChild("reach", {0, 0.5f, 0});
    reach.layer = Layers::kPlayerTrigger;
    auto* sphere = reach.Add<SphereCollider>();
    // The sphere's centre is 0.39 m above that of a resting ball, and the two touch at a distance
    // of 0.6 + 0.11 = 0.71 m, so he gets the ball at about 0.59 m along the ground.
    sphere->radius = 0.6f;
    sphere->isTrigger = true;
    // On his own body, so that he hears his reach.
    runner.Add<RigidBody>()->SetKinematic(true);
  }
  Animator& runnerAnimator = *runner.Get<Animator>();
  // The navigation agent moves him; root motion on top of it would move him twice.
  runnerAnimator.SetApplyRootMotion(false);
  runnerAnimator.ClipEvent("SetTurn").Subscribe(script, [script](int) { script->SetTurn(); });
  runnerAnimator.ClipEvent("Pass").Subscribe(script, [script](int) { script->Pass(); });
  CameraOn(root, ballNode);

  Lopta& l = *lopta;
  RaycastingScript& r = *script;
  PanelSpec spec{.title = "Rigid-body ball"};
  spec.fields = {Number("gravityModifier", l.gravityModifier, 0.25f),
                 Reading("power", [&l] { return Fixed(l.ShotPowerValue()); }),
                 Reading("in flight", [&l] { return OnOff(l.IsMoving()); }),
                 Reading("goal", [&l] { return OnOff(l.BrankaHit()); }),
                 Reading("keeper", [&l] { return OnOff(l.BrankarHit()); }),
                 Reading("runner to", [&r] { return Format("{0:0}, {1:0}", r.destination.x, r.destination.z); })};
  spec.operations = {{"Reset", [&l] { l.ResetClicked(); }},
                     {"Runner to ball", [&r, &runnerBall] { r.MovePlayerTo(runnerBall.Position().WithY(0)); }},
                     {"Runner to start", [&r] { r.MovePlayerTo(kRunnerSpot); }},
                     {"Pass", [&r] { r.PassAnim(); }},
                     {"Runner's ball back", [&runnerBall] {
                        // Detached first: if he holds the ball, it is a child of his slot and
                        // would go on moving with him after being put back.
                        runnerBall.SetParent(nullptr);
                        runnerBall.Get<RigidBody>()->SetKinematic(true);
                        runnerBall.SetPosition(kRunnerBallSpot);
                      }}};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*uiCamera, root);
}

}  // namespace Torvesk::Kestrova::Benches

namespace Torvesk::Kestrova::Benches {
namespace {

/// An arrow lying on the grass: a long thin blob ahead of its node, which turns it.
Node& Arrow(Node& parent, std::string name, Color color, float height) {
  // The shaft is 1.8 m long and centred 0.9 m ahead, so its tail lies on the arrow's node and
  // turning the node swings the tip around the tail.
  Node& arrow = parent.AddChild(std::move(name), {0, height, 0});
  Node& shaft = arrow.AddChild("shaft", {0, 0, 0.9f});
  Blob(shaft, 0.5f, color)->node->SetLocalScale({0.12f, 0.04f, 1.8f});
  return arrow;
}

// `offset` goes to the label unchanged. The movement scene passes 40 and 80 for its two labels, so
// that they don't coincide when they follow the same thing.
Ref<DebugNumber> FollowingLabel(const Kit::LayerParts& layer, std::string name, float offset) {
  UiText* text =
      Kit::Body(layer, At::Center(0, 0, 200, 40).Named(std::move(name)), {}, {.size = 26, .color = Kit::kGold});
  auto* label = text->node->Add<DebugNumber>();
  label->parentCanvas = layer.canvas;
  label->offset = offset;
  return label;
}

}  // namespace

// NoveAnimacky does the spawning and steering itself; this function only builds what it refers to.
// The prefabs and the number of players are handed over here, before its first frame.
void BuildMovementTestScene(Node& root) {
  root.Add<Ground>();
  const Ref<Camera> uiCamera = Prefabs::UiCamera(root);
  auto* test = root.AddChild<NoveAnimacky>("nove_animacky");
  NoveAnimacky& t = *test;
  t.ball = Prefabs::MatchBall(root);
  t.cam = Prefabs::FollowCamera(root);
  t.regionFactory = Prefabs::RegionGrid(root);
  t.teamA = Prefabs::AiTeam(root, "team_a");
  t.teamA->isPlayerControlled = true;
  t.inputManager = Prefabs::Controls(root);
  t.teamFormation = &AITeamFormation::Default();
  t.playerPrefab = Prefab<SoccerPlayer>(Prefabs::FieldPlayer);
  t.gkPlayerPrefab = Prefab<SoccerPlayer>(Prefabs::Goalkeeper);
  t.builderSettings = FootballerSettings();
  t.fieldMask = LayerMask{Layers::kPitch};
  // Copied once for each build of the scene. The panel edits the stored setting and not this copy,
  // so a new number takes effect with "Spawn again", which loads the scene anew.
  t.numPlayersToSpawn = MovementTestSpawns();

  Node& overlay = root.AddChild("debug_direction", {0, 0.05f, 0});
  auto* direction = overlay.Add<DebugDirection>();
  // The four arrows lie one centimetre apart in height, so that they don't flicker through each
  // other when they point the same way.
  direction->dirSprite = Arrow(overlay, "dir", Kit::kWhite, 0);
  direction->desiredDirSprite = Arrow(overlay, "desired_dir", Kit::kLime, 0.01f);
  direction->timedDirSprite = Arrow(overlay, "timed_dir", Kit::kCyan, 0.02f);
  direction->sipkySprite = Arrow(overlay, "sipky", Kit::kGold, 0.03f);
  t.debugDir = direction;
  auto* range = overlay.Add<PlayerPassDebug>();
  range->rangeIndicator = overlay.AddChild("range");
  // A disc of radius 0.5 x 2 = 1 m. It is assigned and shaped before TurnOff below, so the
  // indicator is in place when that call comes.
  Blob(*range->rangeIndicator, 0.5f, Kit::kMint.WithAlpha(0.5f))->node->SetLocalScale({2, 0.02f, 2});
  range->TurnOff();
  Node& marker = root.AddChild("target_marker");
  Blob(marker, 0.4f, Kit::kDanger)->node->SetLocalScale({1, 0.05f, 1});
  t.targetMarker = marker;
  // Two metres high and centred at y = 1, so the box stands on the ground.
  Node& box = root.AddChild("weight", {0, 1, -20});
  box.Add<BoxCollider>()->size = {4, 2, 4};
  auto* weight = box.Add<Weight>();

  const Kit::LayerParts labels = Kit::Layer(root, "debug_numbers", 8);
  t.debugNumber = FollowingLabel(labels, "debug_number", 40);
  t.debugNumber2 = FollowingLabel(labels, "debug_number2", 80);

  PanelSpec spec{.title = "Movement test"};
  spec.fields = {Number("numPlayersToSpawn", MovementTestSpawns()),
                 Number("selectedPlayerIndex", t.selectedPlayerIndex),
                 Reading("spawned", [&t] { return std::to_string(t.players.size()); }),
                 Reading("paused", [&t] { return OnOff(t.IsPaused()); }),
                 Reading("run to", [&t] { return Format("{0:0}, {1:0}", t.MoveTarget().x, t.MoveTarget().z); }),
                 Number("weight", weight->weight, 0.1f)};
  spec.operations = {{"Pause", [&t] { t.PauseClicked(); }},
                     {"Spawn again", [] { Scenes::Load("DevMovementTest"); }},
                     {"Pass range 10 m", [range] { range->UpdateRange(10); }},
                     {"Range off", [range] { range->TurnOff(); }},
                     {"Weight marker", [weight] { weight->DrawMarker(); }}};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*uiCamera, root);
}

// Returns a reference into settings kept per world instead of on a scene node, so that the panel
// can write to it and the next build of the scene can read it.
int& MovementTestSpawns() { return PerWorld<MovementTestSettings>().numPlayersToSpawn; }

}  // namespace Torvesk::Kestrova::Benches
