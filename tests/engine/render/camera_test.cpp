#include "engine/render/camera.h"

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
    EXPECT_LT(Distance(screen.XY(), (clip.XY() + Vector2::kOne) / 2 * Screen::Size()), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(screen.XY());
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
  }
}

TEST_F(CameraTest, TheScreenStartsAtTheBottomLeftAndDepthIsSigned) {
  Camera* camera = Node::Create("camera").Add<Camera>();
  camera->fieldOfView = 90;
  EXPECT_EQ(camera->WorldToViewportPoint({Screen::Aspect(), -1, 1}), Vector3(1, 0, 1));
  EXPECT_EQ(camera->WorldToViewportPoint({0, 0, -4}).z, -4);
  EXPECT_TRUE(camera->WorldToViewportPoint({1, 1, 0}).IsFinite());
}

}  // namespace
}  // namespace Engine
