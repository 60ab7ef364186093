/*
 * Checks which virtual camera the brain shows on the real camera, and how it blends, cuts,
 * follows, aims and plays a timeline. Each test creates virtual cameras at different x positions
 * and reads the real camera's x after some time, so a single number tells which view is shown or
 * how far a blend has gone.
 */
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/timeline_player.h"
#include "engine/render/camera.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

class CamerasTest : public WorldTest {
 protected:
  // The field of view gets the same number as x, so one expected value serves for both.
  static VirtualCamera* At(float x) {
    VirtualCamera* view = Node::Create("view").Add<VirtualCamera>();
    view->node->SetPosition({x, 0, 0});
    view->fieldOfView = x;
    return view;
  }
  // The Step lets the brain take up what the test has just changed before the given time runs.
  float ShownAfter(float seconds) {
    Step();
    RunFor(seconds);
    return camera->Position().x;
  }

  // The brain is added to this camera's node, so the camera must stay declared first.
  Camera* camera = Node::Create("camera").Add<Camera>();
  CameraBrain* brain = camera->node->Add<CameraBrain>();
};

TEST_F(CamerasTest, LastActivatedWinsAndWithNoneTheViewHolds) {
  VirtualCamera *first = At(10), *second = At(20);
  EXPECT_EQ(ShownAfter(0), 20);
  second->node->SetActive(false);
  EXPECT_EQ(ShownAfter(0), 10);
  first->node->SetActive(false);
  // With no virtual camera active, the real one stays where the last left it.
  EXPECT_EQ(ShownAfter(1), 10);
  EXPECT_EQ(camera->fieldOfView, 10);
}

TEST_F(CamerasTest, InterruptedBlendGoesOnFromWhereItWas) {
  At(10);
  // Shows the first view before the second exists, so that there is something to blend from.
  Step();
  At(30)->blendInTime = 1;
  // About halfway from 10 to 30. The next blend must then start from 20, not from either end.
  EXPECT_NEAR(ShownAfter(0.48f), 20, 1);
  EXPECT_NEAR(camera->fieldOfView, 20, 1);
  At(90)->blendInTime = 1;
  EXPECT_NEAR(ShownAfter(0), 20, 1);
  EXPECT_EQ(ShownAfter(1), 90);

  VirtualCamera* reverse = At(50);
  reverse->blendInTime = 1;
  reverse->node->SetEulerAngles({0, 180, 0});
  // This view faces the opposite way, and the brain cuts to it at once despite its blend time of
  // one second.
  EXPECT_EQ(ShownAfter(0), 50);
}

TEST_F(CamerasTest, DisabledBrainLetsGoAndComesBackWithACut) {
  At(10);
  Step();
  brain->SetEnabled(false);
  At(30)->blendInTime = 1;
  EXPECT_EQ(ShownAfter(0.2f), 10);
  brain->SetEnabled(true);
  // The blend time of the new view is ignored when the brain comes back.
  EXPECT_EQ(ShownAfter(0), 30);
}

TEST_F(CamerasTest, FollowingAndAimingAreSeparate) {
  Node& target = Node::Create("target");
  target.SetPosition({5, 0, 0});
  VirtualCamera* view = At(40);
  view->followTarget = view->lookAtTarget = target;
  // Targets alone change nothing; follows and aims turn their use on.
  EXPECT_EQ(ShownAfter(0), 40);

  view->aims = true;
  Step();
  EXPECT_EQ(camera->Forward(), Vector3::kLeft);

  view->aims = false;
  view->follows = true;
  view->followOffset = {0, 0, -10};
  view->followDamping = 0.25f;
  view->confines = Bounds{{}, {8, 50, 50}};
  // Damping leaves the camera on its way from 40 to 5. It is still beyond the limit of 8, so the
  // bounds confine where the view is heading, not each position on the way.
  EXPECT_GT(ShownAfter(0.1f), 20);
  EXPECT_NEAR(ShownAfter(3), 5, 1e-2f);
  target.SetPosition({50, 0, 0});
  // The target is at 50, but the bounds end at x 8. The direction stays as the last aim left it,
  // since aims is off.
  EXPECT_NEAR(ShownAfter(3), 8, 1e-2f);
  EXPECT_EQ(camera->Forward(), Vector3::kLeft);
}

TEST_F(CamerasTest, TimelineShowsInactiveCamerasAndHoldsItsLastShot) {
  VirtualCamera *wide = At(10), *close = At(20);
  wide->node->SetActive(false);
  close->node->SetActive(false);
  At(30);
  TimelinePlayer* player = Node::Create("director").Add<TimelinePlayer>();
  // The first shot lasts until second 1 and the second until second 3. The reads fall shortly
  // before the first change, after it, and long after the end.
  player->Play({{{wide, 1}, {close, 2}}});
  EXPECT_EQ(ShownAfter(0.9f), 10);
  EXPECT_EQ(ShownAfter(0.2f), 20);
  EXPECT_EQ(ShownAfter(10), 20);
  player->Stop();
  // After Stop the brain goes back to the one active camera.
  EXPECT_EQ(ShownAfter(0), 30);
}

}  // namespace
}  // namespace Engine
