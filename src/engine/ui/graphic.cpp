/*
 * Pushes each side of the node's own rectangle outwards by its margin, for touches alone.
 */
#include "engine/ui/graphic.h"

namespace Engine {

Rect Graphic::TouchRect() const {
  const Rect own = rect->LocalRect();
  return Rect::FromCorners(own.Min() - Vector2(touchMargin.left, touchMargin.bottom),
                           own.Max() + Vector2(touchMargin.right, touchMargin.top));
}

}  // namespace Engine
