/*
 * Lays out a speech bubble around a text and keeps it beside the place it points at. Setup
 * measures the text, picks a direction and lays the body out; LateUpdate then follows the target
 * and calls Place again while the bubble is visible. Place first seeks a side and text width that
 * clear the controls, then moves the body inside the screen, and last lifts a centred body over
 * what it still covers. Clicked and the animation events show and hide it, stopping and restoring
 * the time scale.
 */
#include "core/widgets/pratcise_bubble.h"

#include <algorithm>
#include <optional>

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
/// A body laid against a control, such as one at its point, only touches it.
constexpr float kTouching = 1;

// The body is laid back towards the origin of the place: a point at (-200, -50) gets LeftBottom,
// whose pivot of (0, 0) makes the body reach right and up.
PratciseBubbleDirection DirectionAt(Vector2 point) {
  if (point.x == 0) return point.y == 0 ? Center : (point.y < 0 ? CenterTop : CenterBottom);
  if (point.x < 0) return point.y <= 0 ? LeftBottom : LeftTop;
  return point.y <= 0 ? RightBottom : RightTop;
}

/// How far a span from `low` of `length` must move to lie between `min` and `max`, short of a margin; a span too long
/// for them is centred.
/// The same arrow at the other end of its edge, for the body to lie on the other side of its point.
std::optional<PratciseBubbleDirection> Flipped(PratciseBubbleDirection dir) {
  switch (dir) {
    case LeftBottom: return LeftTop;
    case LeftTop: return LeftBottom;
    case RightBottom: return RightTop;
    case RightTop: return RightBottom;
    case BottomLeft: return TopLeft;
    case TopLeft: return BottomLeft;
    case BottomRight: return TopRight;
    case TopRight: return BottomRight;
    default: return std::nullopt;
  }
}

float KeepInside(float low, float length, float min, float max) {
  min += kScreenMargin;
  max -= kScreenMargin;
  // Between 0 and 100 the margins leave 76, from 12 to 88. A span of 90 is too long and goes to 5;
  // one of 30 at 70 moves by -12, to end at 88.
  if (length > max - min) return (min + max - length) / 2 - low;
  if (low < min) return min - low;
  return low + length > max ? max - (low + length) : 0;
}

}  // namespace

struct PratciseBubble::Layout {
  Vector2 textSize;
  Vector2 textPosition;
  Vector2 size;
  std::shared_ptr<Sprite> sprite;
  /// Where the place pointed at lies: a share of the size, and then a gap for the arrow.
  Vector2 pivot;
  // Signed: positive moves the body right or up from the place.
  Vector2 gap;
  // An axis of -1 flips the sprite, so that one picture serves four corners.
  Vector2 mirror = Vector2::kOne;
  // Offsets of the background from the edges of the body; a negative minimum or a positive maximum
  // reaches past it.
  Vector2 insetMin, insetMax;
};

// Kept because Setup may centre the text, and a later Setup without centring has to bring this
// alignment back.
void PratciseBubble::OnCreate() { _baseTextAnchor = contents->Alignment(); }

void PratciseBubble::Show() {
  ++_showCounter;
  GameWindow::Show();
}

void PratciseBubble::Setup(std::string_view text, BubbleTip tip, bool autoTurn, PratciseBubbleDirection dir,
                           bool centerText, bool swipeMode, bool upperCase, bool hotfix) {
  // The canvas needs its camera before TargetPlace can turn a screen position into a local one.
  PreSetup();
  _showCounter = 0;
  _isSwipeMode = swipeMode;
  _target = tip.target;
  _targetAt = tip.at;
  _anchoredPos = TargetPlace().value_or(tip.place);
  _autoTurn = autoTurn;
  // `_askedDir` stays as chosen here, while `_dir` follows what Place finds room for. The place
  // must be known first, as an automatic direction depends on it.
  _askedDir = _dir = autoTurn ? DirectionAt(_anchoredPos) : dir;

  contents->SetText(text.empty() ? EmptyCaps : (upperCase ? ToUpper(text) : std::string(text)));
  contents->SetAlignment(centerText ? Align::Center : _baseTextAnchor);
  _centerText = centerText;
  _hotfix = hotfix;
  // Rounded up, so that a fraction of a unit does not wrap the last word.
  _naturalWidth = std::min(std::ceil(contents->PreferredWidth()), maxTextWidth);
  // Must come before Place, which uses the offset set here and compares against this direction and
  // width.
  Lay(_dir, _naturalWidth);
  Place();
}

PratciseBubble::Layout PratciseBubble::LayoutAt(PratciseBubbleDirection dir, float textWidth) const {
  // The height follows from the width: narrower lines wrap more and make a taller body.
  const Vector2 textSize{textWidth, contents->Measure(textWidth).y};
  Layout layout = LayoutFor(dir, textSize, _hotfix);
  // Added after the body has been sized, so the slack widens the text's rectangle but not the
  // bubble.
  layout.textSize = textSize + Vector2(_centerText ? kCentredTextSlack : 0, 0);
  if (_hotfix && dir == Center) {
    const Vector2 room = _centerText ? kHotfixRoomCentred : kHotfixRoomPlain;
    // A negative room narrows the body alone: with -30 the text keeps its width and the body loses
    // 30.
    layout.textSize += room.WithX(std::max(room.x, 0.0f));
    layout.size += room;
  }
  return layout;
}

void PratciseBubble::Lay(PratciseBubbleDirection dir, float textWidth) {
  const Layout layout = LayoutAt(dir, textWidth);
  _dir = dir;
  _textWidth = textWidth;
  contents->rect->SetSize(layout.textSize);
  contents->rect->SetAnchoredPosition(layout.textPosition);
  bublinqaBg->node->Get<UiImage>()->sprite = layout.sprite;
  bublinqaBg->node->SetLocalScale(Vector3(layout.mirror, 1));
  bublinqaBg->SetOffsets(layout.insetMin, layout.insetMax);
  bgRect->SetSize(layout.size);
  // Leads from the place to the body's position: a centred body of 200 by 80 without a gap gets
  // (-100, -40).
  _bodyOffset = layout.gap - layout.size * layout.pivot;
}

void PratciseBubble::LateUpdate() {
  if (IsHidden()) return;
  // Without a usable target the last place stays, so the bubble does not jump when its target is
  // switched off.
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
  // Turns a local point into one measured from the body's anchor. In a parent that starts at -400
  // and is 800 wide, a local x of 100 stays 100 for an anchor of 0.5 and becomes 500 for one of 0.
  return *local - (room.Min() + room.Size() * bgRect->AnchorMin());
}

void PratciseBubble::Place() {
  // On a world canvas the bubble just stays at its place: neither controls nor screen edges move
  // it.
  if (mainCanvas->Space() != CanvasSpace::World) {
    const auto [dir, width] = SideClearOfControls();
    // The search runs at every call, but the layout is written only when its outcome changes.
    if (dir != _dir || width != _textWidth) Lay(dir, width);
  }
  Vector2 position = _anchoredPos + _bodyOffset;
  if (mainCanvas->Space() != CanvasSpace::World) {
    const Rect screen = Screen();
    const Rect body =
        BodyAt(_anchoredPos + _bodyOffset, bgRect->Size(), bublinqaBg->OffsetMin(), bublinqaBg->OffsetMax());
    position += Vector2(KeepInside(body.x, body.width, screen.Min().x, screen.Max().x),
                        KeepInside(body.y, body.height, screen.Min().y, screen.Max().y));
    // The body's lower left corner after the move into the screen, from which the rise is
    // measured.
    const Vector2 kept = body.Min() + position - (_anchoredPos + _bodyOffset);
    const float rise = RiseOverControls(kept, body.Size());
    // All or nothing: a rise that would break the upper margin is dropped, and the body stays over
    // the control.
    if (rise > 0 && kept.y + body.height + rise <= screen.Max().y - kScreenMargin) position.y += rise;
  }
  if (position != bgRect->AnchoredPosition()) bgRect->SetAnchoredPosition(position);
}

// In the space of the body's parent, unscaled, as the opening animation scales the body itself.
Node& PratciseBubble::Space() const { return *bgRect->node->Parent(); }

Rect PratciseBubble::Screen() const { return mainCanvas->Root().rect->BoundsIn(Space()); }

Rect PratciseBubble::BodyAt(Vector2 position, Vector2 size, Vector2 insetMin, Vector2 insetMax) const {
  const Rect room = UiRect::Of(Space())->LocalRect();
  const Vector2 anchor = room.Min() + room.Size() * bgRect->AnchorMin();
  // The background may reach past the body, where its arrow is.
  const Vector2 low = anchor + position - size * bgRect->Pivot() + insetMin;
  return {low.x, low.y, size.x + insetMax.x - insetMin.x, size.y + insetMax.y - insetMin.y};
}

// Returns a buffer that the next call refills, so a caller must not hold the result across another
// call.
const std::vector<Rect>& PratciseBubble::ShownControls() const {
  // Kept from frame to frame, as play allocates nothing.
  _shownControls.clear();
  for (const Ref<UiRect>& control : keepClearOf) {
    if (control && control->node->IsActiveInHierarchy()) _shownControls.push_back(control->BoundsIn(Space()));
  }
  return _shownControls;
}

Rect PratciseBubble::BodyFor(const Layout& layout) const {
  return BodyAt(_anchoredPos + layout.gap - layout.size * layout.pivot, layout.size, layout.insetMin, layout.insetMax);
}

// Starts from the asked direction each time, not the current one, so the bubble goes back once the
// controls that drove it away are gone. Directions centred on their point have no flipped side and
// keep the asked one.
std::pair<PratciseBubbleDirection, float> PratciseBubble::SideClearOfControls() const {
  const std::vector<Rect>& controls = ShownControls();
  const float width = WidthClearOfControls(_askedDir, controls);
  const std::optional<PratciseBubbleDirection> flipped = Flipped(_askedDir);
  const auto covers = [&](const Rect& body) {
    return std::ranges::any_of(controls, [&](const Rect& control) {
      const Rect both = body.Intersection(control);
      return std::min(both.width, both.height) > kTouching;
    });
  };
  if (!flipped || !covers(BodyFor(LayoutAt(_askedDir, width)))) return {_askedDir, width};
  // A body that still covers a control, such as the one it points at, may hang on the other side of its point.
  const float flippedWidth = WidthClearOfControls(*flipped, controls);
  const Rect body = BodyFor(LayoutAt(*flipped, flippedWidth)), screen = Screen();
  // Flipping swaps only above and below, so only the height is checked; Place still moves the body
  // inside sideways.
  const bool inside = body.y >= screen.y + kScreenMargin && body.Max().y <= screen.Max().y - kScreenMargin;
  if (inside && !covers(body)) return {*flipped, flippedWidth};
  // With neither side clear, the asked one wins.
  return {_askedDir, width};
}

// Finds the text width at which the body stops short of the controls beside it, starting from the
// natural width and only ever shrinking it.
float PratciseBubble::WidthClearOfControls(PratciseBubbleDirection dir, const std::vector<Rect>& controls) const {
  const Layout natural = LayoutAt(dir, _naturalWidth);
  // Only a body that reaches out to one side of its point can be narrowed; one centred on it rises instead.
  if (natural.pivot.x == 0.5f) return _naturalWidth;
  const bool reachesRight = natural.pivot.x == 0;
  // The floor for narrowing, so that no word has to be broken.
  const float narrowest = std::min(std::ceil(contents->WidestWord()), _naturalWidth);
  float width = _naturalWidth;
  // Narrower lines make a taller body, which may reach the side of one more control: each is weighed again.
  for (bool narrowed = true; narrowed;) {
    narrowed = false;
    const Rect body = BodyFor(LayoutAt(dir, width));
    for (const Rect& control : controls) {
      // Only a control that shares some height with the body can stand in the way of its lines.
      const bool level = control.y < body.Max().y && control.Max().y > body.y;
      // A control that the point itself lies beside, such as the one it points at, is not in the way of the lines.
      const float room =
          reachesRight ? control.x - kScreenMargin - body.x : body.Max().x - control.Max().x - kScreenMargin;
      const bool beyond = reachesRight ? control.x > body.x : control.Max().x < body.Max().x;
      if (!level || !beyond || room >= body.width) continue;
      // The text gives up what the body has too much: text of 260 in a body of 300 with room for
      // 240 becomes 200.
      const float clear = std::max(width - (body.width - room), narrowest);
      // At the floor nothing is gained; counting it as narrowed would keep the loop going for
      // ever.
      if (clear >= width) continue;
      width = clear;
      narrowed = true;
    }
  }
  return width;
}

float PratciseBubble::RiseOverControls(Vector2 low, Vector2 size) const {
  // Bodies with an arrow at a corner have been narrowed or flipped instead; lifting one would part
  // it from its point.
  if (_dir != Center && _dir != CenterTop && _dir != CenterBottom) return 0;
  const std::vector<Rect>& controls = ShownControls();
  float rise = 0;
  // A control that it clears may hold it above another, lower one: each is weighed against the body as risen.
  for (bool moved = true; moved;) {
    moved = false;
    const Rect body{low.x, low.y + rise, size.x, size.y};
    for (const Rect& bounds : controls) {
      if (body.Intersection(bounds).IsEmpty()) continue;
      // Measured from the unrisen body, not added up: a top at 150 over a low edge at 100 gives
      // 62. It always exceeds the rise just tested, so the loop ends.
      rise = bounds.Max().y + kScreenMargin - low.y;
      moved = true;
    }
  }
  return rise;
}

// Starts from a body with equal padding around the text: 200 by 60 with paddings of 20 and 10
// gives 240 by 80. The corner directions then add room for an arrow, while the centred ones only
// set the pivot.
PratciseBubble::Layout PratciseBubble::LayoutFor(PratciseBubbleDirection dir, Vector2 textSize, bool hotfix) const {
  Layout plain{textSize,
               {horizontalPadding, -verticalPadding},
               textSize + Vector2(horizontalPadding, verticalPadding) * 2,
               centerSprite};
  switch (dir) {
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
  // The sprite is used as drawn for the lower left corner and flipped for the others.
  layout.mirror = Vector2(atLeft ? 1 : -1, atTop ? -1 : 1);
  layout.gap.x = atLeft ? arrowRoom : -arrowRoom;
  if (atLeft) {
    // The text is placed from the left edge, so only an arrow on that side pushes it along; on the
    // right the added room simply follows it.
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
  // Here the unflipped sprite belongs to the upper left corner, so the vertical sign is the
  // reverse of SideLayout's.
  layout.mirror = Vector2(atLeft ? 1 : -1, atTop ? 1 : -1);
  layout.gap.y = atTop ? -arrowOffsetY : arrowOffsetY;
  if (atTop) {
    // Likewise placed from the top edge, so only an arrow above the text moves it down.
    layout.textPosition.y -= arrowOffsetY;
    layout.insetMax.y = overhang;
  } else {
    layout.insetMin.y = -overhang;
  }
  return layout;
}

void PratciseBubble::Clicked() {
  // Clicks during a clip are dropped; AnimationEventHide and DefaultState clear the flag.
  if (animating) return;
  animating = true;
  if (!IsHidden()) return node->Get<Animator>()->SetTrigger("hide");
  node->Get<Animator>()->SetTrigger("show");
  Show();
  // Read before time is stopped, as AnimationEventHide puts this value back.
  _currentTimeScale = Time::Scale();
  Time::SetScale(0);
}

void PratciseBubble::AnimationEventHide() {
  animating = false;
  Hide();
  Time::SetScale(_currentTimeScale);
  if (auto* host = Scenes::Find<IHintHost>()) host->HintBubbleDefaultText();
}

// Unlike ForceHide, it leaves the time scale alone and tells no host.
void PratciseBubble::DefaultState() {
  animating = false;
  Hide();
  node->Get<Animator>()->SetTrigger("default");
}

// Does at once what the end of the hiding clip would do, then takes the animator back to its
// default.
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
