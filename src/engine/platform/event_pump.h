#pragma once

#include <string_view>

#include "engine/math/vector.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace Engine {

class Display;

/// Hands the window's events, touches, keys and gamepads to the current world.
class EventPump {
 public:
  explicit EventPump(Display& display);
  ~EventPump();

  /// Whether the keys that this hands on include one of that name: a key's place on a keyboard, such as "Space" or
  /// "Left Shift", or a gamepad's button, such as "Pad a".
  static bool IsKeyName(std::string_view name);

  /// Call before each frame.
  void Pump();
  /// The window is minimised or the application is in the background.
  bool IsPaused() const { return _paused; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandlePointer(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleGamepad(const SDL_Event& event);
  void SetPaused(bool paused);
  /// From 0..1 of the window, measured from its top left.
  Vector2 ToScreen(Vector2 share) const;

  Display& _display;
  bool _gamepadsStarted = false;
  bool _mouseHeld = false;
  bool _paused = false;
};

}  // namespace Engine
