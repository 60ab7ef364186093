#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Engine {

class Canvas;
class Node;

/// Every canvas of the world, in the order in which they were last enabled. It keeps them fitted to their views.
class CanvasList {
 public:
  CanvasList();

  void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
  void FitAll();
  Node* HitTest(Vector2 screenPoint) const;

 private:
  std::vector<Canvas*> _canvases;
};

}  // namespace Engine
