/*
 * Runs the on-screen stick without a match: the test is its own input manager, so every report
 * lands in a counter here, and presses, drags and releases are direct calls on the handler.
 */
#include "controls/i_player_input_manager.h"
#include "controls/joystick_event_handler.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

class Joystick : public GameTest, public IPlayerInputManager {
 protected:
  void SetUp() override {
    Node& root = Node::Create("stick");
    stick = root.Add<JoystickEventHandler>();
    stick->base = root.AddChild<UiRect>("base");
    stick->SetInputManager(this);
    Step();
  }

  void JoyStickEvent() override { ++reports; }
  void GamepadEvent() override {}
  Player::AbstractController* CurrentController() const override { return nullptr; }
  void ControllerUp() override {}

  Ref<JoystickEventHandler> stick;
  int reports = 0;
};

TEST_F(Joystick, ReportsAtItsOwnRateFromTheFirstFrame) {
  stick->DoOnPointerDown(nullptr, {});
  Step();
  EXPECT_EQ(reports, 1);
  RunFor(1);
  // The first frame's report plus about 30 in the following second.
  EXPECT_NEAR(reports, 31, 1);
}

TEST_F(Joystick, ADelayedReleaseLetsTheFingerComeBack) {
  stick->useDelayedPointerUp = true;
  stick->DoOnPointerDown(nullptr, {});
  stick->DoOnDrag(nullptr, {100, 0});
  stick->DoOnPointerUp(false);
  RunFor(0.2f);
  stick->DoOnPointerDown(nullptr, {50, 50});
  RunFor(0.5f);
  // The finger came back after 0.2 s, so the pending release was dropped and the old drag still
  // counts; the new press point does not replace it.
  EXPECT_EQ(stick->Deflection(), Vector2::kRight);

  stick->DoOnPointerUp(false);
  RunFor(0.35f);
  EXPECT_FALSE(stick->IsJoystickEvent());
}

}  // namespace
}  // namespace Torvesk::Kestrova
