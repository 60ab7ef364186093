/*
 * Builds the practice scene as a tree of nodes and writes every part the game needs into the
 * fields of one `PratciseGame`. Things that exist once are built on the spot, while the template
 * fields take functions that build a new copy under a given node. `BuildPracticeScene` makes the
 * game first, since both the pitch step and the screens step write into it. The pitch has to come
 * before the screens, because the tutorial hand takes the `uiCamera` that the pitch step stores.
 */
#include "scenes/practice/practice_scene.h"

#include "ball/ball_controller.h"
#include "challenge_levels/mini_game_level.h"
#include "controls/player_input_manager.h"
#include "core/economy/leveling.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_text.h"
#include "players/appearance/player_name_render.h"
#include "practice/hud/pratcise_feedback.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/challenges/achievement_banner.h"
#include "scenes/controls/controls_prefab.h"
#include "scenes/core/sounds.h"
#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/match/hud.h"
#include "scenes/match/pitch_props.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/indicator_prefabs.h"
#include "scenes/players/name_render_prefab.h"
#include "scenes/players/player_prefabs.h"
#include "scenes/practice/practice_screens.h"
#include "scenes/stadium/stadium_scenes.h"

namespace Torvesk::Kestrova {
namespace {

// Sets only the look that the fountain and the cannons share. Spread, amount, lifetime, speed and
// size are left to the caller. The colour stops keep a piece solid for the first 0.8 of its life
// and fade it out over the rest, so one that lives 1.5 s starts to fade at 1.2 s.
ParticleSystem* Confetti(Node& node) {
  ParticleSystem* paper = node.Add<ParticleSystem>();
  paper->shape = EmitterShape::Box;
  paper->startRotation = {0, 360};
  paper->spin = {-240, 240};
  paper->flutter = 1.5f;
  paper->palette = {Kit::kLime, Kit::kCyan, Kit::kGold, Kit::kWhite, Kit::kDanger};
  paper->colorOverLifetime.stops = {{0.8f, Kit::kWhite}, {1, Kit::kWhite.WithAlpha(0)}};
  return paper;
}

/// Shoots up from the grass.
Ref<ParticleSystem> CelebrationFountain(Node& parent) {
  ParticleSystem* fountain = Confetti(parent.AddChild("celebration"));
  fountain->node->SetEulerAngles({-90, 0, 0});
  fountain->worldSpace = true;
  fountain->spread = 16;
  // The burst comes on top of the steady rate: 40 pieces at once and about 60 * 0.7 = 42 more
  // while it runs, some 82 in all.
  fountain->burst = 40;
  fountain->rate = 60;
  fountain->duration = 0.7f;
  fountain->startLifetime = {1.2f, 1.8f};
  fountain->startSpeed = {14, 26};
  fountain->startSize = {0.3f, 0.55f};
  fountain->drag = 1;
  return fountain;
}

/// Fires inwards from a lower corner of the screen; `side` is -1 for the left.
ParticleSystem* ConfettiCannon(Kit::Widget screen, float side) {
  // The condition picks one of two place functions, and the zeros then give a box without size,
  // right in the corner.
  const Place corner = (side < 0 ? At::BottomLeft : At::BottomRight)(0, 0, 0, 0);
  ParticleSystem* cannon = Confetti(*Kit::Box(screen, corner, "cannon")->node);
  // For the left cannon `side` is -1, so it looks along {1, 1.5, 0}, to the right and up. The
  // right one gets {-1, 1.5, 0}.
  cannon->node->SetLocalRotation(Quaternion::LookRotation({-side, 1.5f, 0}));
  cannon->spread = 26;
  cannon->burst = 130;
  cannon->startLifetime = {2.2f, 3.4f};
  // The cannon hangs in a canvas, so its speeds and sizes are in the canvas's units. That is why
  // they are so much larger than the fountain's, which stands in the world.
  cannon->startSpeed = {700, 3000};
  cannon->startSize = {14, 26};
  cannon->drag = 1.8f;
  cannon->sortingOrder = Prefabs::kBetweenResultShadeAndPanel;
  return cannon;
}

/// A number that rises over what was hit. At this scale a game's usual size stands 6 m tall and a box's number about
/// as tall as a box; the dark copy behind each keeps it readable on the grass and where a whole stack falls at once.
/// The heading face without its capitals: a penalty in seconds reads "-5s", as seconds are written everywhere.
Ref<PratciseScoreText> ScoreText(Node& parent) {
  // A text of n points stands 6 * n / `kScoreTextSize` metres tall, so one at half the usual size
  // is 3 m.
  constexpr float kMetresPerPoint = 6.0f / MiniGameLevel::kScoreTextSize;
  constexpr Color kShade = Color::Hex(0x04140A, 0.8f);
  WorldText* text = parent.AddChild<WorldText>("score");
  TextStyle style = Kit::StyleOf(Kit::Face::Heading, 40);
  style.align = Align::Center;
  style.upperCase = false;
  style.shadow = kShade;
  text->SetStyle(style);
  text->unitsPerPoint = kMetresPerPoint;
  text->sortingOrder = 2;
  return text->node->Add<PratciseScoreText>();
}

void AddPitch(Node& root, PratciseGame& game) {
  game.pratciseCamera = Prefabs::FollowCamera(root);
  game.uiCamera = Prefabs::UiCamera(root);
  game.ball = Prefabs::MatchBall(root);
  game.shootingArrow = Prefabs::AimArrow(root);
  game.tackleLine = Prefabs::GroundLine(root);
  // `front()` below needs this one entry. The gear is built with the scene but stays switched off.
  game.pratciseFluff = {TrainingGearPrefab(root)};
  game.pratciseFluff.front()->SetActive(false);

  game.playerTemplate = Prefabs::FieldPlayer;
  game.goalieTemplate = Prefabs::Goalkeeper;
  game.sipkyTemplate = Prefabs::DirectionArrow;
  game.celebrationParticlesTemplate = CelebrationFountain;
  game.pratciseScoreTextTemplate = ScoreText;
  game.settings = FootballerSettings();
  // Both fields point at one and the same object, so what is changed through either shows in the
  // other.
  game.playerNameRender = game.playerNameRenderOld = PlayerNameRenderPrefab(root);
}

// The block shows and hides the banner. The text is for a caller that sets the words later.
struct BannerParts {
  PratciseBlock* block;
  UiText* text;
};

BannerParts Banner(Node& parent, const char* name, const Kit::Words& words, const char* icon, Color color) {
  Canvas* canvas = Kit::Layer(parent, name, MatchOrder::kBanner).canvas;
  PratciseBlock* block = canvas->node->Add<PratciseBlock>();
  block->canvas = canvas;
  block->canvasGroup = canvas->node->Add<CanvasGroup>();
  // Comes after the canvas and its group are handed over, so that the block has them when it is
  // told to hide.
  block->CanvasActive(false);

  UiRect* banner = Kit::Box(canvas, At::Center(0, 230, 900, 150), "banner");
  Kit::EaseIn(banner);
  UiImage* plate = Kit::Slab(banner, At::Fill(), Kit::kBar);
  Kit::Icon(Kit::Slab(plate, At::LeftStrip(0, 170), color), At::Center(110, 110), icon, Kit::kNight);
  // The words start 200 from the left, 30 clear of the icon's strip of 170.
  return {block, Kit::Title(plate, At::Fill(200, 10, 40, 10), words, {.size = 88, .color = color})};
}

PratciseTapToContinue* Prompt(Node& parent) {
  Canvas* canvas = Kit::Layer(parent, "tap_prompt", MatchOrder::kPrompts).canvas;
  auto* prompt = canvas->node->Add<PratciseTapToContinue>();
  prompt->canvas = canvas;
  // Narrow enough that on a squarish screen it stays between the stick and the pass button's word.
  prompt->panelTr = Kit::Slab(canvas, At::Bottom(0, 0, 460, 92).Pivot(Align::Center), Kit::kBar)->rect;
  // Starts without words. Like the slab it has its pivot in the middle, so scaling either keeps it
  // centred.
  prompt->tapText =
      Kit::Heading(prompt->panelTr, At::Fill(60, 8, 60, 8).Pivot(Align::Center), {}, {.size = 48, .color = Kit::kLime});
  prompt->CanvasActive(false);
  return prompt;
}

void AddScreens(Node& ui, PratciseGame& game) {
  game.playerSelector = Prefabs::SelectionMarker(ui, false);
  game.enemyPlayerSelector = Prefabs::SelectionMarker(ui, true);
  game.playerNameDisplayDC = Prefabs::LevelName(ui);
  game.powerBooster = Prefabs::PowerBar(ui);
  game.controlsTemplate = Prefabs::Controls;
  game.horneUI = Prefabs::LevelTopBar(ui);

  // Success is built without words, so its text is kept for the game to fill. Failure has fixed
  // words, and only its block is kept.
  const BannerParts success = Banner(ui, "success", {}, "check", Kit::kLime);
  game.successBlock = success.block;
  game.successText = success.text;
  game.failBlock = Banner(ui, "failure", "pratcise_failed", "close", Kit::kDanger).block;
  game.tapToContinue = Prompt(ui);
  game.bubble = HintBubble(ui);
  // Narrow enough to keep clear of the controls beside the button or place it points at on a squarish screen.
  game.bubble->maxTextWidth = 800;
  // One above the first bubble's order, read from its canvas, so this one stays in front if that
  // order changes.
  game.hintBubble = HintBubble(ui, Align::TopLeft, game.bubble->mainCanvas->sortingOrder + 1);
  game.hintBubble->node->name = "hint_bubble";
  game.tutorialHand = TutorialHandLayer(ui, game.uiCamera);

  game.resultUi = Prefabs::LevelResultWindow(ui, game);
  const Kit::LayerParts confetti = Kit::Layer(ui, "confetti");
  // Left first, then right.
  game.konfetti = {ConfettiCannon(confetti, -1), ConfettiCannon(confetti, 1)};
  Prefabs::AchievementBanner(ui);

  // Shown during the build, so the scene starts out behind the loading screen. The game keeps its
  // canvas as `bgCanvas`.
  LoadingAnim* loading = LoadingScreen(ui, MatchOrder::kLoading);
  loading->Show();
  game.bgCanvas = loading->loadingCanvas;
}

}  // namespace

void BuildPracticeScene(Node& root) {
  PratciseGame& game = *root.AddChild<PratciseGame>("practice");
  game.node->Add<Leveling>();
  AudioManagerPrefab(root);
  AddPitch(root, game);
  AddScreens(root.AddChild("screens"), game);
  // Comes last, when the camera is set and the screens' canvases hang under `root`.
  Prefabs::DrawCanvasesWith(*game.uiCamera, root);
}

}  // namespace Torvesk::Kestrova
