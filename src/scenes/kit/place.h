#pragma once

#include <string>
#include <string_view>

#include "engine/ui/align.h"
#include "engine/ui/ui_rect.h"
#include "scenes/kit/theme.h"

namespace Torvesk::Kestrova {

/// Where a widget goes in its parent. Make one with `At`.
struct Place {
  /// The same rectangle, turning and scaling about another point.
  Place Pivot(Align align) const;
  /// Smaller by these margins.
  Place Inset(float all) const { return Inset(all, all, all, all); }
  Place Inset(float left, float top, float right, float bottom) const;
  Place Moved(float right, float up) const { return Inset(right, -up, -right, up); }
  /// Names the node, for scripts to find it by. Otherwise it is named after its text's key or its kind.
  Place Named(std::string nodeName) const;
  void ApplyTo(UiRect& rect) const;

  Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
  std::string name;
};

/// `x` and `y` run inwards from the edges that are named, and otherwise to the right and up from the middle.
/// The pivot is at the named place too.
namespace At {

Place TopLeft(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Center(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);
inline Place Center(float width, float height) { return Center(0, 0, width, height); }

/// The whole parent, less margins.
Place Fill(float left, float top, float right, float bottom);
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
/// Along one edge from end to end, less `margin` at both.
Place TopStrip(float y, float height, float margin = 0);
Place BottomStrip(float y, float height, float margin = 0);
Place LeftStrip(float x, float width, float margin = 0);
Place RightStrip(float x, float width, float margin = 0);
/// Between two corners in 0..1 of the parent, from its bottom left.
Place Share(float left, float bottom, float right, float top);
/// One of equal cells that fill the parent, counted in reading order.
Place Cell(int index, int columns, int rows = 1, float gap = Kit::kGap);
/// One of equal rows from the top.
inline Place Row(int index, float height, float gap = 8) { return TopStrip(index * (height + gap), height); }
/// The screen below the header, within the margins.
inline Place Page() { return Fill(Kit::kMargin, Kit::kHeaderHeight + 44, Kit::kMargin, 52); }
/// Where a screen's one primary button goes.
inline Place Primary() { return BottomRight(Kit::kMargin + Kit::kOverhang, 52, 420, Kit::kButtonHeight); }

}  // namespace At

namespace Kit {

/// A node, or anything that leads to one with `->node`: a component, a handle, a widget's parts.
class Widget {
 public:
  Widget(Node& node) : node(&node) {}
  Widget(Node* node) : node(node) {}
  Widget(const Ref<Node>& node) : node(&*node) {}
  template <class T>
  requires requires(const T& widget) { widget->node; }
  Widget(const T& widget) : node(widget->node) {}

  Node* node;
};

/// A bare rectangle, to group or position other widgets.
UiRect* Box(Widget parent, const Place& place, std::string_view name = "box");

/// A component of any class in a new rectangle.
template <class T>
T* Add(Widget parent, const Place& place, std::string_view name) {
  return Box(parent, place, name)->node->Add<T>();
}

}  // namespace Kit
}  // namespace Torvesk::Kestrova
