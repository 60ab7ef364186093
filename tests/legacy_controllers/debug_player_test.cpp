/*
 * Steers the debug footballer of the AI test scene through the joystick's pointer handlers and
 * measures where he goes, then checks where the test ball hangs once he has it. The fixture waits
 * for the scene's teams before it looks him up, so the tests start with a body that exists.
 */
#include "ai/v2/ai_test_ball.h"
#include "ai/v2/ai_test_player.h"
#include "controls/joystick_event_handler.h"
#include "core/constants/scenes.h"
#include "devtools/ai_test/ai_test.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "legacy_controllers/v2/debug_player_controller.h"
#include "tests/support/match_test.h"

namespace Torvesk::Kestrova {
namespace {

using Player::v2::DebugPlayerController;

class DebugPlayerTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    OrderQuickMatch();
    LoadScene(Core::SceneMainTest);
    Await("the teams", [] { return Singleton<AI::v2::AiTest>::Instance()->IsReady(); });
    body = Scenes::Find<DebugPlayerController>();
    ASSERT_TRUE(body);
  }

  Ref<DebugPlayerController> body;
};

TEST_F(DebugPlayerTest, HeSlidesTheWayTheStickPointsAndStopsAFrameAfterItsRelease) {
  const Ref<JoystickEventHandler> stick = Scenes::Find<JoystickEventHandler>();
  ASSERT_TRUE(stick);
  const Camera& camera = *Camera::Main();
  // Screen directions, y up.
  for (const Vector2 push : {Vector2{1, 0}, Vector2{0, 1}, Vector2{-0.6f, -0.8f}}) {
    SCOPED_TRACE(fmt::format("stick to {}, {}", push.x, push.y));
    const Vector3 from = body->Position();
    stick->DoOnPointerDown(nullptr, {});
    // Each push has length 1, as (-0.6, -0.8) does, so the drag is one full movementRange long.
    stick->DoOnDrag(nullptr, push * stick->movementRange);
    const float start = Time::Now();
    Step(30);
    // He answers the AI as the interface's standing man does, so that a marker's tackle is judged on a standing reach.
    EXPECT_FALSE(static_cast<const Player::AbstractController&>(*body).IsMoving());
    const Vector3 moved = body->Position() - from;
    EXPECT_EQ(moved.y, 0);
    // Speed times the clock's own elapsed time, so the check does not depend on how long a frame
    // is.
    EXPECT_NEAR(moved.Length(), body->speed * (Time::Now() - start), 0.2f);
    // Both ends are projected because the camera's angle sets world and screen axes apart. A dot
    // product above 0.95 allows about 18 degrees between travel and push.
    const Vector3 onScreen = camera.WorldToScreenPoint(body->Position()) - camera.WorldToScreenPoint(from);
    EXPECT_GT(Dot(Vector2(onScreen.x, onScreen.y).Normalized(), push), 0.95f);

    stick->DoOnPointerUp(true);
    const Vector3 released = body->Position();
    Step();
    EXPECT_GT(Distance(body->Position(), released), 0.1f);
    const Vector3 stopped = body->Position();
    Step(5);
    EXPECT_EQ(body->Position(), stopped);
  }
}

TEST_F(DebugPlayerTest, TheTestBallRidesAtHisSlot) {
  auto& player = *body->node->Get<AI::v2::AiTestPlayer>();
  player.GiveBall(BallController::Instance());
  // Compares parents, so a ball merely lying near him would not pass.
  EXPECT_EQ(BallController::Instance()->node->Parent(), body->ballSlot.Get());
}

}  // namespace
}  // namespace Torvesk::Kestrova
