/*
 * Builds the node tree of a match under one root and hands the pieces to a single Game component.
 * BuildMatchScene makes the Game with its settings and stats, then adds cameras, pitch and screens
 * in that order, because later steps read what earlier ones stored in it. Some fields receive
 * finished objects, while the template fields receive functions that build an object when called.
 * The prompts and the confetti start with their canvases off, whereas the loading screen is shown
 * at once. A last pass over the tree ties its canvases to the UI camera.
 */
#include "scenes/match/match_scene.h"

#include "ball/ball_controller.h"
#include "ball/physics_ball_movement.h"
#include "ball/shadows.h"
#include "controls/player_input_manager.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "engine/render/particle_system.h"
#include "match/game_settings.h"
#include "match/hud/game_result_window.h"
#include "match/hud/goal_scorer_copa.h"
#include "match/hud/horne_ui.h"
#include "match/replay/replay_manager.h"
#include "match/stats/game_stats.h"
#include "players/appearance/player_name_render.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/indicators/player_name_display.h"
#include "players/indicators/player_selector.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/challenges/achievement_banner.h"
#include "scenes/controls/controls_prefab.h"
#include "scenes/core/sounds.h"
#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/match/hud.h"
#include "scenes/match/pitch_props.h"
#include "scenes/match/tactics.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/indicator_prefabs.h"
#include "scenes/players/name_render_prefab.h"
#include "scenes/players/player_prefabs.h"

namespace Torvesk::Kestrova {
namespace {

/// The earlier dressers print the keepers' shirts apart and paint the bodies with the teams' own materials.
void DressForEarlierGenerations(Node& root, Game& game) {
  game.keeperGeneration = Prefabs::MatchGeneration();
  game.playerNameRenderOld = PlayerNameRenderPrefab(root);
  const auto wardrobe = FootballerSettings();
  for (Team* team : {game.teamA.Get(), game.teamB.Get()}) {
    // Each material is a copy of its own, two to a team, so that painting one kit leaves the other
    // three alone. For skin the team gets only the shader, which both teams share.
    team->playerMaterial = wardrobe->kitMaterial->Copy();
    team->goalieMaterial = wardrobe->kitMaterial->Copy();
    team->skinMaterialShader = wardrobe->skinMaterial->shader;
  }
}

/// The bouncy-ball match's ball keeps most of each bounce, and bounces on where another would settle into a roll.
void MakeBouncy(BallController& ball) {
  constexpr float kRestitution = 0.9f;
  constexpr float kSettlingSpeed = 0.5f;  // metres a second upwards
  // The ball's node must already carry the v2 movement, as the result of Get is used unchecked.
  auto* flight = ball.node->Get<Ball::v2::PhysicsBallMovement>();
  flight->restitutionKoef = kRestitution;
  flight->bounceThresholdY = kSettlingSpeed;
}

void AddPitch(Node& root, Game& game) {
  game.regionFactory = Prefabs::MatchGrid(root);
  game.teamA = Prefabs::MatchTeam(root, true);
  game.teamB = Prefabs::MatchTeam(root, false);
  // Both teams point back to the one game. Only the second is given its sides here; the first
  // keeps those it came with from MatchTeam.
  game.teamA->game = game.teamB->game = game;
  game.teamB->teamSide = TeamSide::Away;
  game.teamB->fieldSide = FieldSide::Right;
  game.baseAnimSpeed = Prefabs::kMatchTempo;
  // These are functions, not objects: no player or keeper is built until the game calls them.
  game.playerTemplate = Prefabs::MatchPlayer;
  game.brankarTemplate = Prefabs::MatchKeeper;
  game.dummyBrankarTemplate = Prefabs::DummyGoalkeeper;
  game.brankarShadowTemplate = Prefabs::KeeperShadow;
  game.playerMeshSettings = FootballerSettings();
  game.playerNameRender = PlayerNameRenderPrefab(root);
  // Has to follow the teams, because it fills in their materials through game.teamA and
  // game.teamB. It also makes a second name renderer beside the one above.
  if (Prefabs::MatchGeneration() != PlayerGeneration::Third) DressForEarlierGenerations(root, game);

  const Ref<BallController> ball = Prefabs::MatchBall(root);
  // Without a GameInfo there is no mode to ask for, and the ball keeps its ordinary bounce.
  if (GameInfo::Instance() && GameInfo::Instance()->SpecialMode() == SpecialMode::BouncyBall) MakeBouncy(*ball);
  game.refereeController = Prefabs::Officials(root);
  game.trophyHolder = Prefabs::Pedestal(root);
  game.fieldOverlay = Prefabs::GrassScoreboard(root);
  game.penaltyArrow = Prefabs::AimArrow(root);
  game.tackleLine = Prefabs::GroundLine(root);
  game.sipkyTemplate = Prefabs::DirectionArrow;
}

void AddCameras(Node& root, Game& game) {
  // The target and the follow camera come first because VirtualCameras takes both by reference.
  game.camBallTarget = root.AddChild("camera_target");
  game.cameraFollow = Prefabs::FollowCamera(root);
  game.virtualCameraManager = Prefabs::VirtualCameras(root, *game.cameraFollow, *game.camBallTarget);
  game.uiCamera = Prefabs::UiCamera(root);
}

/// Just below the top bar: lower down, a squarish screen has no room between the controls in either corner, and the
/// goal's banner takes the bottom.
Canvas* Prompt(Node& parent, const char* key) {
  // The key serves twice, as the layer's name and as the words of the prompt.
  Canvas* canvas = Kit::Layer(parent, key, MatchOrder::kPrompts).canvas;
  TapPrompt(canvas, At::Top(0, 146, 900, 76), key);
  canvas->SetEnabled(false);
  return canvas;
}

void AddConfetti(Node& parent, Game& game) {
  game.finalKonfettiCanvas = Kit::Layer(parent, "confetti", MatchOrder::kPrompts).canvas;
  // The emitter is a flat box 2600 wide, 30 above the top edge, so the papers appear out of sight.
  // A rate of 90 with a lifetime of 3 keeps about 270 of them in the air.
  auto* confetti = Kit::Add<ParticleSystem>(game.finalKonfettiCanvas, At::Top(0, -30, 0, 0), "paper");
  confetti->shape = EmitterShape::Box;
  confetti->shapeScale = {2600, 20, 0};
  confetti->rate = 90;
  confetti->startLifetime = 3;
  confetti->startSize = {14, 24};
  confetti->spin = {-200, 200};
  confetti->flutter = 1.5f;
  confetti->palette = {Kit::kLime, Kit::kCyan, Kit::kGold, Kit::kWhite};
  confetti->sortingOrder = MatchOrder::kPrompts;
  game.finalKonfetti = {confetti};
  game.finalKonfettiCanvas->SetEnabled(false);
}

void AddHints(Node& parent, Game& game) {
  game.tutorialHand = TutorialHandLayer(parent, game.uiCamera);
  game.pratciseBubbleFocus = parent.AddChild("hint_focus", {-440, 440, 0});
  // The camera is captured by value, so the function can outlive this call. AddCameras must have
  // run by now, or the copy would be empty for good.
  game.pratciseBubbleTemplate = [uiCamera = game.uiCamera](Node& at) -> Ref<PratciseBubble> {
    PratciseBubble* bubble = HintBubble(at);
    // Bubbles are made during play, long after the pass at the end of BuildMatchScene, so each one
    // has its canvases tied to the UI camera here.
    Prefabs::DrawCanvasesWith(*uiCamera, *bubble->node);
    return bubble;
  };
}

void AddLoadingScreen(Node& parent, Game& game) {
  LoadingAnim* loading = LoadingScreen(parent, MatchOrder::kLoading);
  // Shown while the scene is still being built, so that the half-made pitch is covered from the
  // start.
  loading->Show();
  game.bgCanvas = loading->loadingCanvas;
  game.bgEffect =
      Kit::Surface(game.bgCanvas, At::BottomStrip(0, 360),
                   Kit::GradientSprite(Kit::kWhite, Kit::kWhite.WithAlpha(0), Align::Top), Kit::kWhite.WithAlpha(0.1f));
}

void AddScreens(Node& ui, Game& game, GameStats& stats) {
  Node& markers = ui.AddChild("markers");
  game.playerSelector = Prefabs::SelectionMarker(markers, false);
  game.enemyPlayerSelector = Prefabs::SelectionMarker(markers, true);
  game.playerNames = Prefabs::MatchNames(markers);
  game.powerBooster = Prefabs::PowerBar(ui);
  game.ovladanieTemplate = Prefabs::Controls;
  game.horneUi = Prefabs::MatchTopBar(ui, game);
  game.replayManager = Prefabs::ReplayPanel(ui);
  game.tapToPlayUi = Prompt(ui, "game_tap_to_kick_off");
  game.tapToContinueUi = Prompt(ui, "tap_to_continue");
  game.goalScorerUi = Prefabs::GoalBanner(ui);
  game.uiGameResultWindow = Prefabs::ResultWindow(ui, game, stats);
  game.pauseMenu = Prefabs::PlainPauseWindow(ui, game);
  game.transitionScreen = Prefabs::Wipe(ui);
  game.achievementsPopup = Prefabs::AchievementBanner;
  AddConfetti(ui, game);
  AddHints(ui, game);
  AddLoadingScreen(ui, game);
}

}  // namespace

void BuildMatchScene(Node& root) {
  Game& game = *root.AddChild<Game>("game");
  game.gameSettings = game.node->Add<GameSettings>();
  GameStats& stats = *game.node->Add<GameStats>();
  game.node->Add<Leveling>();
  AudioManagerPrefab(root);

  // Cameras go first: the hints and the loading of canvases further down use game.uiCamera.
  AddCameras(root, game);
  AddPitch(root, game);
  AddScreens(root.AddChild("screens"), game, stats);
  // Must stay last, since it can reach only the canvases that already hang under the root.
  Prefabs::DrawCanvasesWith(*game.uiCamera, root);
}

}  // namespace Torvesk::Kestrova
