/*
 * Turns short descriptions of a position into anchors, pivot and offsets, with y running up. The
 * named corners and edges come from Pinned, strips stretch a pinned square, and Fill insets a full
 * Share. The adjusters return a changed copy, and nothing touches a node until Box creates one and
 * applies the place.
 */
#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {
namespace {

// The align's fraction serves as anchor and pivot, and the offset changes sign at the right and
// top so that it runs inwards. TopRight(10, 20, 100, 50) gives offsets from (-110, -70) to (-10,
// -20).
Place Pinned(Align align, Vector2 offset, Vector2 size) {
  const Vector2 anchor = Fraction(align);
  const Vector2 inwards{anchor.x == 1 ? -1.0f : 1.0f, anchor.y == 1 ? -1.0f : 1.0f};
  const Vector2 corner = offset * inwards - size * anchor;
  return {anchor, anchor, anchor, corner, corner + size};
}

/// Pinned to an edge, and stretched along `axis`.
Place Strip(Align edge, int axis, float distance, float thickness, float margin) {
  // The values along `axis` are placeholders, replaced below; only the pivot keeps its middle
  // there.
  Place place = Pinned(edge, Vector2::kOne * distance, Vector2::kOne * thickness);
  place.anchorMin[axis] = 0;
  place.anchorMax[axis] = 1;
  place.offsetMin[axis] = margin;
  place.offsetMax[axis] = -margin;
  return place;
}

}  // namespace

Place Place::Pivot(Align align) const { return {anchorMin, anchorMax, Fraction(align), offsetMin, offsetMax, name}; }

Place Place::Inset(float left, float top, float right, float bottom) const {
  // Negative margins grow the rectangle. Moved relies on this: 10 to the right adds 10 to both x
  // offsets, so the size stays.
  return {anchorMin, anchorMax, pivot, offsetMin + Vector2(left, bottom), offsetMax - Vector2(right, top), name};
}

Place Place::Named(std::string nodeName) const {
  return {anchorMin, anchorMax, pivot, offsetMin, offsetMax, std::move(nodeName)};
}

void Place::ApplyTo(UiRect& rect) const {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  // Offsets are distances from the anchors, so they follow them.
  rect.SetOffsets(offsetMin, offsetMax);
}

namespace At {

Place TopLeft(float x, float y, float width, float height) { return Pinned(Align::TopLeft, {x, y}, {width, height}); }
Place Top(float x, float y, float width, float height) { return Pinned(Align::Top, {x, y}, {width, height}); }
Place TopRight(float x, float y, float width, float height) { return Pinned(Align::TopRight, {x, y}, {width, height}); }
Place Left(float x, float y, float width, float height) { return Pinned(Align::Left, {x, y}, {width, height}); }
Place Center(float x, float y, float width, float height) { return Pinned(Align::Center, {x, y}, {width, height}); }
Place Right(float x, float y, float width, float height) { return Pinned(Align::Right, {x, y}, {width, height}); }
Place BottomLeft(float x, float y, float width, float height) {
  return Pinned(Align::BottomLeft, {x, y}, {width, height});
}
Place Bottom(float x, float y, float width, float height) { return Pinned(Align::Bottom, {x, y}, {width, height}); }
Place BottomRight(float x, float y, float width, float height) {
  return Pinned(Align::BottomRight, {x, y}, {width, height});
}

Place Fill(float left, float top, float right, float bottom) {
  return Share(0, 0, 1, 1).Inset(left, top, right, bottom);
}
Place TopStrip(float y, float height, float margin) { return Strip(Align::Top, 0, y, height, margin); }
Place BottomStrip(float y, float height, float margin) { return Strip(Align::Bottom, 0, y, height, margin); }
Place LeftStrip(float x, float width, float margin) { return Strip(Align::Left, 1, x, width, margin); }
Place RightStrip(float x, float width, float margin) { return Strip(Align::Right, 1, x, width, margin); }

Place Share(float left, float bottom, float right, float top) {
  return {{left, bottom}, {right, top}, Fraction(Align::Center)};
}

// Shares the gaps out so that cells stay equal and the outer ones touch the parent's edges. Index
// 4 of 3 columns and 2 rows with gap 12 is the middle of the bottom row: x offsets 4 and -4, top
// offset -6. `columns` must not be 0, and an index past the last cell lands below the parent.
Place Cell(int index, int columns, int rows, float gap) {
  const int column = index % columns, row = index / columns;
  const Vector2 count(columns, rows), cell(column, rows - 1 - row);
  const Vector2 min = cell / count, max = (cell + Vector2::kOne) / count;
  return {min, max, Fraction(Align::Center), min * gap, (max - Vector2::kOne) * gap};
}

}  // namespace At

UiRect* Kit::Box(Widget parent, const Place& place, std::string_view name) {
  UiRect* rect = parent.node->AddChild<UiRect>(place.name.empty() ? std::string(name) : place.name);
  place.ApplyTo(*rect);
  return rect;
}

}  // namespace Torvesk::Kestrova
