/*
 * Checks the camera's conversions between world, screen and viewport against each other and
 * against its matrices, then which bounds the render scene counts as visible. The visibility test
 * depends on a Step to bring the scene up to date with a camera that was switched off.
 */
#include "engine/render/camera.h"

#include "engine/render/render_scene.h"

#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithTheProjection) {
  Camera* camera = Node::Create("rig").AddChild<Camera>("camera", {3, 20, -30});
  camera->node->SetEulerAngles({30, 10, 0});
  camera->node->SetLocalScale(2);
  const Vector3 point{7, 1, 4};
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vector3 screen = camera->WorldToScreenPoint(point);
    const Vector3 clip = (camera->Projection() * camera->CameraToWorld().Inverse()).ProjectPoint(point);
    // Clip coordinates run from -1 to 1, so adding one and halving gives a share of the screen: a
    // clip x of 0 lands at half the width.
    EXPECT_LT(Distance(screen.XY(), (clip.XY() + Vector2::kOne) / 2 * Screen::Size()), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(screen.XY());
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
  }
}

TEST_F(CameraTest, TheScreenStartsAtTheBottomLeftAndDepthIsSigned) {
  Camera* camera = Node::Create("camera").Add<Camera>();
  camera->fieldOfView = 90;
  // At 90 degrees the view reaches tan 45 = 1 up and down at depth 1, and the aspect to each side,
  // so this point is the bottom right corner.
  EXPECT_EQ(camera->WorldToViewportPoint({Screen::Aspect(), -1, 1}), Vector3(1, 0, 1));
  EXPECT_EQ(camera->WorldToViewportPoint({0, 0, -4}).z, -4);
  // A point at depth 0 would divide by zero in a plain projection.
  EXPECT_TRUE(camera->WorldToViewportPoint({1, 1, 0}).IsFinite());
}

TEST_F(CameraTest, SightAsksEveryCameraThatDrawsAndSeesTheLayer) {
  Camera* front = Node::Create("front").Add<Camera>();
  Camera* back = Node::Create("back").Add<Camera>();
  back->node->SetEulerAngles({0, 180, 0});
  back->cullingMask = 1u << 3;
  const Bounds ahead{{0, 0, 10}, Vector3::kOne}, behind{{0, 0, -10}, Vector3::kOne};

  RenderScene& scene = RenderScene::Current();
  EXPECT_TRUE(scene.MaySee(ahead, 0));
  EXPECT_FALSE(scene.MaySee(behind, 0));
  EXPECT_TRUE(scene.MaySee(behind, 3));

  // A camera that draws nowhere shows nothing, and one switched off is forgotten by the next frame.
  back->drawsToScreen = false;
  front->SetEnabled(false);
  Step();
  EXPECT_FALSE(scene.MaySee(ahead, 0));
  EXPECT_FALSE(scene.MaySee(behind, 3));
}

}  // namespace
}  // namespace Engine
