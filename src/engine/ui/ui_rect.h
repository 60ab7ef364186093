#pragma once

#include <array>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/node.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class RectMask;
class Raycaster;

/// A node's rectangle, y up. The anchors are two corners in 0..1 of the parent's rectangle; the pivot, in 0..1 of its
/// own, is where the node stands. Positions and sizes agree at once after any write, to it, its node or its parent.
/// Re-parenting with `Keep::Local` keeps the anchored position.
class UiRect final : public Component, private PoseDriver {
 public:
  UiRect();
  ~UiRect() override;

  /// The node's rectangle, which is added if it has none.
  static UiRect* Of(Node& node) { return node.GetOrAdd<UiRect>(); }
  /// The node's rectangle, or null. Quicker than a search: a rectangle drives its node's pose.
  static UiRect* On(const Node& node);

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  Vector2 Pivot() const { return _pivot; }
  /// These two keep the anchored position and the size delta, so the rectangle may move.
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);

  /// Of the pivot, from the like point between the anchors.
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition(_anchoredPosition.WithX(x)); }
  void SetAnchoredY(float y) { SetAnchoredPosition(_anchoredPosition.WithY(y)); }

  /// How much larger it is than the space between its anchors: its size, when they meet.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 delta);

  /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vector2 min, Vector2 max);
  void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }

  /// The real size, whatever the anchors.
  Vector2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetWidth(float width) { SetSizeDelta(_sizeDelta.WithX(width - AnchorSpan().x)); }
  void SetHeight(float height) { SetSizeDelta(_sizeDelta.WithY(height - AnchorSpan().y)); }

  /// In the node's own space.
  Rect LocalRect() const { return Rect::FromCorners(-_size * _pivot, _size - _size * _pivot); }
  /// Clockwise from the lower left.
  std::array<Vector3, 4> WorldCorners() const;
  /// Around its corners, in another node's space.
  Rect BoundsIn(const Node& space) const;

  /// A null camera stands for an overlay canvas, whose world is the screen. None when the point misses its plane.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;
  std::optional<Vector3> ScreenToWorld(Vector2 screenPoint, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
  /// Whether the point falls in that rectangle of the node's space.
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera, const Rect& local) const;
  /// Around its corners in pixels, as its canvas shows it.
  Rect ScreenRect() const { return ScreenRectOf(LocalRect()); }
  /// The same of a rectangle in the node's space.
  Rect ScreenRectOf(const Rect& local) const;

  /// Tells the layout components of this node and of its parent that what it holds wants another size.
  void NotifyContentChanged();

  void OnEnable() override { NotifyContentChanged(); }
  void OnDisable() override { NotifyContentChanged(); }
  void OnParentChanged() override { Refresh(); }

  /// Feedback such as a button's press: they change how this node and all below it are drawn, and nothing else.
  Color tint = Color::kWhite;
  float zoom = 1;
  /// Drawn in greys, as light as their colours: a switched-off button keeps none of its hue.
  bool greyed = false;

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class CanvasScaler;
  friend class CanvasWalk;
  friend class Graphic;
  friend class RectMask;
  friend class Raycaster;

  void ResolvePose(Node&) override { Place(); }
  void OnPositionSet(Node&) override;

  Rect ParentRect() const;
  Vector2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
  Vector2 AnchorPoint() const;
  void Place();
  void Refresh();
  void RefreshChildren();

  Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100, 100}, _size{100, 100};

  // The node's other parts, kept here so that drawing need not search for them.
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _group;
  Ref<Graphic> _graphic;
  Ref<RectMask> _mask;
  Ref<CanvasScaler> _scaler;
  Ref<Raycaster> _raycaster;
};

/// A component whose node has a rectangle.
class UiComponent : public Component {
 public:
  UiRect* const rect = UiRect::Of(*node);
};

}  // namespace Engine
