#include "ball/ball_controller.h"
#include "core/game_info.h"
#include "engine/data/format.h"
#include "engine/render/camera.h"
#include "scenes/ball/ball_prefabs.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/match/match_scene.h"
#include "tools/benches/ball_sampling.h"
#include "tools/benches/developer_scenes.h"
#include "tools/benches/field_panel.h"
#include "tools/benches/meters.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr int kTestMatchHome = 4, kTestMatchAway = 9, kTestMatchHalfMinutes = 5;

}  // namespace

void BuildBallSamplerScene(Node& root) {
  const Ref<Camera> camera = Prefabs::UiCamera(root);
  auto* sampler = root.AddChild<BallSampling>("ball_sampling");
  sampler->ball = Prefabs::MatchBall(root);
  BallSampling& s = *sampler;
  PanelSpec spec{.title = "Ball sampler"};
  spec.fields = {Number("angle", s.angle),
                 Number("shotPowerPerc", s.shotPowerPerc),
                 Number("angleDelta", s.angleDelta),
                 Number("shotPowerDelta", s.shotPowerDelta),
                 Switch("canAutoPlay", s.canAutoPlay),
                 Reading("autoPlay", [&s] { return std::string(s.AutoPlay() ? "on" : "off"); }),
                 Reading("flights", [&s] { return std::to_string(s.flights); })};
  spec.operations = {{"Space", [&s] { s.PressSpace(); }}};
  spec.plots = {{"sampled x", &s.lastFlight.sampledX, Kit::kCyan},
                {"sampled y", &s.lastFlight.sampledY, Kit::kLime},
                {"fixed x", &s.lastFlight.fixedX, Kit::kGold},
                {"fixed y", &s.lastFlight.fixedY, Kit::kDanger}};
  spec.lines = {{"fixed keys", [&s] {
                   return std::vector<std::string>{
                       Format("x: {0} of {1}", s.lastFlight.fixedX.Keys().size(), s.lastFlight.sampledX.Keys().size()),
                       Format("y: {0} of {1}", s.lastFlight.fixedY.Keys().size(), s.lastFlight.sampledY.Keys().size())};
                 }}};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*camera, root);
}

void BuildTestMatchScene(Node& root) {
  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  order.SetQuickMatchGame(TeamType::Club);
  order.SetHomeTeamId(kTestMatchHome, true, KitType::Home, 0);
  order.SetAwayTeamId(kTestMatchAway, false, KitType::Home, 0);
  order.SetGameParams(0, 0, kTestMatchHalfMinutes, SpecialMode::None);
  BuildMatchScene(root);
  AddMeters(root);
  const Kit::LayerParts layer = Kit::Layer(root, "way_back", 40);
  LauncherButton(layer, At::Top(0, 280, 300, 80));
  if (Node* uiCamera = root.FindDescendant("ui_camera")) Prefabs::DrawCanvasesWith(*uiCamera->Get<Camera>(), root);
}

}  // namespace Torvesk::Kestrova::Benches
