/*
 * Registers the developer scenes and builds the launcher that opens them. One table holds the
 * name, label and builder for both uses, so a new entry gets its registration and its button
 * together. Starting installs the game, registers the launcher and the table's scenes, then loads
 * the launcher by name; a click on a scene's button loads that scene by name as well. Ground works
 * apart from this and brings a stadium into the running scene.
 */
#include "tools/benches/developer_scenes.h"

#include "app/install.h"
#include "core/constants/scenes.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "match/stadium/stadium.h"
#include "match/stadium/weather.h"
#include "scenes/devtools/ai_test_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "tools/benches/field_panel.h"
#include "tools/benches/overlays.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using namespace Kit;

constexpr int kStadiumId = 1;

void BuildAiTest(Node& root) {
  BuildAiTestScene(root);
  AddAiOverlays(root);
  const LayerParts layer = Layer(root, "way_back", 40);
  LauncherButton(layer, At::TopRight(24, 24, 300, 88));
  // Comes after the overlays and the way back, so that their canvases get the camera too.
  if (Node* uiCamera = root.FindDescendant("ui_camera")) Prefabs::DrawCanvasesWith(*uiCamera->Get<Camera>(), root);
}

const std::vector<DeveloperScene>& Table() {
  // Built on the first call and kept to the program's end, so the span that DeveloperScenes hands
  // out stays valid.
  static const std::vector<DeveloperScene> table = {
      // The game's own scene under its build index, with the way back.
      {"AiTest", "AI test", BuildAiTest, Core::SceneMainTest},
      {"DevTestMatch", "Test match", BuildTestMatchScene},
      {"DevBallSampler", "Ball sampler", BuildBallSamplerScene},
      {"DevShotTest", "Shot test", BuildShotTestScene},
      {"DevKitSnapshot", "Kit snapshot", BuildKitSnapshotScene},
      {"DevInput", "Input", BuildInputScene},
      {"DevTrajectories", "Trajectories", BuildTrajectoriesScene},
      {"DevLocomotion", "Locomotion", BuildLocomotionScene},
      {"DevRigidBall", "Rigid-body ball", BuildRigidBallScene},
      {"DevMovementTest", "Movement test", BuildMovementTestScene},
      {"DevErrorLog", "Error log", BuildErrorLogScene},
      {"DevAnimationPreview", "Animation preview", BuildAnimationPreviewScene},
      {"DevRootMotionTest", "Root-motion test", BuildRootMotionTestScene},
      {"DevKitTest", "Kit test", BuildKitTestScene},
  };
  return table;
}

constexpr float kButtonWidth = 560, kButtonGap = 24;

void BuildLauncher(Node& root) {
  const Ref<Camera> camera = Prefabs::UiCamera(root);
  const LayerParts layer = Layer(root, "launcher");
  Background(layer);
  const HeaderParts header = Header(layer, Raw("Developer scenes"));
  // Here too, so that a script finds the way back wherever a monkey has left it.
  LauncherButton(header.bar, At::Right(24, 0, 300, 88));
  UiRect* list = Box(layer, At::Page().Named("launcher_list"));
  const std::span<const DeveloperScene> scenes = DeveloperScenes();
  const int count = static_cast<int>(scenes.size());
  for (int i = 0; i < count; ++i) {
    // A copy for the button, since the click comes after this loop has ended.
    const std::string name = scenes[i].name;
    const float column = static_cast<float>(i % 3), line = static_cast<float>(i / 3);
    SecondaryButton(list,
                    At::TopLeft(column * (kButtonWidth + kButtonGap), line * (kButtonHeight + kButtonGap), kButtonWidth,
                                kButtonHeight)
                        .Named("open_" + name),
                    Raw(scenes[i].label))
        .OnClick(layer.canvas, [name] { Scenes::Load(name); });
  }
  Prefabs::DrawCanvasesWith(*camera, root);
}

}  // namespace

std::span<const DeveloperScene> DeveloperScenes() { return Table(); }

Routine Ground::BringIn() {
  // The stadium is looked up once its scene is in, hence the wait. The lambda's reference to load
  // holds, since the coroutine keeps its locals while suspended.
  const auto load = Scenes::Load(Core::SceneStadionKingdom, LoadMode::Additive);
  co_await Until([&load] { return load->isDone; });
  Stadium* stadium = Stadium::Instance().Get();
  // Without a stadium or a weather component, the weather is left as it is.
  if (Weather* weather = stadium ? stadium->node->Get<Weather>() : nullptr)
    weather->SetWeather(WeatherType::SunnyDay, kStadiumId, false);
}

void InstallDeveloperTools() {
  // The game goes first, and the launcher is then registered under the main menu's index.
  InstallGame();
  Scenes::Register({-1, std::string(kLauncherScene), BuildLauncher});
  // What would go back to the game's menu, such as quitting the test match, comes back here: it is the program's home.
  Scenes::Register({Core::SceneMainMenu, "MainMenu", BuildLauncher});
  for (const DeveloperScene& scene : Table()) Scenes::Register({scene.index, scene.name, scene.build});
}

void StartDeveloperTools() {
  // The launcher must be registered before it can be loaded by name.
  InstallDeveloperTools();
  Scenes::Load(kLauncherScene);
}

}  // namespace Torvesk::Kestrova::Benches
