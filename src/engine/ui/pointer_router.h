#pragma once

#include "engine/input/input.h"
#include "engine/scene/pool.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Turns each frame's touches into pointer events.
class PointerRouter {
 public:
  void Route();
  bool IsOverUi(int fingerId) const;

 private:
  struct Pointer {
    PointerEvent event;
    /// Stays true for the frame even when a handler destroys what was hit.
    bool overUi = false;
    Ref<Node> pressed, clickable, dragged;
    /// The hit node and its ancestors.
    PooledVector<Ref<Node>> hovered;
  };

  static void Hover(Pointer& pointer, Node* over);
  static void Press(Pointer& pointer);
  static void Drag(Pointer& pointer);
  static void Release(Pointer& pointer, bool cancelled);

  /// By finger id.
  PooledVector<Pointer> _pointers;
};

}  // namespace Engine
