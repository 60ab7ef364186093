#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace Engine {
class MeshRenderer;
}

namespace Torvesk::Kestrova::Benches {

inline constexpr std::string_view kLauncherScene = "DevLauncher";

/// A scene of the developer program: it is loaded by name, and listed by the launcher in the table's order.
struct DeveloperScene {
  std::string name;
  /// On the launcher's button.
  std::string label;
  std::function<void(Node& root)> build;
  /// A build index, for the game's own developer scenes.
  int index = -1;
};

std::span<const DeveloperScene> DeveloperScenes();

/// The game's own scenes, then the launcher and the developer scenes.
void InstallDeveloperTools();
/// Installs them and opens the launcher.
void StartDeveloperTools();

// The scenes of the table.
void BuildBallSamplerScene(Node& root);
void BuildTestMatchScene(Node& root);
void BuildKitSnapshotScene(Node& root);
void BuildShotTestScene(Node& root);
void BuildInputScene(Node& root);
void BuildTrajectoriesScene(Node& root);
void BuildLocomotionScene(Node& root);
void BuildRigidBallScene(Node& root);
void BuildMovementTestScene(Node& root);
void BuildErrorLogScene(Node& root);
void BuildAnimationPreviewScene(Node& root);
void BuildRootMotionTestScene(Node& root);
void BuildKitTestScene(Node& root);

/// A lit sphere on `node`, for the benches' markers and stand-ins.
MeshRenderer* Blob(Node& node, float radius, Color color);

/// Brings the stadium in under a bench, in daylight: a ground has neither grass nor light until it has a weather.
class Ground : public Component {
 public:
  void OnFirstFrame() override { StartRoutine(BringIn()); }

 private:
  Routine BringIn();
};

/// How many players the movement test spawns, kept while it is loaded again.
struct MovementTestSettings {
  int numPlayersToSpawn = 11;
};
int& MovementTestSpawns();

}  // namespace Torvesk::Kestrova::Benches
