/*
 * Rules run through `Apply`, which lets `Arrange` change rectangles only while the rule is enabled
 * and not already arranging. The fitter takes its size from the content on its node, and the row
 * measures its children before placing them.
 */
#include "engine/ui/layout.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachItem(const Node& parent, Visit visit) {
  for (const Node* child : parent.Children()) {
    // Inactive children and those without a rectangle take no space.
    if (UiRect* rect = child->IsActive() ? UiRect::On(*child) : nullptr) visit(*rect);
  }
}

}  // namespace

void LayoutRule::Apply() {
  // Arranging changes sizes, which can lead back here; the flag stops that from recursing.
  if (!IsActiveAndEnabled() || std::exchange(_arranging, true)) return;
  Arrange();
  _arranging = false;
}

void SizeFitter::Arrange() {
  LayoutContent* content = node->Get<LayoutContent>();
  if (content && fitsWidth) rect->SetWidth(content->PreferredWidth());
  if (content && fitsHeight) rect->SetHeight(content->PreferredHeight());
}

float HorizontalLayout::PreferredWidth() {
  float width = 0;
  ForEachItem(*node, [&](const UiRect& item) { width += item.Width() + spacing; });
  // Each item added a spacing, one too many. Widths 100 and 50 with spacing 10 and padding 5 give
  // 170 - 10 + 10; an empty row gives just the padding.
  return std::max(width - spacing, 0.0f) + 2 * padding;
}

float HorizontalLayout::PreferredHeight() {
  float height = 0;
  ForEachItem(*node, [&](const UiRect& item) { height = std::max(height, item.Height()); });
  return height;
}

void HorizontalLayout::Arrange() {
  // Anchored at the alignment's own point, the items stay right when the row changes size.
  const Vector2 anchor = Fraction(alignment);
  // With a width of 170, padding 5 and an anchor of 0.5, the first item starts at -80.
  float left = padding - PreferredWidth() * anchor.x;
  ForEachItem(*node, [&](UiRect& item) {
    // Read before the anchors change and set again after, so that the item keeps its size.
    const Vector2 size = item.Size();
    item.SetAnchors(anchor, anchor);
    item.SetSize(size);
    // The position is the pivot's: an item 100 wide with its pivot at 0.5 and its left edge at -80
    // goes to -30.
    item.SetAnchoredPosition({left + size.x * item.Pivot().x, size.y * (item.Pivot().y - anchor.y)});
    left += size.x + spacing;
  });
}

}  // namespace Engine
