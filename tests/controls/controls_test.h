#pragma once

#include <gtest/gtest.h>

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "players/team.h"
#include "tools/bot/bot.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {

/// A real match, kicked off and then staged: the user's man has the ball in midfield, with a team mate ahead and to his
/// left, and the computer's players stand far off and never tackle.
class ControlsTest : public testing::Test {
 protected:
  void Stage(ControlScheme scheme, SpecialMode special = SpecialMode::None);
  void TearDown() override { EXPECT_EQ(driver->TakeErrors(), std::vector<std::string>()); }

  /// Gives the ball to an opponent who stands at that offset from the user's man.
  SoccerPlayer& LoseBall(Vector3 offset);
  bool ReceivesBall(const SoccerPlayer& player) {
    return driver->RunUntil([&] { return player.HasBall(); }, 5);
  }
  /// The velocity at which the ball leaves; zero when it stays with him.
  Vector3 AwaitKick();
  static Vector2 OnScreen(Vector3 point);
  static Vector2 Middle(const UiComponent* control) { return control->rect->ScreenRect().Center(); }
  Vector2 StickCentre() const { return controls->Joystick()->base->ScreenRect().Center(); }

  std::optional<Driver> driver;
  Ref<PlayerInputManager> controls;
  Ref<BallController> ball;
  Ref<SoccerPlayer> me, mate;
};

}  // namespace Torvesk::Kestrova
