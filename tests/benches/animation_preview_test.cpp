/*
 * Drives the animation benches as a user would, with button calls, mouse input and public fields,
 * and steps the world so that they take effect. The preview and its camera are tested on bare
 * nodes. The root motion bench needs a real player with his controller, so it has a fixture that
 * sets one down and hands back the running test component.
 */
#include "tools/benches/animation_preview.h"

#include "engine/input/input.h"
#include "players/actions/procedural_animation.h"
#include "players/controllers/player_controller.h"
#include "players/soccer_player.h"
#include "scenes/players/player_prefabs.h"
#include "tests/benches/bench_test.h"
#include "tools/benches/root_motion_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using PreviewTest = BenchTest;

TEST_F(PreviewTest, TheIndexCyclesTheSpeedStopsAtZeroAndLeftWinsATurn) {
  AnimPreviewScript& preview = Make<AnimPreviewScript>("preview");
  preview.player = Node::Create("character");
  Step();
  preview.PreviousAnim();
  // The index wraps both ways: going back from the start gives 10, and the next after 10 is 0.
  EXPECT_EQ(preview.AnimIndex(), 10);
  preview.NextAnim();
  EXPECT_EQ(preview.AnimIndex(), 0);

  // More presses than it takes to reach zero, so the scale would go negative if it were not held
  // there. One press up then brings it back to 1.
  for (int press = 0; press < 3; ++press) {
    preview.TimeDown();
    Step();
  }
  EXPECT_EQ(Time::Scale(), 0);
  preview.TimeUp();
  Step();
  EXPECT_EQ(Time::Scale(), 1);

  // Both buttons are held for half a second. Equal turns would cancel out, so 75 degrees, or 150 a
  // second, shows that one of them wins.
  preview.TurnCharacterLeftButtonDown();
  preview.TurnCharacterRightButtonDown();
  RunFor(0.5f);
  preview.TurnCharacterLeftButtonUp();
  preview.TurnCharacterRightButtonUp();
  EXPECT_NEAR(preview.player->EulerAngles().y, 75, 3);
}

TEST_F(PreviewTest, TheCameraOrbitsByTheRightButtonWithinItsLimitsAndZoomsWithinItsRange) {
  Node& character = Node::Create("character");
  AnimationCamera& camera = Make<AnimationCamera>("camera");
  camera.target = &character;
  Step();
  const Vector3 look{0, camera.yLookOffset, 0};
  EXPECT_NEAR(Distance(camera.node->Position(), look), camera.zoomAmount, 0.01f);

  // The button goes down at a fixed point and a frame passes before the mouse moves, so the drag
  // is measured from there. It is let go at the end, or the next drag would begin with the button
  // already held.
  const auto drag = [&](Vector2 to) {
    InputFeed::MouseMove({500, 300});
    InputFeed::Mouse(MouseButton::Right, true);
    Step();
    InputFeed::MouseMove(to);
    Step();
    InputFeed::Mouse(MouseButton::Right, false);
    Step();
  };
  // The yaw starts from 0 before both drags, so what one drag of 400 to either side adds can be
  // read off directly.
  camera.rotateAngleY = 0;
  const float pitch = camera.rotateAngleZ;
  drag({900, 300});
  EXPECT_EQ(camera.rotateAngleY, 41);
  camera.rotateAngleY = 0;
  drag({100, 500});
  EXPECT_EQ(camera.rotateAngleY, -41);
  EXPECT_EQ(camera.rotateAngleZ, pitch - 80) << "the pitch moves no more than 80 degrees";

  for (const float wheel : {-50.0f, 50.0f}) {
    InputFeed::Scroll({0, wheel});
    Step();
    camera.zoomScale = 2;
    Step();
    // A wheel of -50 runs into the far limit of 12 and one of 50 into the near limit of 1; the
    // scale of 2 makes these 24 and 2.
    EXPECT_NEAR(Distance(camera.node->Position(), look), (wheel < 0 ? 12 : 1) * 2.0f, 0.01f);
  }
}

class RootMotionTest : public GameTest {
 protected:
  ProceduralRootMotionTest& Test(std::string state) {
    SoccerPlayer& player = *Prefab<SoccerPlayer>(Prefabs::FieldPlayer).Instantiate();
    // Away from the origin and turned by 90 degrees, so that mixing up the world's axes with his
    // own would show.
    player.node->SetPositionAndRotation({10, 0, 4}, Quaternion::FromYaw(90));
    auto& test = *Node::Create("test").Add<ProceduralRootMotionTest>();
    test.player = player.node->GetInChildren<Player::v3::PlayerController>();
    test.testState = std::move(state);
    Step();
    return test;
  }
};

TEST_F(RootMotionTest, PlacesThePlayerByTheRecordInTheFrameHeFacedAtTheStart) {
  for (const std::string state : {"", "no such state", "stagger"}) {
    ProceduralRootMotionTest& idle = Test(state);
    idle.animationNormalizedTime = 0.5f;
    RunFor(0.2f);
    EXPECT_EQ(idle.Record(), nullptr) << state;
    // His controller keeps him at its own height.
    EXPECT_EQ(idle.player->node->Position().XZ(), idle.testPositionStart.XZ()) << state;
  }

  ProceduralRootMotionTest& test = Test("slide");
  // The record is read through its pointers from here on, so the test must stop if there is none.
  ASSERT_NE(test.Record(), nullptr);
  const Curve& forward = *test.Record()->zCurve;
  test.animationNormalizedTime = 0.6f;
  Step();
  // Facing +x, his forward is the world's +x and his right the world's -z.
  const Vector3 expected = test.testPositionStart + Vector3(forward.Evaluate(0.6f), 0, 0) +
                           Vector3(0, 0, -test.Record()->xCurve->Evaluate(0.6f));
  EXPECT_LT(Distance(test.player->node->Position().XZ(), expected.XZ()), 0.001f);
  // With the record's turn he faces its yaw and the offset, from the way he faced at the start.
  test.rotate = true;
  Step();
  // The 90 is the yaw he was set down with.
  EXPECT_LT(Distance(test.player->node->Forward(), Quaternion::FromYaw(test.animY + 90) * Vector3::kForward), 0.001f);
  test.rotate = false;
  test.player->node->SetRotation(Quaternion::FromYaw(90));

  test.player->node->SetRotation(Quaternion::FromYaw(0));
  test.updateVectors = true;
  Step();
  // The flag is a request for one refresh: the step that serves it clears it. The directions are
  // taken from how he faces now, while the starting point stays where he was set down.
  EXPECT_FALSE(test.updateVectors);
  EXPECT_EQ(test.testPositionStart.XZ(), Vector2(10, 4));
  EXPECT_LT(Distance(test.tForward, Vector3::kForward), 0.001f);
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
