/*
 * Plays the start of a career level and checks which taps become passes. Both tests tap a team
 * mate's place on the screen and judge by whether the passer lets go of the ball.
 */
#include "ball/ball_controller.h"
#include "engine/render/camera.h"
#include "players/team.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

/// The passing drill with swipes, just started.
class LevelTaps : public LevelTest {
 protected:
  void SetUp() override {
    constexpr int kPassingDrill = 52;
    OpenCareerLevel(kPassingDrill, true);
    StartPlay();
    passer = BallController::Instance()->Owner().As<SoccerPlayer>();
  }

  bool ATapPasses() {
    const SoccerPlayer* mate = passer->ParentTeam()->GetClosestPlayer(passer->Position(), passer);
    driver->Tap(Camera::Main()->WorldToScreenPoint(mate->Position()).XY());
    return driver->RunUntil([&] { return !passer->HasBall(); }, 1);
  }

  Ref<SoccerPlayer> passer;
};

TEST_F(LevelTaps, TheTapThatStartsTheLevelDoesNothingAndTheNextOneCounts) {
  driver->RunFor(1);
  // Had the starting tap counted as a pass, the ball would have left him during that second.
  ASSERT_TRUE(passer->HasBall());
  EXPECT_TRUE(ATapPasses());
}

TEST_F(LevelTaps, ATapWhileHeTurnsIsNotLost) {
  driver->HoldKey("Left", true);
  Await(
      "his turn", [&] { return !passer->Controller()->CanStartPass(); }, 1);
  // The tap comes while no pass can start, so it has to be kept until one can.
  EXPECT_TRUE(ATapPasses());
}

}  // namespace
}  // namespace Torvesk::Kestrova
