// The stick of the dead-ball shooting games, in the real practice scene, pressed as a player presses it.

#include <gtest/gtest.h>

#include "ball/ball_controller.h"
#include "controls/joystick_event_handler.h"
#include "controls/player_input_manager.h"
#include "core/game_info.h"
#include "engine/scene/node.h"
#include "players/ball_owner.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kMiniGoals = 3, kBoxShoot = 6, kBowling = 9, kFreeKick = 16;

struct StickCase {
  int level;
  bool swipe;
  /// The stick is on the screen and answers.
  bool live;
};

class ShotStick : public LevelTest {};

// Before his kick the shooter stands by the ball, and the stick, where the game offers it, turns the aiming arrow:
// always in a free kick, and only with buttons in mini goals, bowling and box shoot. A key of the keyboard stands for
// the stick, as on a device with a pad; it answers only once the level is under way.
TEST_F(ShotStick, TurnsTheArrowWhereTheGameOffersItAndNeverWalksTheShooter) {
  constexpr StickCase kCases[] = {
      {kMiniGoals, false, true}, {kMiniGoals, true, false}, {kBowling, false, true},  {kBowling, true, false},
      {kBoxShoot, false, true},  {kBoxShoot, true, false},  {kFreeKick, false, true}, {kFreeKick, true, true},
  };
  for (const auto& [level, swipe, live] : kCases) {
    const std::string which = fmt::format("level {} with {}", level, swipe ? "swipes" : "buttons");
    Open(swipe, [level] { GameInfo::Instance()->SetLevelsDebugGame(level); });
    StartPlay();
    Await("the shot", [this] { return host->CanShoot() && host->ControlledPlayer(); });
    driver->RunFor(1);
    const Ref<BallOwner> shooter = host->ControlledPlayer();
    EXPECT_EQ(host->GameControls()->Joystick()->node->IsActive(), live) << which;

    const Vector3 stand = shooter->Position();
    const float aim = host->ShootingAngle().x;
    driver->HoldKey("D", true);
    driver->RunFor(1);
    driver->HoldKey("D", false);
    driver->RunFor(0.5f);

    if (live) {
      EXPECT_NE(host->ShootingAngle().x, aim) << which << ": the stick turned no arrow";
    } else {
      EXPECT_EQ(host->ShootingAngle().x, aim) << which << ": a hidden stick turned the arrow";
    }
    EXPECT_LT(Distance(shooter->Position(), stand), 0.05f) << which << ": the shooter walked";
    EXPECT_FALSE(host->ball->IsMoving()) << which;
    EXPECT_EQ(driver->TakeErrors(), std::vector<std::string>()) << which;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
