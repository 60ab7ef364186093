#pragma once

#include "engine/ui/ui_rect.h"

namespace Engine {

class DrawList;

/// One length for each side of a rectangle.
struct Sides {
  static constexpr Sides All(float length) { return {length, length, length, length}; }
  constexpr bool operator==(const Sides&) const = default;

  float left = 0, bottom = 0, right = 0, top = 0;
};

/// Something drawn in a node's rectangle while it is enabled; a node has at most one.
class Graphic : public UiComponent {
 public:
  Graphic() { rect->_graphic = this; }

  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Adds its geometry to the list. `shown` is its colour after groups and tints.
  virtual void Draw(DrawList& list, const Matrix4& localToWorld, Color shown) = 0;

  Color color = Color::kWhite;
  /// Whether a pointer in its touch rectangle stops here, however transparent it is.
  bool catchesPointers = false;
  /// How far a touch still reaches it past each side of its rectangle, though nothing is drawn there; in its node's
  /// units, which are its canvas's unless something between is scaled. Masks above still cut it.
  Sides touchMargin;

  /// Its rectangle grown by the touch margin, in its node's space: where the hit test and `Canvas::TouchArea` take it.
  Rect TouchRect() const;
  /// Around what it paints, in its node's space; none when it paints nothing.
  virtual std::optional<Rect> PaintedRect() { return rect->LocalRect(); }
};

}  // namespace Engine
