/*
 * Builds four developer scenes under a given root: the ball sampler, the kit snapshot, the shot
 * test and a test match. The first three follow one pattern: create the component, hand it what it
 * needs, then describe a panel whose fields and lambdas refer to it directly, so the component
 * must last as long as its panel. The test match instead fills in the global order, builds the
 * match scene and adds tools to it. Canvases get their camera last, after the panels and layers
 * exist.
 */
#include "ai/v2/ai_test_player.h"
#include "ball/ball_controller.h"
#include "ball/ball_movement.h"
#include "core/game_info.h"
#include "core/layers.h"
#include "engine/data/format.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "match/cameras/camera_follow_target.h"
#include "match/game.h"
#include "players/team.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/match/match_scene.h"
#include "scenes/players/name_render_prefab.h"
#include "scenes/players/player_prefabs.h"
#include "tools/benches/animator_panel.h"
#include "tools/benches/ball_sampling.h"
#include "tools/benches/developer_scenes.h"
#include "tools/benches/field_panel.h"
#include "tools/benches/input_tools.h"
#include "tools/benches/kit_snapshot.h"
#include "tools/benches/meters.h"
#include "tools/benches/shot_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

/// Gives the bench's players their per-frame step, which a match's team AI would.
class PitchStage : public Component {
 public:
  /// Before the benches' own first frames.
  int ExecutionOrder() const override { return -1; }
  void OnFirstFrame() override {
    // Numbers start at 1 where the indices start at 0: the shooter gets 1 and the runner 2. The
    // list must be filled before the first frame.
    for (std::size_t i = 0; i < players.size(); ++i) {
      players[i]->SetupDataPratcise(team.Get(), static_cast<int>(i) + 1);
      players[i]->Setup();
    }
  }
  void Update() override {
    for (SoccerPlayer* player : players) {
      // The qualified name runs SoccerPlayer's own Tick and passes by an override in a derived
      // class.
      if (player) player->SoccerPlayer::Tick(Time::Delta());
    }
  }

  std::vector<Ref<SoccerPlayer>> players;
  Ref<Team> team;
  /// What the shot test measures, kept for the panel.
  ShotDataSO shots;
};

// The runner starts 2 less in x and 4 more in z than the shooter.
constexpr Vector3 kShooterSpot{-40, 0, 0}, kRunnerSpot{-42, 0, 4};

constexpr int kTestMatchHome = 4, kTestMatchAway = 9, kTestMatchHalfMinutes = 5;

}  // namespace

void BuildBallSamplerScene(Node& root) {
  const Ref<Camera> camera = Prefabs::UiCamera(root);
  auto* sampler = root.AddChild<BallSampling>("ball_sampling");
  // Needed before the first frame, which reads the ball's place as the base of the flights.
  sampler->ball = Prefabs::MatchBall(root);
  BallSampling& s = *sampler;
  // The charts below read lastFlight and not the sampler's other four curves, which a kick
  // empties, so a finished flight stays visible while the next is recorded.
  PanelSpec spec{.title = "Ball sampler"};
  spec.fields = {Number("angle", s.angle),
                 Number("shotPowerPerc", s.shotPowerPerc),
                 Number("angleDelta", s.angleDelta),
                 Number("shotPowerDelta", s.shotPowerDelta),
                 Switch("canAutoPlay", s.canAutoPlay),
                 Reading("autoPlay", [&s] { return std::string(s.AutoPlay() ? "on" : "off"); }),
                 Reading("flights", [&s] { return std::to_string(s.flights); })};
  spec.operations = {{"Space", [&s] { s.PressSpace(); }}};
  // Heights are a few metres where distances are tens: each on its own scale.
  spec.charts = {
      {{{"sampled x", &s.lastFlight.sampledX, Kit::kCyan}, {"fixed x", &s.lastFlight.fixedX, Kit::kGold}}},
      {{{"sampled y", &s.lastFlight.sampledY, Kit::kLime}, {"fixed y", &s.lastFlight.fixedY, Kit::kDanger}}}};
  // A flight of 100 samples whose x keeps changing reads x: 5 of 100.
  spec.lines = {{"fixed keys", [&s] {
                   return std::vector<std::string>{
                       Format("x: {0} of {1}", s.lastFlight.fixedX.Keys().size(), s.lastFlight.sampledX.Keys().size()),
                       Format("y: {0} of {1}", s.lastFlight.fixedY.Keys().size(), s.lastFlight.sampledY.Keys().size())};
                 }}};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*camera, root);
}

void BuildKitSnapshotScene(Node& root) {
  const Ref<Camera> camera = Prefabs::UiCamera(root);
  auto* snapshot = root.AddChild<KitSnapshot>("kit_snapshot");
  snapshot->playerNameRender = PlayerNameRenderPrefab(root);
  snapshot->makeGoalieKitRenders = snapshot->makeShopKitRenders = snapshot->makeClubKitRenders = true;
  // Every club already has a preview: make them anew.
  snapshot->force = true;
  KitSnapshot& k = *snapshot;
  PanelSpec spec{.title = "Kit snapshot"};
  spec.fields = {Switch("makeGoalieKitRenders", k.makeGoalieKitRenders),
                 Switch("makeShopKitRenders", k.makeShopKitRenders),
                 Switch("makeClubKitRenders", k.makeClubKitRenders),
                 Switch("force", k.force),
                 Switch("testBreak", k._testBreak),
                 Reading("running", [&k] { return std::string(k.IsRunning() ? "yes" : "no"); }),
                 Reading("written", [&k] { return std::to_string(k.written.size()); }),
                 Reading("failed", [&k] { return std::to_string(k.failures.size()); })};
  spec.texts = {{"folder", &k.exportFolderPath}, {"idList", &k.idList}};
  spec.operations = {{"Make snapshot", [&k] { k.MakeSnapshot(); }}};
  spec.lines = {{"failed", [&k] { return k.failures; }}, {"written", [&k] { return k.written; }}};
  // Built before the picture, which hangs on the panel's parent.
  const Ref<FieldPanel> panel = BuildFieldPanel(root, std::move(spec));
  snapshot->snapshotImg = Kit::Picture(panel->node->Parent(), At::Left(80, 0, 560, 560).Named("snapshot"));
  Prefabs::DrawCanvasesWith(*camera, root);
}

void BuildShotTestScene(Node& root) {
  Layers::ApplyContacts();
  const Ref<Camera> camera = Prefabs::UiCamera(root);
  root.Add<Ground>();
  auto* stage = root.Add<PitchStage>();
  auto* test = root.AddChild<ShotTest>("shot_test");
  {
    test->ball = Prefabs::MatchBall(root);
    test->gameCamera = Prefabs::FollowCamera(root);
    Team& team = *root.AddChild<Team>("home");
    // Set before the first frame, in which the stage hands the team to the players.
    stage->team = team;
    team.Setup(1, TeamSide::Home, FieldSide::Left);
    // Each player goes into three lists in the same order: the team's, the shot test's through its
    // AI component, and the stage's, which ticks it.
    for (const Vector3 spot : {kShooterSpot, kRunnerSpot}) {
      SoccerPlayer& player = *Prefab<SoccerPlayer>(Prefabs::SecondGenerationFieldPlayer).Instantiate(team.node);
      player.node->SetPosition(spot);
      player.node->SetRotation(Quaternion::Euler(0, 90, 0));
      team.players.push_back(player);
      test->players.emplace_back(player.node->Get<AI::v2::AiTestPlayer>());
      stage->players.emplace_back(player);
    }
  }
  test->hriskoLayer = LayerMask{Layers::kPitch};
  Node& marker = root.AddChild("ball_target_marker");
  // The height scale of 0.05 flattens the blob to a twentieth.
  Blob(marker, 0.4f, Kit::kDanger)->node->SetLocalScale({1, 0.05f, 1});
  test->ballTargetMarker = marker;
  // The stage on the root owns the shot data, so the pointer and the references taken here hold
  // while the scene lasts.
  ShotDataSO& shots = stage->shots;
  test->shotData = &shots;
  ShotTest& t = *test;
  PanelSpec spec{.title = "Shot test"};
  spec.fields = {Reading("running", [&t] { return std::string(t.IsRunning() ? "yes" : "no"); }),
                 Reading("distance", [&t] { return Format("{0:0} m", t.SweepDistance()); }),
                 Reading("measured", [&shots] { return std::to_string(shots.shotData.size()); }),
                 Reading("skipped", [&t] { return std::to_string(t.Skipped().size()); })};
  spec.operations = {{"Sweep", [&t] { t.StartSweep(); }}, {"Reset ball", [&t] { t.ResetBall(); }}};
  spec.lines = {{"dist  time  maxY", [&shots] {
                   // A shot of 20 m in 1.5 s with a top of 2.25 m reads 20.0 m, 1.50 s, 2.25 m.
                   std::vector<std::string> rows;
                   for (const ShotDataSO::ShotData& shot : shots.shotData)
                     rows.push_back(Format("{0:0.0} m  {1:0.00} s  {2:0.00} m", shot.dist, shot.time, shot.maxY));
                   return rows;
                 }}};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*camera, root);
}

void BuildTestMatchScene(Node& root) {
  GameInfo& order = *GameInfo::Instance();
  // The reset goes first, since after the settings it could undo them.
  order.ResetGame();
  order.SetQuickMatchGame(TeamType::Club);
  order.SetHomeTeamId(kTestMatchHome, true, KitType::Home, 0);
  order.SetAwayTeamId(kTestMatchAway, false, KitType::Home, 0);
  order.SetGameParams(0, 0, kTestMatchHalfMinutes, SpecialMode::None);
  // Must come before BuildMatchScene, since the footballers are made there from the generation set
  // at that time.
  SecondGenerationMatch::Hold(root);
  BuildMatchScene(root);
  // The search includes inactive nodes, so the game is found even if it is not yet running.
  if (Game* game = root.GetInChildren<Game>(Inactive::Include)) game->playsOrderAnywhere = true;
  AddMeters(root);
  AddAnimatorPanel(root);
  const Kit::LayerParts layer = Kit::Layer(root, "way_back", 40);
  // Bottom centre lies between the stick and the buttons.
  LauncherButton(layer, At::Bottom(0, 24, 240, 80));
  // The component shares the layer with its button, so the captured pointer lasts as long as the
  // button does.
  auto* stagger = layer->node->Add<DebugPlayer>();
  Kit::SecondaryButton(layer, At::Bottom(-270, 24, 240, 80).Named("stagger"), Kit::Raw("Stagger"))
      .OnClick(layer.canvas, [stagger] { stagger->PlayerStagger(); });
  // The match scene's camera is found by name; without one, the canvases stay as they were built.
  // This comes after the layers above, so that they get the camera as well.
  if (Node* uiCamera = root.FindDescendant("ui_camera")) Prefabs::DrawCanvasesWith(*uiCamera->Get<Camera>(), root);
}

}  // namespace Torvesk::Kestrova::Benches
