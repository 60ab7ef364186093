#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas.h"

namespace Engine {

/// Goes through the nodes that one self-sorting canvas draws, carrying down what groups, masks and raycasters impose.
class CanvasWalk {
 public:
  explicit CanvasWalk(const Canvas& canvas) : _canvas(canvas) {}

  void Draw(DrawList& list) const;
  /// Each graphic as `Draw` would draw it, in the same order, with its colour after tints and groups and the masks'
  /// window on the screen.
  using Visitor = std::function<void(Graphic& graphic, Color shown, const std::optional<Rect>& screenClip)>;
  void Visit(const Visitor& visit) const;
  Node* HitTest(Vector2 screenPoint) const;
  static std::optional<Rect> VisibleRect(const UiRect& rect);
  static std::optional<Rect> TouchArea(const Graphic& graphic);

 private:
  /// What a node hands down to its children.
  struct Look {
    Color tint = Color::kWhite;
    bool greyed = false;
    /// In the canvas's space.
    std::optional<Rect> clip;
    /// Applied in the world, after a node's own matrix.
    std::optional<Matrix4> zoom;
  };

  /// A rectangle on the screen, cut by the screen's edges and the masks above the node, and the node's alpha.
  struct Clip {
    Rect rect;
    float alpha = 1;
  };
  static Color Shown(Color color, const Look& look);
  static std::optional<Clip> Clipped(const UiRect& rect, Rect onScreen);

  /// Whether the node is left to another walk, or to none.
  bool Skips(const Node& node, const UiRect* rect) const;
  void Draw(const Node& node, Look look, DrawList& list) const;
  void Draw(Graphic& graphic, const Look& look, DrawList& list) const;
  void Visit(const Node& node, Look look, std::optional<Rect> screenClip, const Visitor& visit) const;
  Node* HitTest(Node& node, Vector2 screenPoint, const Camera* camera, bool raycasts) const;

  const Canvas& _canvas;
};

}  // namespace Engine
