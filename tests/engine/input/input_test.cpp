/*
 * Feeds raw touch, key, pad and mouse events and checks what game code sees frame by frame. Events
 * are queued through InputFeed and become visible at the next Step. If a press and its release
 * arrive in the same frame, the release is put off to the next one, so both edges can be seen.
 */
#include "engine/input/input.h"

#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, ATapWithinOneFrameStillShowsEachPhase) {
  InputFeed::TouchDown(70, {10, 10});
  InputFeed::TouchDown(71, {50, 50});
  InputFeed::TouchMove(70, {12, 10});
  InputFeed::TouchUp(70, {15, 10});
  // Finger 70 shows as down at its first position, though it has already moved and lifted.
  Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
  Step();
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
  // The held-back events arrive together: from x 10 to 15 is a delta of 5, with the move to 12
  // included.
  EXPECT_EQ(Input::FindTouch(0)->delta, Vector2(5, 0));
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Stationary);

  InputFeed::ReleaseAll();
  Step();
  // The first touch has ended and is gone, so only the second is left to cancel.
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, ButtonsHaveEdgesAndAxesTakeKeysOrTheStick) {
  Input::BindButton("Shoot", {"Space", "Pad B"});
  Input::BindAxis("Horizontal", {{"Left"}, {"Right"}, "Pad LeftX"});
  // Spelled in lower case here but "Space" in the binding; names match regardless of case.
  InputFeed::Key("space", true);
  InputFeed::Key("space", false);
  InputFeed::PadAxis("Pad LeftX", 0.1f);
  Step();
  EXPECT_TRUE(Input::ButtonDown("Shoot") && Input::ButtonHeld("Shoot"));
  // A deflection of 0.1 is small enough to count as rest.
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
  InputFeed::PadAxis("Pad LeftX", 1);
  Step();
  EXPECT_TRUE(Input::ButtonUp("Shoot") && !Input::ButtonHeld("Shoot"));
  EXPECT_EQ(Input::Axis("Horizontal"), 1);
  InputFeed::Key("Left", true);
  Step();
  EXPECT_FALSE(Input::ButtonUp("Shoot"));
  // The stick is still at 1, but a held key takes precedence over it.
  EXPECT_EQ(Input::Axis("Horizontal"), -1);
}

TEST_F(InputTest, KeyRepeatsInASlowFrameDoNotDelayTheRelease) {
  // A repeated press of a held key is a repeat, not a new edge.
  for (int i = 0; i < 5; ++i) InputFeed::Key("Left", true);
  Step();
  EXPECT_TRUE(Input::KeyDown("Left"));
  // Two repeats and the release in one frame. Since the key was already held, its release shows at
  // once instead of waiting a frame, while KeyTyped still reports the repeats.
  for (const bool pressed : {true, true, false}) InputFeed::Key("Left", pressed);
  Step();
  EXPECT_TRUE(Input::KeyTyped("Left") && Input::KeyUp("Left"));
  EXPECT_FALSE(Input::KeyDown("Left") || Input::KeyHeld("Left"));
}

TEST_F(InputTest, MouseButtonsHaveEdgesApartFromKeysAndTouches) {
  InputFeed::MouseMove({30, 40});
  InputFeed::Mouse(MouseButton::Right, true);
  InputFeed::Mouse(MouseButton::Right, false);
  Step();
  EXPECT_TRUE(Input::MouseButtonDown(MouseButton::Right) && Input::MouseButtonHeld(MouseButton::Right));
  // AnyDown leaves mouse buttons out, and the mouse makes no touch either.
  EXPECT_FALSE(Input::AnyDown() || Input::MouseButtonHeld(MouseButton::Left));
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
  Step();
  EXPECT_TRUE(Input::MouseButtonUp(MouseButton::Right));
  EXPECT_FALSE(Input::MouseButtonDown(MouseButton::Right) || Input::MouseButtonHeld(MouseButton::Right));

  InputFeed::Mouse(MouseButton::Middle, true);
  Step();
  // A button still held gets its up edge from ReleaseAll, as if it had been let go.
  InputFeed::ReleaseAll();
  Step();
  EXPECT_TRUE(Input::MouseButtonUp(MouseButton::Middle));
}

}  // namespace
}  // namespace Engine
