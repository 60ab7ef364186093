#pragma once

#include <cstdint>
#include <tuple>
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
    _ranked.reserve(_canvases.size());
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
  /// The canvases that sort themselves and are on the screen, front first: the order of the hit test.
  std::vector<const Canvas*> FrontToBack() const;

 private:
  /// Of two canvases, the one with the greater rank is drawn later.
  using RankKey = std::tuple<float, int, float>;
  struct Ranked {
    RankKey rank;
    const Canvas* canvas;
  };

  static RankKey RankOf(const Canvas& canvas);
  /// Fills `_ranked`.
  void Rank() const;

  std::vector<Canvas*> _canvases;
  /// Room for a hit test's canvases, front first.
  mutable std::vector<Ranked> _ranked;
  std::uint64_t _generation = 1;
};

}  // namespace Engine
