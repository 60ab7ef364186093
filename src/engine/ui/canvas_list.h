#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

class Canvas;
class Node;

/// Every canvas of the world, in the order in which they were last enabled. It keeps them fitted to their views.
class CanvasList {
 public:
  CanvasList();

  void Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
    ++_generation;
  }
  void Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    ++_generation;
  }
  /// A canvas, or a node above one, has a new parent.
  void Reparented() { ++_generation; }
  /// Changes whenever a canvas may have found another above it; never 0.
  std::uint64_t Generation() const { return _generation; }
  void FitAll();
  Node* HitTest(Vector2 screenPoint) const;

 private:
  std::vector<Canvas*> _canvases;
  std::uint64_t _generation = 1;
};

}  // namespace Engine
