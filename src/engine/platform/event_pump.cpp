/*
 * Turns SDL's queued events into calls on InputFeed and the current World. Pump first applies what
 * the game asked for, text input and display mode, then drains the queue through Handle, which
 * sorts events by kind to the handlers for window, keys, pointer and gamepads. The left mouse
 * button is fed twice, as a mouse button and as a touch numbered kMouse, and _mouseHeld tells
 * whether that touch is down. Positions leave here in pixels from the bottom left, whatever units
 * SDL gave them in.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <string>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/screen_mode.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// No finger has this number.
constexpr long kMouse = -1;

// SDL gives null for a control it has no name for, and a std::string must not be built from null;
// such a control becomes plain "Pad ".
std::string PadName(const char* control) { return std::string("Pad ") + (control ? control : ""); }

// SDL's stick axes grow downwards, so a stick pushed fully up arrives as -1 and is fed as 1.
// Sideways axes and triggers keep their sign.
void FeedPadAxis(SDL_GameControllerAxis axis, float value) {
  const bool upright = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
  InputFeed::PadAxis(PadName(SDL_GameControllerGetStringForAxis(axis)), upright ? -value : value);
}

// The position goes first, so that the press counts at the place of the click even if no motion
// event came before it. Buttons other than these three only move the mouse.
void FeedMouseButton(const SDL_MouseButtonEvent& event, Vector2 position) {
  InputFeed::MouseMove(position);
  const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
  switch (event.button) {
    case SDL_BUTTON_LEFT: InputFeed::Mouse(MouseButton::Left, pressed); break;
    case SDL_BUTTON_RIGHT: InputFeed::Mouse(MouseButton::Right, pressed); break;
    case SDL_BUTTON_MIDDLE: InputFeed::Mouse(MouseButton::Middle, pressed); break;
  }
}

// SDL hands over a copy of the text that the caller must release with SDL_free, which the pointer
// does on return.
void FeedClipboard() {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  if (text) InputFeed::Text(text.get());
}

}  // namespace

EventPump::EventPump(Display& display) : _display(display) {
  // The mouse and the fingers each arrive as themselves; a copy of either would be a second touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also arrives as a click, instead of being
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without gamepad support the pump still works; the flag keeps the destructor from quitting a
  // subsystem that never started.
  _gamepadsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

EventPump::~EventPump() {
  if (_gamepadsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::Pump() {
  // Compared with SDL's own state, so that starting and stopping happen only on a change.
  // SDL_TEXTINPUT events come only while text input is active.
  if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  ScreenMode& mode = PerWorld<ScreenMode>();
  // The exchange empties the request as it reads it, so each one is carried out once and not again
  // every frame.
  if (const auto size = std::exchange(mode.fullScreenRequest, {})) _display.SetFullScreen(*size);
  if (const auto sync = std::exchange(mode.verticalSyncRequest, {})) _display.SetVerticalSync(*sync);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Checked last, so that a size changed by the requests above or by the user reaches the world
  // before its next frame.
  if (const Vector2 size = _display.PixelSize(); size != Screen::Size()) World::Current().SetScreenSize(size);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: World::Current().RequestQuit(); break;
    case SDL_APP_LOWMEMORY: World::Current().NotifyLowMemory(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
    // Both handlers pass over types they don't list, so an event can go through the two in turn.
    default: HandlePointer(event); HandleGamepad(event);
  }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: World::Current().NotifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Cleared along with the release of all input, so that a button let go later does not feed a
      // TouchUp for a touch that is over.
      _mouseHeld = false;
      InputFeed::ReleaseAll();
      World::Current().NotifyFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
  }
}

void EventPump::SetPaused(bool paused) {
  // Minimising and going to the background can both report a pause; the world hears only of a
  // change.
  if (std::exchange(_paused, paused) != paused) World::Current().NotifyPause(paused);
}

// Flips y, as SDL counts from the top: a share of (0.25, 0.25) in 800 by 600 pixels becomes (200,
// 450).
Vector2 EventPump::ToScreen(Vector2 share) const { return Vector2(share.x, 1 - share.y) * _display.PixelSize(); }

void EventPump::HandlePointer(const SDL_Event& event) {
  // Mouse events come in points, so dividing by the size in points gives a share of the window:
  // 400 of 800 points is 0.5, which is pixel 800 on a screen of twice the density.
  const auto mouse = [&](int x, int y) { return ToScreen(Vector2(x, y) / _display.PointSize()); };
  const auto finger = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button, mouse(event.button.x, event.button.y)); break;
    case SDL_MOUSEMOTION: InputFeed::MouseMove(mouse(event.motion.x, event.motion.y)); break;
  }
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // The button is tested first, so that other buttons never change _mouseHeld. The exchange
      // returns the old value, so a second press without a release starts no second touch.
      if (event.button.button != SDL_BUTTON_LEFT || std::exchange(_mouseHeld, true)) break;
      InputFeed::TouchDown(kMouse, mouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(_mouseHeld, false)) break;
      InputFeed::TouchUp(kMouse, mouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (_mouseHeld) InputFeed::TouchMove(kMouse, mouse(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL: InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
      // A laptop's touch pad moves the mouse; only a touch screen's fingers are places in the window.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      InputFeed::TouchDown(event.tfinger.fingerId, finger());
      break;
    case SDL_FINGERMOTION: InputFeed::TouchMove(event.tfinger.fingerId, finger()); break;
    case SDL_FINGERUP: InputFeed::TouchUp(event.tfinger.fingerId, finger()); break;
  }
}

bool EventPump::IsKeyName(std::string_view name) {
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string text(name);
  if (text.starts_with(PadName(""))) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str() + PadName("").size());
    // Named back and compared, so only SDL's own spelling passes: "Pad a" does, "Pad A" does not.
    return button != SDL_CONTROLLER_BUTTON_INVALID && PadName(SDL_GameControllerGetStringForButton(button)) == text;
  }
  // SDL reads names in any case, but the game asks for them as SDL writes them.
  const SDL_Scancode scancode = SDL_GetScancodeFromName(text.c_str());
  return scancode != SDL_SCANCODE_UNKNOWN && SDL_GetScancodeName(scancode) == text;
}

/// Keys are named for their place, so that W, A, S and D lie together on every layout.
void EventPump::HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  const bool pressed = event.state == SDL_PRESSED;
  // Paste goes by the letter, not the key's place, so it follows the player's layout. This press
  // is not fed as a key as well.
  if (pressed && key.sym == SDLK_v && (key.mod & KMOD_CTRL) && Input::WantsText()) return FeedClipboard();
  if (key.sym == SDLK_AC_BACK) return InputFeed::Key(Keys::kBack, pressed);
  // The Enter of the number pad is fed under the same name as the main one.
  InputFeed::Key(key.sym == SDLK_KP_ENTER ? Keys::kEnter : SDL_GetScancodeName(key.scancode), pressed);
}

void EventPump::HandleGamepad(const SDL_Event& event) {
  switch (event.type) {
    // For an added device this number is an index into the device list; for a removed one it is an
    // instance id, hence the lookup before closing. SDL reports buttons and axes only of
    // controllers that are open.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      InputFeed::Key(
          PadName(SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button))),
          event.cbutton.state == SDL_PRESSED);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The raw range is -32768 to 32767, so the lowest value divided by 32767 falls just under -1
      // and is cut off there.
      FeedPadAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                  std::max(-1.0f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX));
      break;
  }
}

}  // namespace Engine
