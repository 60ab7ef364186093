#include "core/core.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "match/cameras/camera_follow_target.h"
#include "match/cameras/virtual_camera_manager.h"
#include "scenes/match/camera_rig.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class FollowCamera : public GameTest {
 protected:
  void SetUp() override {
    Node& lens = Node::Create("camera");
    lens.Add<Engine::Camera>();
    follow = lens.Add<CameraFollowTarget>();
    follow->modes.resize(Core::CameraModeDefaultFOV + 1);
    followed = &Node::Create("followed");
    Step();
  }
  /// A following view above and behind its target, held in a box that ends short of the goals.
  CameraMode& Following(int index) {
    CameraMode& mode = follow->modes.at(index);
    mode = {.type = CameraFollowType::Moving, .distanceOffset = {0, 55, -85}, .useClamp = true, .useTilt = true};
    mode.clampMin = {-80, 0, -125};
    mode.clampMax = {80, 100, -58};
    return mode;
  }

  Ref<CameraFollowTarget> follow;
  Ref<Node> followed;
};

// It looks further towards the end of the pitch that it is on, more so the nearer it is to the end of its box, and
// never leaves the box.
TEST_F(FollowCamera, LeansTowardsTheEndItIsNearestAndKeepsToItsBox) {
  Following(Core::CameraModeDefault);
  follow->SwitchCameraMode(Core::CameraModeDefault);
  follow->target = followed;
  const struct {
    float cameraX;
    Vector3 target;
    Vector3 expected;
  } cases[] = {
      {10, {40, 0, 0}, {50, 55, -85}},    // half way to the end of the box: half the lean, 10
      {-10, {40, 0, 0}, {30, 55, -85}},   // on the other half it leans the other way
      {10, {-40, 0, 0}, {-30, 55, -85}},  // the lean follows the camera's half, not the target's
      {10, {90, 0, 0}, {80, 55, -85}},    // past the box's end: the full lean, then the box
      {10, {0, 0, 0}, {0, 55, -85}},      // at halfway no lean
      {10, {0, 0, 50}, {0, 55, -58}},     // the box holds it back from the far touch line
      {10, {0, 0, -60}, {0, 55, -125}},   // and from the stands behind it
  };
  for (const auto& [cameraX, target, expected] : cases) {
    SCOPED_TRACE(fmt::format("camera at x {}, target at ({}, {})", cameraX, target.x, target.z));
    follow->node->SetPosition({cameraX, 0, 0});
    followed->SetPosition(target);
    follow->ForceUpdate();
    EXPECT_NEAR(follow->Position().x, expected.x, 0.001f);
    EXPECT_NEAR(follow->Position().y, expected.y, 0.001f);
    EXPECT_NEAR(follow->Position().z, expected.z, 0.001f);
  }
}

// The usual view stands for whichever the player has chosen, and the other presets keep their numbers.
TEST_F(FollowCamera, TheUsualViewIsThePlayersChoice) {
  Following(Core::CameraModeDefault);
  Following(Core::CameraModeMatchPreviewOther).distanceOffset = {0, 30, -40};
  const auto announced = std::make_shared<std::vector<int>>();
  CameraFollowTarget::CameraChanged().Subscribe(
      [announced](const CameraMode&, int index) { announced->push_back(index); });
  follow->ForceChangeCamera();
  follow->SwitchCameraMode(Core::CameraModeDefault);
  follow->SwitchCameraMode(-1);
  follow->SwitchCameraMode(Core::CameraModeDefaultFOV + 1);
  EXPECT_EQ(follow->SelectedModeIndex(), Core::CameraModeMatchPreviewOther);
  EXPECT_EQ(*announced, (std::vector{Core::CameraModeMatchPreviewOther, Core::CameraModeMatchPreviewOther}));
  follow->ForceChangeCamera();
  EXPECT_EQ(follow->SelectedModeIndex(), Core::CameraModeDefault);
}

using MatchCameraLean = GameTest;

// Across its box the open-play camera leans from one goal to the other, and eases there.
TEST_F(MatchCameraLean, LeansTowardsTheGoalAtItsEndOfTheBox) {
  Node& root = Scenes::ActiveRoot();
  const Ref<CameraFollowTarget> lens = Prefabs::FollowCamera(root);
  const Ref<Node> ball = &Node::Create("ball");
  const Ref<VirtualCameraManager> cameras = Prefabs::VirtualCameras(root, *lens, *ball);
  const Ref<VirtualCamera> match = cameras->vCams[Core::VirtualCameraMatch].virtualCamera;
  match->node->SetActive(true);
  for (const auto& [x, lean] : {std::pair{-65.0f, -5.0f}, {0.0f, 0.0f}, {32.5f, 2.5f}, {120.0f, 5.0f}}) {
    ball->SetPosition({x, 0, 0});
    RunFor(4);
    EXPECT_NEAR(match->followOffset.x, lean, 0.01f) << "ball at " << x;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
