#pragma once

#include "engine/scene/node.h"

namespace Engine {

class Camera;

/// One finger, or the mouse, as the handlers see it. Positions are in pixels.
struct PointerEvent {
  /// The touch's finger id.
  int id = 0;
  Vector2 position;
  /// Since the last frame.
  Vector2 delta;
  Vector2 pressPosition;
  /// Of the canvas that it came down on; null for an overlay.
  Ref<Camera> camera;
  /// The graphic under it now.
  Ref<Node> over;
  bool dragging = false;
};

// A component takes pointer events by deriving from some of these. An event starts at the graphic that was hit and goes
// to the nearest node, upwards, with an enabled handler of its kind.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Goes to whoever got the press, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// A press and a release on the same node, unless another node took a drag in between.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

/// Enter precedes the press; a lifted finger exits.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  /// A pointer came down, and may or may not go on to drag.
  virtual void OnDragArmed(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Whether the first movement starts the drag, rather than a deliberate one.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragHandler() = default;
};

class Pointers {
 public:
  /// Whether a graphic caught this finger in this frame, from the frame in which it lands to the one in which it lifts.
  static bool IsOverUi(int fingerId);
  /// Likewise for any finger.
  static bool IsOverUi();
  /// The node of the topmost graphic that would catch a pointer there.
  static Node* HitTest(Vector2 screenPoint);
};

}  // namespace Engine
