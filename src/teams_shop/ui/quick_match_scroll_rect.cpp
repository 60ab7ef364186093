/*
 * Moves a list's content to a tile, at once or eased over several frames. `ScrollToView` and
 * `ScrollToMiddle` work out an end position and store it with the start. `Scrolling` then
 * interpolates between the two in each update. Both kinds of easing share `_scrollTimer`,
 * `_oldPos` and `_newPos`, so one runs at a time, and the one to the middle has precedence.
 */
#include "teams_shop/ui/quick_match_scroll_rect.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kToMiddleTime = 0.25f, kToViewTime = 0.125f;  // seconds

void KeepWithinEnds(ScrollView& list) {
  const Vector2 position = list.NormalizedPosition();
  if (list.horizontal) list.SetHorizontalPosition(Math::Clamp01(position.x));
  if (list.vertical) list.SetVerticalPosition(Math::Clamp01(position.y));
}

}  // namespace

void PlaceContentWithinEnds(ScrollView& list, Vector2 position) {
  // Stopped first, so that a glide still under way does not carry the content off its new place.
  list.StopMovement();
  const Vector2 now = list.content->AnchoredPosition();
  list.content->SetAnchoredPosition({list.horizontal ? position.x : now.x, list.vertical ? position.y : now.y});
  KeepWithinEnds(list);
}

void QuickMatchScrollRect::ScrollToView(const UiRect& selector) {
  const float viewHeight = View().Height(), height = selector.Height();
  const float y = selector.node->LocalPosition().y, scrolledY = y + content->AnchoredPosition().y;
  // For a view 600 high and a tile of 100 the reach is 200. A tile with `scrolledY` from -500 to
  // -100 moves nothing; one at -50 is too high, and with `y` at -250 the content heads for 450.
  const float reach = viewHeight / 2 - height;
  const float x = content->node->LocalPosition().x;
  if (scrolledY > -height) {
    LerpScroll({x, RowRestNear(reach - y), 0});
  } else if (scrolledY < height - viewHeight) {
    LerpScroll({x, RowRestNear(-y - reach), 0});
  }
}

float QuickMatchScrollRect::RowRestNear(float y) {
  const Vector3 now = content->node->LocalPosition();
  // The content is really moved, so that the list's own row logic can be asked where it would
  // rest, and is put back before returning.
  content->node->SetLocalPosition(now.WithY(y));
  RestOnNearestRow();
  const float rest = content->node->LocalPosition().y;
  content->node->SetLocalPosition(now);
  return rest;
}

void QuickMatchScrollRect::LerpScroll(Vector3 position) {
  _oldPos = content->node->LocalPosition();
  _newPos = position;
  _scrollTimer = 0;
  _scrollingToView = true;
}

void QuickMatchScrollRect::ScrollToMiddle(const Node& target, bool instant, bool force) {
  // A forced one takes over the easing, but the ease to a view still counts as running until it would have ended.
  if (_scrollingToView && !force) return;
  StopMovement();
  _oldPos = content->node->LocalPosition();
  const Vector3 away = node->InverseTransformPoint(target.Position());
  // Placed at the goal and clamped first, so that `_newPos` already lies within the ends. Unless
  // the move is instant, the content then returns to its start for the easing.
  content->SetAnchoredPosition(content->AnchoredPosition() - Vector2(away.x, away.y));
  const Vector2 within = NormalizedPosition();
  SetHorizontalPosition(Math::Clamp01(within.x));
  SetVerticalPosition(Math::Clamp01(within.y));
  _newPos = content->node->LocalPosition();
  if (instant) return;
  content->node->SetLocalPosition(_oldPos);
  _scrollTimer = 0;
  _scrollingToMiddle = true;
}

void QuickMatchScrollRect::Halt() {
  StopMovement();
  _scrollingToMiddle = _scrollingToView = false;
}

void QuickMatchScrollRect::OnBeginDrag(const PointerEvent& pointer) {
  ScrollView::OnBeginDrag(pointer);
  _scrollingToView = false;
}

void QuickMatchScrollRect::Scrolling() {
  if (_scrollingToMiddle) {
    // Counts progress, not seconds: 1 is the end, reached after `kToMiddleTime`.
    _scrollTimer += Time::Delta() / kToMiddleTime;
    const Vector3 at = Lerp(_oldPos, _newPos, Math::Clamp01(_scrollTimer));
    content->node->SetLocalPosition({at.x, at.y, content->node->LocalPosition().z});
    if (_scrollTimer >= 1) _scrollingToMiddle = false;
  } else if (_scrollingToView) {
    _scrollTimer += Time::Delta() / kToViewTime;
    content->node->SetLocalPosition(Lerp(_oldPos, _newPos, Math::Clamp01(_scrollTimer)));
    // An end of the list stops it there.
    const float along = Math::Clamp01(NormalizedPosition().y);
    SetVerticalPosition(along);
    if (_scrollTimer >= 1 || along == 0 || along == 1) _scrollingToView = false;
  }
}

}  // namespace Torvesk::Kestrova
