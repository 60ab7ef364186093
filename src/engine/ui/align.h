#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// One of the nine places in a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place in 0..1 from the bottom left.
constexpr Vector2 Fraction(Align align) {
  const int index = static_cast<int>(align);
  const int column = index % 3, row = index / 3;
  return Vector2(column, row) / 2;
}

}  // namespace Engine
