#include "core/widgets/pratcise_bubble.h"

#include "engine/animation/animator.h"
#include "engine/data/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace Torvesk::Kestrova {
namespace {

using enum PratciseBubbleDirection;

constexpr const char* EmptyCaps = "EMPTY";

// Canvas units.
constexpr float kCentredTextSlack = 10;
constexpr Vector2 kHotfixRoomCentred{20, 40};
constexpr Vector2 kHotfixRoomPlain{-30, 40};
constexpr float kScreenMargin = 12;

PratciseBubbleDirection DirectionAt(Vector2 point) {
  if (point.x == 0) return point.y == 0 ? Center : (point.y < 0 ? CenterTop : CenterBottom);
  if (point.x < 0) return point.y <= 0 ? LeftBottom : LeftTop;
  return point.y <= 0 ? RightBottom : RightTop;
}

/// How far a span from `low` of `length` must move to lie between `min` and `max`, short of a margin; a span too long
/// for them is centred.
float KeepInside(float low, float length, float min, float max) {
  min += kScreenMargin;
  max -= kScreenMargin;
  if (length > max - min) return (min + max - length) / 2 - low;
  if (low < min) return min - low;
  return low + length > max ? max - (low + length) : 0;
}

}  // namespace

struct PratciseBubble::Layout {
  Vector2 textPosition;
  Vector2 size;
  std::shared_ptr<Sprite> sprite;
  /// Where the place pointed at lies: a share of the size, and then a gap for the arrow.
  Vector2 pivot;
  Vector2 gap;
  Vector2 mirror = Vector2::kOne;
  Vector2 insetMin, insetMax;
};

void PratciseBubble::OnCreate() { _baseTextAnchor = contents->Alignment(); }

void PratciseBubble::Show() {
  ++_showCounter;
  GameWindow::Show();
}

void PratciseBubble::Setup(std::string_view text, BubbleTip tip, bool autoTurn, PratciseBubbleDirection dir,
                           bool centerText, bool swipeMode, bool upperCase, bool hotfix) {
  PreSetup();
  _showCounter = 0;
  _isSwipeMode = swipeMode;
  _target = tip.target;
  _targetAt = tip.at;
  _anchoredPos = TargetPlace().value_or(tip.place);
  _autoTurn = autoTurn;
  _dir = autoTurn ? DirectionAt(_anchoredPos) : dir;

  contents->SetText(text.empty() ? EmptyCaps : (upperCase ? ToUpper(text) : std::string(text)));
  contents->SetAlignment(centerText ? Align::Center : _baseTextAnchor);
  contents->rect->SetWidth(std::min(std::ceil(contents->PreferredWidth()), maxTextWidth));
  const Vector2 textSize{contents->rect->Width(), contents->PreferredHeight()};
  contents->rect->SetSize(textSize + Vector2(centerText ? kCentredTextSlack : 0, 0));

  Layout layout = LayoutFor(textSize, hotfix);
  if (hotfix && _dir == Center) {
    const Vector2 room = centerText ? kHotfixRoomCentred : kHotfixRoomPlain;
    contents->rect->SetSize(contents->rect->Size() + room.WithX(std::max(room.x, 0.0f)));
    layout.size += room;
  }

  contents->rect->SetAnchoredPosition(layout.textPosition);
  bublinqaBg->node->Get<UiImage>()->sprite = layout.sprite;
  bublinqaBg->node->SetLocalScale(Vector3(layout.mirror, 1));
  bublinqaBg->SetOffsets(layout.insetMin, layout.insetMax);
  bgRect->SetSize(layout.size);
  _bodyOffset = layout.gap - layout.size * layout.pivot;
  Place();
}

void PratciseBubble::LateUpdate() {
  if (IsHidden()) return;
  if (const std::optional<Vector2> place = TargetPlace()) _anchoredPos = *place;
  Place();
}

std::optional<Vector2> PratciseBubble::TargetPlace() const {
  if (!_target || !_target->IsActiveAndEnabled()) return std::nullopt;
  const Rect seen = _target->ScreenRect();
  const UiRect& space = *UiRect::Of(*bgRect->node->Parent());
  const std::optional<Vector2> local =
      space.ScreenToLocal(seen.Min() + seen.Size() * _targetAt, mainCanvas->EventCamera());
  if (!local) return std::nullopt;
  const Rect room = space.LocalRect();
  return *local - (room.Min() + room.Size() * bgRect->AnchorMin());
}

void PratciseBubble::Place() {
  Vector2 position = _anchoredPos + _bodyOffset;
  if (mainCanvas->Space() != CanvasSpace::World) {
    // In the space of the body's parent, unscaled, as the opening animation scales the body itself.
    const UiRect& space = *UiRect::Of(*bgRect->node->Parent());
    const Rect room = space.LocalRect();
    const Vector2 anchor = room.Min() + room.Size() * bgRect->AnchorMin();
    const Rect screen = mainCanvas->Root().rect->BoundsIn(*space.node);
    // The background may reach past the body, where its arrow is.
    const Vector2 low = anchor + position - bgRect->Size() * bgRect->Pivot() + bublinqaBg->OffsetMin();
    const Vector2 size = bgRect->Size() + bublinqaBg->OffsetMax() - bublinqaBg->OffsetMin();
    position += Vector2(KeepInside(low.x, size.x, screen.Min().x, screen.Max().x),
                        KeepInside(low.y, size.y, screen.Min().y, screen.Max().y));
    const Vector2 kept = low + position - (_anchoredPos + _bodyOffset);
    const float rise = RiseOverControls(*space.node, kept, size);
    if (rise > 0 && kept.y + size.y + rise <= screen.Max().y - kScreenMargin) position.y += rise;
  }
  if (position != bgRect->AnchoredPosition()) bgRect->SetAnchoredPosition(position);
}

float PratciseBubble::RiseOverControls(const Node& space, Vector2 low, Vector2 size) const {
  if (_dir != Center && _dir != CenterTop && _dir != CenterBottom) return 0;
  float rise = 0;
  // A control that it clears may hold it above another, lower one: each is weighed against the body as risen.
  for (bool moved = true; moved;) {
    moved = false;
    const Rect body{low.x, low.y + rise, size.x, size.y};
    for (const Ref<UiRect>& control : keepClearOf) {
      if (!control || !control->node->IsActiveInHierarchy()) continue;
      const Rect bounds = control->BoundsIn(space);
      if (body.Intersection(bounds).IsEmpty()) continue;
      rise = bounds.Max().y + kScreenMargin - low.y;
      moved = true;
    }
  }
  return rise;
}

PratciseBubble::Layout PratciseBubble::LayoutFor(Vector2 textSize, bool hotfix) const {
  Layout plain{
      {horizontalPadding, -verticalPadding}, textSize + Vector2(horizontalPadding, verticalPadding) * 2, centerSprite};
  switch (_dir) {
    case LeftBottom: return SideLayout(plain, true, false);
    case RightBottom: return SideLayout(plain, false, false);
    case LeftTop: return SideLayout(plain, true, true);
    case RightTop: return SideLayout(plain, false, true);
    case BottomLeft: return VerticalLayout(plain, true, false, hotfix);
    case TopLeft: return VerticalLayout(plain, true, true, hotfix);
    case BottomRight: return VerticalLayout(plain, false, false, hotfix);
    case TopRight: return VerticalLayout(plain, false, true, hotfix);
    case Center: plain.pivot = {0.5f, 0.5f}; break;
    case CenterTop: plain.pivot = {0.5f, 0}; break;
    case CenterBottom: plain.pivot = {0.5f, 1}; break;
  }
  return plain;
}

PratciseBubble::Layout PratciseBubble::SideLayout(Layout layout, bool atLeft, bool atTop) const {
  const float arrowRoom = arrowOffsetX + (atLeft ? extraLeftPadding : extraRightPadding);
  layout.sprite = defaultSprite;
  layout.size.x += arrowRoom;
  layout.pivot = Vector2(atLeft ? 0 : 1, atTop ? 1 : 0);
  layout.mirror = Vector2(atLeft ? 1 : -1, atTop ? -1 : 1);
  layout.gap.x = atLeft ? arrowRoom : -arrowRoom;
  if (atLeft) {
    layout.textPosition.x += arrowRoom;
    layout.insetMin.x = -horizontalPadding;
  } else {
    layout.insetMax.x = horizontalPadding;
  }
  return layout;
}

PratciseBubble::Layout PratciseBubble::VerticalLayout(Layout layout, bool atLeft, bool atTop, bool hotfix) const {
  const float overhang = hotfix ? verticalPadding : horizontalPadding;
  layout.sprite = verticalSprite;
  layout.size.y += arrowOffsetY;
  layout.pivot = Vector2(atLeft ? 0 : 1, atTop ? 1 : 0);
  layout.mirror = Vector2(atLeft ? 1 : -1, atTop ? 1 : -1);
  layout.gap.y = atTop ? -arrowOffsetY : arrowOffsetY;
  if (atTop) {
    layout.textPosition.y -= arrowOffsetY;
    layout.insetMax.y = overhang;
  } else {
    layout.insetMin.y = -overhang;
  }
  return layout;
}

void PratciseBubble::Clicked() {
  if (animating) return;
  animating = true;
  if (!IsHidden()) return node->Get<Animator>()->SetTrigger("hide");
  node->Get<Animator>()->SetTrigger("show");
  Show();
  _currentTimeScale = Time::Scale();
  Time::SetScale(0);
}

void PratciseBubble::AnimationEventHide() {
  animating = false;
  Hide();
  Time::SetScale(_currentTimeScale);
  if (auto* host = Scenes::Find<IHintHost>()) host->HintBubbleDefaultText();
}

void PratciseBubble::DefaultState() {
  animating = false;
  Hide();
  node->Get<Animator>()->SetTrigger("default");
}

void PratciseBubble::ForceHide() {
  AnimationEventHide();
  node->Get<Animator>()->SetTrigger("default");
}

void PratciseBubble::SetFontSize(int size) { contents->SetFontSize(static_cast<float>(size)); }

void PratciseBubble::SetupCanvas(CanvasSpace space, Camera* camera, int sortingOrder, int planeDistance) {
  mainCanvas->SetSpace(space);
  mainCanvas->SetCamera(camera);
  mainCanvas->sortingOrder = sortingOrder;
  mainCanvas->SetPlaneDistance(static_cast<float>(planeDistance));
}

void PratciseBubble::ChangeColor(Color color) { contents->color = bublinqaBg->node->Get<UiImage>()->color = color; }

}  // namespace Torvesk::Kestrova
