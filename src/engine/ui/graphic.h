#pragma once

#include "engine/ui/ui_rect.h"

namespace Engine {

class DrawList;

/// Something drawn in a node's rectangle while it is enabled; a node has at most one.
class Graphic : public UiComponent {
 public:
  Graphic() { rect->_graphic = this; }

  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Adds its geometry to the list. `shown` is its colour after groups and tints.
  virtual void Draw(DrawList& list, const Matrix4& localToWorld, Color shown) = 0;

  Color color = Color::kWhite;
  /// Whether a pointer in its rectangle stops here, however transparent it is.
  bool catchesPointers = false;
};

}  // namespace Engine
