#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  /// The lowest number that was free when the finger came down.
  int fingerId = 0;
  /// Pixels from the bottom left.
  Vector2 position;
  /// Since the last frame.
  Vector2 delta;
  TouchPhase phase = TouchPhase::Began;
};

/// Keys and gamepad controls go by name, in any case: "Space", "Left Shift", "Escape", "Pad A", "Pad DPUp".
namespace Keys {
inline constexpr std::string_view kBack = "Escape";
inline constexpr std::string_view kEnter = "Return";
inline constexpr std::string_view kBackspace = "Backspace";
}  // namespace Keys

/// The left one also makes a touch.
enum class MouseButton { Left, Right, Middle };
inline constexpr int kMouseButtonCount = 3;

struct AxisBinding {
  std::vector<std::string> negativeKeys;
  std::vector<std::string> positiveKeys;
  /// "Pad LeftX", "Pad LeftY" (up is positive), ...; may be empty.
  std::string padAxis;
};

/// What the player is doing in this frame. The mouse appears as a touch.
class Input {
 public:
  static std::span<const Touch> Touches();
  /// Null when that finger is not on the screen.
  static const Touch* FindTouch(int fingerId);

  /// While it is off, a finger that comes down beside another is ignored until it lifts.
  static void SetMultiTouch(bool enabled);

  /// The first finger on the screen, for code that knows of one pointer only.
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  /// Where it is or last was.
  static Vector2 PointerPosition();

  static bool AnyKeyDown();
  /// Some key or finger went down.
  static bool AnyDown();
  static bool KeyDown(std::string_view key);
  static bool KeyHeld(std::string_view key);
  static bool KeyUp(std::string_view key);
  /// Down, or repeating while held, as a text field wants it.
  static bool KeyTyped(std::string_view key);
  static bool BackPressed() { return KeyDown(Keys::kBack); }

  static void BindButton(std::string name, std::vector<std::string> keys);
  static void BindAxis(std::string name, AxisBinding binding);
  /// An unbound name is never pressed.
  static bool ButtonDown(std::string_view name);
  static bool ButtonHeld(std::string_view name);
  static bool ButtonUp(std::string_view name);
  /// -1 to 1.
  static float Axis(std::string_view name);

  /// With edges as keys have. A developer's tool may ask; the game itself knows only touches.
  static bool MouseButtonDown(MouseButton button);
  static bool MouseButtonHeld(MouseButton button);
  static bool MouseButtonUp(MouseButton button);
  /// Pixels from the bottom left, whether a button is held or not.
  static Vector2 MousePosition();

  /// UTF-8 typed or pasted since the last frame.
  static const std::string& TypedText();
  /// Mouse wheel notches since the last frame; away from the player is positive.
  static Vector2 Scroll();
  /// A text field sets this so that the host shows a keyboard.
  static void SetWantsText(bool wanted);
  static bool WantsText();
};

/// How the host reports input. It shows in the next frame; a press and its release never share one.
class InputFeed {
 public:
  /// `source` tells fingers apart, in whatever numbering the host has.
  static void TouchDown(long source, Vector2 position);
  static void TouchMove(long source, Vector2 position);
  static void TouchUp(long source, Vector2 position);
  static void TouchCancel(long source);
  /// Pressing a held key is a repeat.
  static void Key(std::string_view key, bool pressed);
  static void PadAxis(std::string_view axis, float value);
  static void Mouse(MouseButton button, bool pressed);
  static void MouseMove(Vector2 position);
  static void Text(std::string_view text);
  static void Scroll(Vector2 notches);
  /// Cancels every touch and releases every key, as when the window loses focus.
  static void ReleaseAll();
};

}  // namespace Engine
