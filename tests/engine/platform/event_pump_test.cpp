/*
 * Feeds made-up SDL events through the pump and checks what the input layer reports a frame later.
 * Send queues an event, pumps it and steps the world, in that order, so an expectation reads the
 * frame that took the event in. The tests share one offscreen display, whose width in points gives
 * the right edge.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

class EventPumpTest : public WorldTest {
 protected:
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    pump.Pump();
    Step();
  }

  // Declared before the pump, which is built from it and destroyed before it.
  std::unique_ptr<Display> display = Display::OpenOffscreen(host.assetFolder);
  EventPump pump{*display};
};

TEST_F(EventPumpTest, TheLeftMouseButtonIsAFinger) {
  const auto expectTouch = [](TouchPhase phase, Vector2 position) {
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().phase, phase);
    EXPECT_LT(Distance(Input::Touches().front().position, position), 0.01f);
  };
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  Send({.motion = {.type = SDL_MOUSEMOTION}});
  EXPECT_TRUE(Input::Touches().empty());

  // The window counts from its top, the game from the bottom.
  const int width = Math::RoundToInt(display->PointSize().x);
  // With x and y left at zero the press is at the window's top left, which is {0, height} for the
  // game. The later x = width moves it to the top right, Screen::Size().
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}});
  expectTouch(TouchPhase::Began, Screen::Size().WithX(0));
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = width}});
  expectTouch(TouchPhase::Moved, Screen::Size());
  Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = width}});
  expectTouch(TouchPhase::Ended, Screen::Size());
}

TEST_F(EventPumpTest, TheRightMouseButtonIsNoFingerButIsHeard) {
  const int width = Math::RoundToInt(display->PointSize().x);
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = width}});
  EXPECT_LT(Distance(Input::MousePosition(), Screen::Size()), 0.01f);
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  EXPECT_TRUE(Input::MouseButtonDown(MouseButton::Right));
  EXPECT_TRUE(Input::Touches().empty());
  Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
  EXPECT_TRUE(Input::MouseButtonUp(MouseButton::Right));
}

}  // namespace
}  // namespace Engine
