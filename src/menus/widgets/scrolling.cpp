#include "menus/widgets/scrolling.h"

namespace Torvesk::Kestrova {
namespace {

/// The share of the list, at each end, over which a fade vanishes.
constexpr float kFadeStretch = 0.1f;

}  // namespace

void ScrollWithGradients::OnCreate() {
  hornaAlphaBase = hornyGradient->color.a;
  dolnaAlphaBase = dolnyGradient->color.a;
}

void ScrollWithGradients::OnScrolled(Vector2 position) {
  // A list that fits its view hides nothing at either end, and a fade would only dim its first or last row.
  const float scrolls = scrollRect->content->Height() > scrollRect->View().Height() ? 1 : 0;
  hornyGradient->SetAlpha(scrolls * hornaAlphaBase * Math::InverseLerp(1, 1 - kFadeStretch, position.y));
  dolnyGradient->SetAlpha(scrolls * dolnaAlphaBase * Math::InverseLerp(0, kFadeStretch, position.y));
}

void ScrollWithGradients::ScrollTo(Vector3 position) {
  scrollRect->content->SetAnchoredPosition(UIExtensions::ContentPositionFor(*scrollRect, position));
  OnScrolled(scrollRect->NormalizedPosition());
}

void ScrollWithGradients::GradientsActive(bool active) {
  hornyGradient->SetEnabled(active);
  dolnyGradient->SetEnabled(active);
}

Vector2 UIExtensions::ContentPositionFor(const ScrollView& scrollRect, Vector3 point) {
  const Node& view = *scrollRect.node;
  return (view.InverseTransformPoint(scrollRect.content->Position()) - view.InverseTransformPoint(point)).XY();
}

void UIExtensions::ScrollToCenter(ScrollView& scrollRect, const UiRect& target, int axis) {
  const auto along = [axis](Vector2 vector) { return axis == kHorizontal ? vector.x : vector.y; };
  const UiRect& view = scrollRect.View();
  const float hidden = along(scrollRect.content->BoundsIn(*view.node).Size() - view.Size());
  // Nothing hidden along that axis: the list cannot move, and its share of a move has no measure.
  if (hidden == 0) return;

  const float distance = along(view.LocalRect().Center() - target.BoundsIn(*view.node).Center());
  const float position = Math::Clamp01(along(scrollRect.NormalizedPosition()) - distance / hidden);
  if (axis == kHorizontal) {
    scrollRect.SetHorizontalPosition(position);
  } else {
    scrollRect.SetVerticalPosition(position);
    scrollRect.RestOnNearestRow();
  }
}

}  // namespace Torvesk::Kestrova
