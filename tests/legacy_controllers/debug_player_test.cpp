#include "ai/v2/ai_test_ball.h"
#include "ai/v2/ai_test_player.h"
#include "core/constants/scenes.h"
#include "devtools/ai_test/ai_test.h"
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
  for (const Vector3 way : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3(-0.6f, 0, 0.8f)}) {
    const Vector3 from = body->Position();
    const float start = Time::Now();
    for (int frame = 0; frame < 30; ++frame) {
      // The debug controls hand on the camera's stick reversed.
      EXPECT_TRUE(body->InputMovePlayerTo(-way, false, true));
      Step();
    }
    const Vector3 moved = body->Position() - from;
    EXPECT_NEAR(Dot(moved, way), body->speed * (Time::Now() - start), 0.05f);
    EXPECT_NEAR(Distance(moved.Normalized(), way), 0, 0.01f);

    const Vector3 released = body->Position();
    Step();
    EXPECT_GT(Distance(body->Position(), released), 0.1f);
    const Vector3 stopped = body->Position();
    Step(5);
    EXPECT_EQ(body->Position(), stopped);
    EXPECT_FALSE(body->IsMoving());
  }
}

TEST_F(DebugPlayerTest, TheTestBallRidesAtHisSlot) {
  auto& player = *body->node->Get<AI::v2::AiTestPlayer>();
  player.GiveBall(BallController::Instance());
  EXPECT_EQ(BallController::Instance()->node->Parent(), body->ballSlot.Get());
}

}  // namespace
}  // namespace Torvesk::Kestrova
