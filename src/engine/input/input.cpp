/*
 * Turns the host's input reports into a picture that stays steady for a frame. InputFeed mostly
 * queues reports or gathers them in pending fields; BeginFrame, run in the input phase, clears the
 * last frame's edges and then applies what has come in. A report that would put a second edge on
 * the same key, button or finger in one frame stays queued, along with those behind it. Input then
 * reads the result. Gamepad axes skip the queue and change at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/scene/pool.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// A stick at rest reports a little either way.
constexpr float kDeadZone = 0.19f;

/// The names are looked up several times a frame. The game stays in the C locale, in which only A to Z have a lower
/// case, so they are folded here rather than by a call into the C library for every letter.
struct IgnoreCase {
  using is_transparent = void;

  // Folding both sides makes "Escape" and "escape" the same key. The parameter is unsigned so that
  // bytes above 127 compare as positive numbers. With `is_transparent`, a lookup by string_view
  // builds no string.
  bool operator()(std::string_view a, std::string_view b) const {
    const auto lower = [](unsigned char letter) {
      return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
    };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
  }
};

template <class T>
using ByName = std::map<std::string, T, IgnoreCase>;

// Reading must not add entries, so a missing name gives a shared default value: a key that is not
// held, an axis at 0 or an empty list.
template <class T>
const T& Lookup(const ByName<T>& table, std::string_view name) {
  static const T kAbsent{};
  const auto found = table.find(name);
  return found == table.end() ? kAbsent : found->second;
}

// `held` lasts from frame to frame; the other three are true for one frame.
struct KeyState {
  bool held = false, down = false, up = false, typed = false;
};

struct KeyReport {
  std::string key;
  bool pressed;
};

struct MouseReport {
  MouseButton button;
  bool pressed;
};

struct TouchReport {
  long source;
  TouchPhase phase;
  Vector2 position;
};

/// Applies reports in order, up to the first that must wait for the next frame.
template <class Report, class Apply>
void Drain(PooledVector<Report>& reports, Apply apply) {
  // When `apply` returns false, that report and those after it stay queued in their order, so a
  // release can't overtake its press. Touches, keys and mouse buttons have separate queues and
  // don't hold each other up.
  auto report = reports.begin();
  while (report != reports.end() && apply(*report)) ++report;
  reports.erase(reports.begin(), report);
}

struct InputState {
  InputState() {
    // The system keeps `this`, so the state must stay at its address for as long as the system can
    // run.
    World::Current().AddSystem(Phase::Input, [this] { BeginFrame(); });
  }

  void BeginFrame() {
    // A touch that ended was visible for one frame and goes now. Running backwards keeps the
    // indices still to be visited valid, and both lists lose the same index because they are
    // parallel.
    for (std::size_t i = touches.size(); i-- > 0;) {
      if (touches[i].IsOver()) {
        touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
        sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        touches[i].phase = TouchPhase::Stationary;
        touches[i].delta = {};
      }
    }
    Drain(touchReports, [this](const TouchReport& report) { return Apply(report); });
    // Without touches the old value stays, which is how PointerPosition tells where the finger
    // last was.
    if (!touches.empty()) pointerPosition = touches.front().position;

    // The edges must be cleared before the queue is drained, because Press makes a change wait
    // while `down` or `up` is set.
    for (auto& [name, key] : keys) key = {.held = key.held};
    Drain(keyReports, [this](const KeyReport& report) { return Press(keys[report.key], report.pressed); });
    for (KeyState& button : mouseButtons) button = {.held = button.held};
    Drain(mouseReports, [this](const MouseReport& report) {
      return Press(mouseButtons[static_cast<int>(report.button)], report.pressed);
    });
    // A position is kept, not used up, so it stays the same in frames without a report; text and
    // scroll are emptied below.
    mousePosition = pendingMousePosition;

    text = std::exchange(pendingText, {});
    scroll = std::exchange(pendingScroll, {});
  }

  // Returns false when the report must wait for the next frame. A down, move and up that arrive
  // together show as Began in one frame and as Ended, with the move in `delta`, in the next.
  bool Apply(const TouchReport& report) {
    const std::size_t index = std::ranges::find(sources, report.source) - sources.begin();
    if (index == sources.size()) {
      // Reports of an unknown finger are dropped until it comes down anew, which keeps a finger
      // ignored below out until it lifts.
      if (report.phase != TouchPhase::Began) return true;
      if (!multiTouch && !std::ranges::all_of(touches, &Touch::IsOver)) return true;
      // Takes the lowest free number: with 0 and 2 in use, the new finger gets 1. One that ended
      // in this frame still holds its number.
      int fingerId = 0;
      while (Input::FindTouch(fingerId)) ++fingerId;
      touches.push_back({fingerId, report.position});
      sources.push_back(report.source);
      return true;
    }

    // A finger's first and last frames show where it came down and where it left.
    Touch& touch = touches[index];
    if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;
    // A cancel carries no real position, so the touch stays where it was.
    if (report.phase != TouchPhase::Cancelled) {
      // Adds up over the frame's reports: from 10 to 14 to 20 gives 10.
      touch.delta += report.position - touch.position;
      touch.position = report.position;
    }
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Cancelled) {
      touch.phase = report.phase;
    } else if (touch.delta != Vector2::kZero) {
      touch.phase = TouchPhase::Moved;
    }
    return true;
  }

  // Returns false when the key already had an edge in this frame. A quick tap thus gives `down`
  // and `held` in one frame and `up` in the next. A repeat sets only `typed`, and releasing a key
  // that is not held does nothing.
  static bool Press(KeyState& key, bool pressed) {
    // Repeats may come faster than frames do: queued, they would hold back the release.
    const bool changes = pressed != key.held;
    if (changes && (key.down || key.up)) return false;
    if (changes) (pressed ? key.down : key.up) = true;
    key.held = pressed;
    key.typed |= pressed;
    return true;
  }

  // `flag` selects the KeyState field to test. An empty list gives false.
  bool Any(const std::vector<std::string>& names, bool KeyState::*flag) const {
    return std::ranges::any_of(names, [&](const std::string& name) { return Lookup(keys, name).*flag; });
  }

  // In the order in which the fingers came down; the front one serves as the pointer.
  PooledVector<Touch> touches;
  /// The host's number for each of `touches`.
  PooledVector<long> sources;
  bool multiTouch = true;
  Vector2 pointerPosition;
  ByName<KeyState> keys;
  // Written directly by PadAxis, so a value can change in the middle of a frame.
  ByName<float> padAxes;
  std::string text;
  Vector2 scroll;
  bool wantsText = false;

  ByName<std::vector<std::string>> buttons;
  ByName<AxisBinding> axes;

  // Reports can stay here for several frames, since each queue stops at its first one that must
  // wait.
  PooledVector<TouchReport> touchReports;
  PooledVector<KeyReport> keyReports;
  std::array<KeyState, kMouseButtonCount> mouseButtons;
  PooledVector<MouseReport> mouseReports;
  Vector2 mousePosition, pendingMousePosition;
  std::string pendingText;
  Vector2 pendingScroll;
};

InputState& State() { return PerWorld<InputState>(); }

bool ButtonHas(std::string_view name, bool KeyState::*flag) { return State().Any(Lookup(State().buttons, name), flag); }

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }

// Also finds a touch that ended in this frame. The pointer is into the list, so it must not be
// kept past the frame.
const Touch* Input::FindTouch(int fingerId) {
  const auto found = std::ranges::find(State().touches, fingerId, &Touch::fingerId);
  return found == State().touches.end() ? nullptr : &*found;
}

bool Input::PointerDown() { return !Touches().empty() && Touches().front().phase == TouchPhase::Began; }
bool Input::PointerHeld() { return !Touches().empty() && !Touches().front().IsOver(); }
// When the first finger lifts while another stays, the other becomes the pointer in the next
// frame: held, but without a PointerDown.
bool Input::PointerUp() { return !Touches().empty() && Touches().front().IsOver(); }
Vector2 Input::PointerPosition() { return State().pointerPosition; }

bool Input::AnyKeyDown() {
  return std::ranges::any_of(State().keys, [](const auto& key) { return key.second.down; });
}

bool Input::AnyDown() { return AnyKeyDown() || std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0; }

bool Input::KeyDown(std::string_view key) { return Lookup(State().keys, key).down; }
bool Input::KeyHeld(std::string_view key) { return Lookup(State().keys, key).held; }
bool Input::KeyUp(std::string_view key) { return Lookup(State().keys, key).up; }
bool Input::KeyTyped(std::string_view key) { return Lookup(State().keys, key).typed; }

void Input::BindButton(std::string name, std::vector<std::string> keys) {
  State().buttons[std::move(name)] = std::move(keys);
}
void Input::BindAxis(std::string name, AxisBinding binding) { State().axes[std::move(name)] = std::move(binding); }

bool Input::ButtonDown(std::string_view name) { return ButtonHas(name, &KeyState::down); }
bool Input::ButtonHeld(std::string_view name) { return ButtonHas(name, &KeyState::held); }
// Letting go of one key doesn't release the button while another key bound to it is still held.
bool Input::ButtonUp(std::string_view name) { return ButtonHas(name, &KeyState::up) && !ButtonHeld(name); }

float Input::Axis(std::string_view name) {
  const InputState& state = State();
  const AxisBinding& binding = Lookup(state.axes, name);
  // The flags count as 1 or 0, so opposite keys cancel out and leave the choice to the stick.
  const int byKeys =
      state.Any(binding.positiveKeys, &KeyState::held) - state.Any(binding.negativeKeys, &KeyState::held);
  if (byKeys != 0) return static_cast<float>(byKeys);
  const float stick = Lookup(state.padAxes, binding.padAxis);
  // Rescales what lies beyond the dead zone so that the value starts from 0 there instead of
  // jumping: 0.595 gives (0.595 - 0.19) / 0.81 = 0.5. The sign is put back afterwards.
  return Math::Sign(stick) * Math::InverseLerp(kDeadZone, 1, std::abs(stick));
}

bool Input::MouseButtonDown(MouseButton button) { return State().mouseButtons[static_cast<int>(button)].down; }
bool Input::MouseButtonHeld(MouseButton button) { return State().mouseButtons[static_cast<int>(button)].held; }
bool Input::MouseButtonUp(MouseButton button) { return State().mouseButtons[static_cast<int>(button)].up; }
Vector2 Input::MousePosition() { return State().mousePosition; }

const std::string& Input::TypedText() { return State().text; }
Vector2 Input::Scroll() { return State().scroll; }
void Input::SetMultiTouch(bool enabled) { State().multiTouch = enabled; }

void Input::SetWantsText(bool wanted) { State().wantsText = wanted; }
bool Input::WantsText() { return State().wantsText; }

void InputFeed::TouchDown(long source, Vector2 position) {
  State().touchReports.push_back({source, TouchPhase::Began, position});
}

void InputFeed::TouchMove(long source, Vector2 position) {
  State().touchReports.push_back({source, TouchPhase::Moved, position});
}

void InputFeed::TouchUp(long source, Vector2 position) {
  State().touchReports.push_back({source, TouchPhase::Ended, position});
}

void InputFeed::TouchCancel(long source) { State().touchReports.push_back({source, TouchPhase::Cancelled, {}}); }

void InputFeed::Key(std::string_view key, bool pressed) { State().keyReports.push_back({std::string(key), pressed}); }
void InputFeed::PadAxis(std::string_view axis, float value) { State().padAxes[std::string(axis)] = value; }
void InputFeed::Mouse(MouseButton button, bool pressed) { State().mouseReports.push_back({button, pressed}); }
void InputFeed::MouseMove(Vector2 position) { State().pendingMousePosition = position; }
void InputFeed::Text(std::string_view text) { State().pendingText += text; }
void InputFeed::Scroll(Vector2 notches) { State().pendingScroll += notches; }

// Waiting reports are dropped first, so that no old press follows the releases queued here. Those
// take effect in the next BeginFrame, so the game still sees the keys go up and the touches
// cancelled. The loops only add to the report queues, not to the lists they walk.
void InputFeed::ReleaseAll() {
  InputState& state = State();
  state.touchReports.clear();
  state.keyReports.clear();
  state.padAxes.clear();
  for (long source : state.sources) TouchCancel(source);
  for (const auto& [name, key] : state.keys) {
    if (key.held) Key(name, false);
  }
  state.mouseReports.clear();
  for (int button = 0; button < kMouseButtonCount; ++button) {
    if (state.mouseButtons[button].held) Mouse(static_cast<MouseButton>(button), false);
  }
}

}  // namespace Engine
