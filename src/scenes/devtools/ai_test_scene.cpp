/*
 * Assembles the scene under one root and wires it by hand: each helper or prefab builds nodes and
 * returns a reference, which the builder stores in the `AiTest` component or passes to the next
 * helper. The ball and the cameras come first, then the teams, templates and marking materials,
 * then the debug player. The replay bar and the debug stick are separate layers, and each is
 * handed to the UI camera once it is built.
 */
#include "scenes/devtools/ai_test_scene.h"

#include "ai/v2/ai_controller.h"
#include "ai/v2/ai_test_player.h"
#include "ai/v2/ai_test_team.h"
#include "devtools/ai_test/ai_test.h"
#include "devtools/ai_test/debug_stick_input.h"
#include "devtools/ai_test/replay_manager_ai_test.h"
#include "legacy_controllers/v2/debug_player_controller.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/controls/controls_prefab.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/name_render_prefab.h"
#include "scenes/players/player_prefabs.h"

namespace Torvesk::Kestrova {
namespace {

// Five buttons of 96 units stand 108 apart, so the last ends at 24 + 4 * 108 + 96 = 552 and the
// slider can start at 620 in the same strip. The component sits on the layer's own node, which is
// how the caller reaches the canvas from the returned reference.
Ref<ReplayManagerAiTest> ReplayBar(Node& parent) {
  const Kit::LayerParts layer = Kit::Layer(parent, "replay", 10);
  auto* replay = layer->node->Add<ReplayManagerAiTest>();
  const auto button = [&](int place, std::string_view icon, auto action) {
    Kit::IconButton(layer, At::TopLeft(24 + 108 * static_cast<float>(place), 24, 96, 96), icon).OnClick(replay, action);
  };
  button(0, "replay", &ReplayManagerAiTest::ToggleReplay);
  button(1, "play_arrow", &ReplayManagerAiTest::ToggleAutoPlay);
  button(2, "slow_motion_video", &ReplayManagerAiTest::ToggleSlowMo);
  // The step buttons need an argument, hence the lambdas. The raw pointer they capture is also the
  // owner of the subscription, so it lasts as long as they do.
  button(3, "skip_previous", [replay] { replay->ChangeFrameButton(false); });
  button(4, "skip_next", [replay] { replay->ChangeFrameButton(true); });
  replay->replayKeySlider = Kit::KnobSlider(layer, At::TopStrip(24, 96).Inset(620, 0, 64, 0));
  replay->replayKeySlider->changed.Subscribe(replay, &ReplayManagerAiTest::ChangeReplayFrame);
  return replay;
}

MaterialPtr Plain(Color color) { return Material::Create(Shader::Lit(), color); }

/// Out of the teams' way, by the near touch line.
constexpr Vector3 kDebugPlayerSpot{-20, 0, -55};

/// A player whom the developer slides about with the stick, with the test ball at his feet once he has it.
Ref<Player::v2::DebugPlayerController> AddDebugPlayer(Node& root) {
  const CreationScope scope;
  Node& player = root.AddChild("debug_player", kDebugPlayerSpot);
  const FootballerBody body = BuildFootballerBody(player, BodyDetail::HighOnly);
  auto* controller = player.Add<Player::v2::DebugPlayerController>();
  // The joint belongs to the body built above, so the body has to exist before the controller is
  // wired.
  controller->ballSlot = body.Joint("ballAnchorFeet");
  player.Add<AI::v2::AIController>();
  player.Add<AI::v2::AiTestPlayer>()->generation = PlayerGeneration::Second;
  return controller;
}

/// The scene plays without the match's controls, so the debug player has a stick of his own.
Node& DebugStick(Node& root, Player::v2::DebugPlayerController& player) {
  const Kit::LayerParts layer = Kit::Layer(root, "debug_stick", 5);
  Prefabs::Stick(layer);
  layer->node->Add<DebugStickInput>()->player = &player;
  // Comes after the stick is built, since the recursive call can reach just the children that are
  // there by then.
  layer->node->SetLayerRecursively(Layers::kUi);
  return *layer->node;
}

}  // namespace

void BuildAiTestScene(Node& root) {
  using namespace AI::v2;
  Prefabs::FitOutBall(*root.AddChild<AiTestBall>("ball"));

  AiTest& test = *root.AddChild<AiTest>("ai_test");
  test.AiOnly = true;
  test.cameraFollowTarget = Prefabs::FollowCamera(root);
  test.uiCamera = Prefabs::UiCamera(root);
  test.regionFactory = Prefabs::RegionGrid(root);
  Prefabs::AddRegionOverlay(*test.regionFactory);

  test.teams = {Prefabs::AiTeam(root, "team_a"), Prefabs::AiTeam(root, "team_b")};
  // One side is marked as the player's even though `AiOnly` is set.
  test.teams[0]->isPlayerControlled = true;
  for (const Team* team : test.teams) team->node->Get<AiTestTeam>()->useRegionsUI = true;
  // The two templates are handed over uncalled; no footballer of either team is made at this
  // point.
  test.playerTemplate = Prefabs::FieldPlayer;
  test.gkTemplate = Prefabs::Goalkeeper;
  test.meshSettings = FootballerSettings();
  test.playerNameRender = PlayerNameRenderPrefab(root);
  test.GreenPlayerMat = Plain(Kit::kMint);
  test.TeammateMarkingMat = Plain(Kit::kCyan);
  test.ControlledPlayerMat = Plain(Kit::kLime);
  test.RedPlayerMat = Plain(Kit::kDanger);
  test.EnemyTargettingPlayerMat = Plain(Kit::kGold);

  const Ref<Player::v2::DebugPlayerController> debugPlayer = AddDebugPlayer(root);
  // `AiOnly` chooses between two ways of steering: true, as set above, skips the match controls
  // and adds the debug stick below, while false does the reverse. The debug player is made in both
  // cases.
  if (!test.AiOnly) test.ovladanie = Prefabs::Controls(root);
  test.replayManager = ReplayBar(root);
  Prefabs::DrawCanvasesWith(*test.uiCamera, *test.replayManager->node);
  if (test.AiOnly) Prefabs::DrawCanvasesWith(*test.uiCamera, DebugStick(root, *debugPlayer));
}

}  // namespace Torvesk::Kestrova
