/*
 * Builds two developer scenes in code: one steps a dressed footballer through a list of clips, the
 * other puts a player under a root-motion test. Both lay a ground, place the character, aim an
 * orbiting camera at him and finish with a panel of editable fields. The preview plays a graph
 * made here from clips of the live footballer's graph, driven by the integer AnimIndex. Buttons
 * and panel fields act on the same component, so either can be used at any moment.
 */
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/graph_definition.h"
#include "engine/assets/assets.h"
#include "engine/data/format.h"
#include "engine/render/camera.h"
#include "players/actions/footballer_actions.h"
#include "players/actions/procedural_animation.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/controllers/player_controller.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/player_prefabs.h"
#include "tools/benches/animation_preview.h"
#include "tools/benches/developer_scenes.h"
#include "tools/benches/field_panel.h"
#include "tools/benches/root_motion_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using namespace Kit;

/// The clips of the live footballer that the preview steps through, by "AnimIndex".
constexpr std::array<std::string_view, AnimPreviewScript::kLastAnim + 1> kPreviewClips = {
    "stand", "jog",       "sprint",    "pass_stand_0", "shot_running_0", "tackle",
    "slide", "step_over", "aeroplane", "cheer",        "catch_high"};
// Changing to another clip blends over 0.2. A repeat begins at 98% of the clip and blends over
// 0.1, so that the end runs into the start without a jump.
constexpr float kPreviewBlend = 0.2f, kPreviewLoopBlend = 0.1f, kPreviewLoopAt = 0.98f;
/// The state of the live footballer whose record the root-motion test starts on; "tackle" has one too.
constexpr std::string_view kRootMotionState = "slide";
// World units: the footballer stands 3.7 tall.
constexpr Vector3 kCameraOffset{6, 3.5f, 6};
// Below his middle, so that the buttons along the bottom leave his feet in sight.
constexpr float kLookHeight = 1.3f;
// Relative to the node that carries the first-person camera, normally the head.
constexpr Vector3 kEyes{0, 0.12f, 0.3f};
constexpr float kButtonWidth = 250, kButtonGap = 14;

// Both scenes use this for their world view. The UI layer is masked out because the canvases are
// drawn by the separate UI camera and would otherwise appear here too.
Camera* WorldCamera(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  Camera* camera = node.Add<Camera>();
  camera->nearClip = 0.2f;
  camera->farClip = 1500;
  camera->fieldOfView = 40;
  camera->cullingMask = ~LayerMask{Layers::kUi}.bits;
  return camera;
}

/// Made here, so that the game's pack holds no graph of the developer's. A clip that ends plays again, so that each can
/// be watched for as long as wanted.
std::shared_ptr<const AnimatorGraph> PreviewGraph() {
  const std::shared_ptr<const AnimatorGraph> live = Assets::Load<AnimatorGraph>(kFootballerGraph);
  GraphDefinition graph;
  graph.ints = {"AnimIndex"};
  LayerDefinition& layer = graph.layers.emplace_back();
  layer.name = "base";
  // The position in kPreviewClips is the AnimIndex value: 3 selects state "anim3", which plays
  // "pass_stand_0". Reordering the list renumbers the preview.
  for (int index = 0; index < std::ssize(kPreviewClips); ++index) {
    const std::string state = "anim" + std::to_string(index), clip(kPreviewClips[index]);
    // The clip is copied into the new graph. If the live graph or the clip is not found, the state
    // is still added, so the later numbers do not shift.
    if (const AnimationClip* found = live ? live->FindClip(clip) : nullptr) graph.clips.push_back(*found);
    layer.states.push_back({.name = state, .clip = clip});
    // Starts from any state, so a clip can be left halfway as soon as AnimIndex changes.
    layer.transitions.push_back(
        {.from = {"*"}, .to = state, .when = {"AnimIndex == " + std::to_string(index)}, .duration = kPreviewBlend});
    // The state leads back to itself, which is what repeats the clip; it has no condition and
    // depends only on the exit time.
    layer.transitions.push_back(
        {.from = {state}, .to = state, .exitTime = kPreviewLoopAt, .duration = kPreviewLoopBlend, .self = true});
  }
  return AnimatorGraph::Create(std::move(graph));
}

}  // namespace

// The character comes first, since the animator, the cameras and the preview component all refer
// to him. The buttons and the panel come after the preview component that they call.
void BuildAnimationPreviewScene(Node& root) {
  const Ref<Camera> uiCamera = Prefabs::UiCamera(root);
  root.Add<Ground>();
  Node& character = root.AddChild("character");
  const FootballerBody body = BuildFootballerBody(character, BodyDetail::HighOnly);
  KitElementsSetup::DressForGood(character, *FootballerSettings(), KitWearer{.teamId = 4, .playerId = 7});
  auto* animator = character.Add<Animator>(PreviewGraph());
  // He turns on the spot; the clips' own travel would carry him out of the picture.
  animator->SetApplyRootMotion(false);

  Camera* outside = WorldCamera(root, "third_person_camera");
  // The main tag marks this as the camera that Camera::Main looks for; the first-person one is
  // left untagged.
  outside->node->tag = Camera::kMainTag;
  auto* orbit = outside->node->Add<AnimationCamera>();
  orbit->target = character;
  orbit->bsAnimator = animator;
  orbit->xDist = kCameraOffset.x;
  orbit->yDist = kCameraOffset.y;
  orbit->zDist = kCameraOffset.z;
  orbit->yLookOffset = kLookHeight;
  // Hung on the head, the camera follows the head's movement in the clip. A body without a node of
  // that name gets it on the character's own node.
  Camera* eyes = WorldCamera(body.root->FindDescendant("head") ? *body.root->FindDescendant("head") : character,
                             "first_person_camera");
  eyes->node->SetLocalPosition(kEyes);
  // Starts off so that the third-person view is the one seen until the button changes it.
  eyes->SetEnabled(false);

  auto* preview = root.AddChild<AnimPreviewScript>("anim_preview");
  preview->player = character;
  preview->thirdPersonCamera = outside;
  preview->firstPersonCamera = eyes;

  const LayerParts layer = Layer(root, "preview_buttons", 20);
  // Holds two rows of four buttons and is 4 * (250 + 14) = 1056 wide, with one spare gap at the
  // right.
  UiRect* bar = Box(layer, At::BottomLeft(24, 24, 4 * (kButtonWidth + kButtonGap), 2 * kButtonHeight + kButtonGap),
                    "preview_bar");
  int slot = 0;
  // Places buttons in the order of the calls, four to a row. The sixth call has slot 5, so it
  // lands in column 1 of row 1 at x = 264. Moving a call moves its button and those after it.
  const auto button = [&](std::string name, std::string label) {
    const float x = static_cast<float>(slot % 4) * (kButtonWidth + kButtonGap);
    const float y = static_cast<float>(slot / 4) * (kButtonHeight + kButtonGap);
    ++slot;
    return SecondaryButton(bar, At::TopLeft(x, y, kButtonWidth, kButtonHeight).Named(std::move(name)), Raw(label));
  };
  button("previous_anim", "Previous").OnClick(preview, &AnimPreviewScript::PreviousAnim);
  button("next_anim", "Next").OnClick(preview, &AnimPreviewScript::NextAnim);
  button("time_down", "Slower").OnClick(preview, &AnimPreviewScript::TimeDown);
  button("time_up", "Faster").OnClick(preview, &AnimPreviewScript::TimeUp);
  button("first_person", "First person").OnClick(preview, &AnimPreviewScript::ChangeToFirstPersonCamera);
  button("third_person", "Third person").OnClick(preview, &AnimPreviewScript::ChangeToThirdPersonCamera);
  // Turning lasts as long as the button is held, so it needs both the press and the release; with
  // the press alone he would have no signal to stop.
  const ButtonParts left = button("turn_left", "Turn left");
  left->pressed.Subscribe(preview, &AnimPreviewScript::TurnCharacterLeftButtonDown);
  left->released.Subscribe(preview, &AnimPreviewScript::TurnCharacterLeftButtonUp);
  const ButtonParts right = button("turn_right", "Turn right");
  right->pressed.Subscribe(preview, &AnimPreviewScript::TurnCharacterRightButtonDown);
  right->released.Subscribe(preview, &AnimPreviewScript::TurnCharacterRightButtonUp);

  // The panel's functions outlive this call. Capturing these references binds them to the
  // components themselves, whereas capturing the local pointers by reference would leave them
  // dangling. The components must live as long as the panel.
  AnimPreviewScript& p = *preview;
  AnimationCamera& c = *orbit;
  PanelSpec spec{.title = "Animation preview"};
  // The first two fields go through the component's own steps, just as the buttons do, while the
  // Number fields are bound directly to the orbit camera's values with the given step.
  spec.fields = {
      {"AnimIndex", [&p] { return std::to_string(p.AnimIndex()); },
       [&p](int direction) { direction > 0 ? p.NextAnim() : p.PreviousAnim(); }},
      {"timeScale", [] { return Format("{0:0.#}", Time::Scale()); },
       [&p](int direction) { direction > 0 ? p.TimeUp() : p.TimeDown(); }},
      Number("rotateAngleY", c.rotateAngleY, 15),
      Number("rotateAngleZ", c.rotateAngleZ, 5),
      Number("zoomAmount", c.zoomAmount, 1),
      Number("zoomScale", c.zoomScale, 0.25f),
      Reading("last event", [&p] { return p.lastEvent.empty() ? std::string("none") : p.lastEvent; }),
      Reading("upper legs", [&c] { return std::string(c.leftUpperLeg && c.rightUpperLeg ? "found" : "none"); })};
  BuildFieldPanel(root, std::move(spec));
  // Comes last, when the button layer and the field panel have already been built.
  Prefabs::DrawCanvasesWith(*uiCamera, root);
}

void BuildRootMotionTestScene(Node& root) {
  const Ref<Camera> uiCamera = Prefabs::UiCamera(root);
  root.Add<Ground>();
  Team& team = *root.AddChild<Team>("home");
  team.Setup(1, TeamSide::Home, FieldSide::Left);
  SoccerPlayer& player = *Prefab<SoccerPlayer>(Prefabs::FieldPlayer).Instantiate(team.node);
  player.node->SetPositionAndRotation({0, 0, 0}, Quaternion::FromYaw(90));
  player.SetupKitElements(*FootballerSettings(), false, true, false, 0);
  // The player is also entered in the team's list by hand, besides being placed under its node.
  team.players.push_back(player);

  Camera* camera = WorldCamera(root, "main_camera");
  camera->node->tag = Camera::kMainTag;
  auto* orbit = camera->node->Add<AnimationCamera>();
  orbit->target = player.node;
  orbit->xDist = kCameraOffset.x;
  orbit->yDist = kCameraOffset.y;
  // Twice the preview's distance along z, 12 in place of 6, which leaves more room for a player
  // who travels.
  orbit->zDist = kCameraOffset.z * 2;
  orbit->yLookOffset = kLookHeight;

  auto* test = root.AddChild<ProceduralRootMotionTest>("root_motion_test");
  // Inactive nodes are searched too, so the controller is found even if its node is switched off
  // at this point.
  test->player = player.node->GetInChildren<Player::v3::PlayerController>(Inactive::Include);
  test->testState = kRootMotionState;
  // Captured by the panel's readings for the same reason as in the preview scene. The record may
  // be null, in which case its reading shows "none".
  ProceduralRootMotionTest& t = *test;
  PanelSpec spec{.title = "Root-motion test"};
  spec.fields = {Number("animationNormalizedTime", t.animationNormalizedTime, 0.05f),
                 Switch("rotate", t.rotate),
                 Switch("updateVectors", t.updateVectors),
                 Reading("animY", [&t] { return Format("{0:0.#}", t.animY); }),
                 Number("xScale", t.xScale, 0.25f),
                 Number("zScale", t.zScale, 0.25f),
                 Number("angle", t.angle, 15),
                 Reading("record", [&t] { return std::string(t.Record() ? t.Record()->StateName() : "none"); })};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*uiCamera, root);
}

}  // namespace Torvesk::Kestrova::Benches
