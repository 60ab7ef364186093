#pragma once

#include <optional>

#include "engine/ui/canvas.h"

namespace Engine {

/// Goes through the nodes that one self-sorting canvas draws, carrying down what groups, masks and raycasters impose.
class CanvasWalk {
 public:
  explicit CanvasWalk(const Canvas& canvas) : _canvas(canvas) {}

  void Draw(DrawList& list) const;
  Node* HitTest(Vector2 screenPoint) const;
  static std::optional<Rect> VisibleRect(const UiRect& rect);

 private:
  /// What a node hands down to its children.
  struct Look {
    Color tint = Color::kWhite;
    /// In the canvas's space.
    std::optional<Rect> clip;
    /// Applied in the world, after a node's own matrix.
    std::optional<Matrix4> zoom;
  };

  /// Whether the node is left to another walk, or to none.
  bool Skips(const Node& node, const UiRect* rect) const;
  void Draw(const Node& node, Look look, DrawList& list) const;
  void Draw(Graphic& graphic, const Look& look, DrawList& list) const;
  Node* HitTest(Node& node, Vector2 screenPoint, const Camera* camera, bool raycasts) const;

  const Canvas& _canvas;
};

}  // namespace Engine
