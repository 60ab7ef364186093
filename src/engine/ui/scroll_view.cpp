#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kSpeedKeptEachSecond = 0.135f;
constexpr float kRestSpeed = 1;       // canvas units a second
constexpr float kSpringTime = 0.1f;   // seconds
constexpr float kFlingFollow = 10;    // how quickly the velocity takes on the finger's, a second
constexpr float kRubberGive = 0.55f;  // the share of a small pull past the end that the content follows
constexpr float kTolerance = 0.01f;   // canvas units
/// Below this speed (canvas units a second) a list that rests on rows makes for the nearest, eased over this time.
constexpr float kSettleSpeed = 300;
constexpr float kSettleTime = 0.12f;  // seconds
constexpr float kRowSlack = 0.5f;     // canvas units that a row may reach past the edge and count as whole

/// How far content pulled past its end really goes: never a whole view.
float Stretch(float pull, float viewSize) {
  return viewSize > 0 ? std::copysign(viewSize - viewSize / (std::abs(pull) * kRubberGive / viewSize + 1), pull) : 0;
}

}  // namespace

Rect ScrollView::ContentBounds() const {
  const Rect bounds = content->BoundsIn(*View().node);
  const Vector2 lack = Max(Vector3(View().Size() - bounds.Size()), Vector3::kZero).XY();
  const Vector2 min = bounds.Min() - lack * content->Pivot();
  return Rect::FromCorners(min, min + bounds.Size() + lack);
}

Vector2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  const Vector2 hidden = bounds.Size() - view.Size(), passed = view.Min() - bounds.Min();
  const auto along = [&](int axis) {
    return hidden[axis] > kTolerance ? passed[axis] / hidden[axis] : (passed[axis] > kTolerance ? 1.0f : 0.0f);
  };
  return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  SetHorizontalPosition(position.x);
  SetVerticalPosition(position.y);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  if (!content || !std::isfinite(position)) return;
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  Vector2 shift;
  shift[axis] = (view.Min() - (bounds.Size() - view.Size()) * position - bounds.Min())[axis];
  if (std::abs(shift[axis]) <= kTolerance) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
  velocity[axis] = 0;
  if (axis == 1) _settling = false;
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  Vector2 back;
  for (const int axis : {0, 1}) {
    const float gapBefore = (bounds.Min() + shift - view.Min())[axis],
                gapAfter = (view.Max() - bounds.Max() - shift)[axis];
    if (Scrolls(axis)) back[axis] = gapBefore > kTolerance ? -gapBefore : (gapAfter > kTolerance ? gapAfter : 0);
  }
  return back;
}

std::vector<const UiRect*> ScrollView::Rows() const {
  std::vector<const UiRect*> rows;
  if (givesRows) {
    for (const UiRect* row : givesRows()) {
      if (row->Height() < View().Height()) rows.push_back(row);
    }
    return rows;
  }
  const UiRect* box = content.Get();
  while (box) {
    rows.clear();
    // What stands as tall as the view, such as a rail beside the rows, is no row.
    for (const Node* child : box->node->Children()) {
      const UiRect* row = child->Get<UiRect>();
      if (row && child->IsActive() && row->Width() > 0 && row->Height() > 0 && row->Height() < View().Height())
        rows.push_back(row);
    }
    box = rows.size() == 1 && rows.front()->node->ChildCount() > 1 ? rows.front() : nullptr;
  }
  return rows;
}

float ScrollView::NearestRowRest() const {
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  const float now = content->AnchoredPosition().y;
  // The content may rise until its foot meets the view's, and sink until its top meets the view's.
  const float highest = now + view.Min().y - bounds.Min().y, lowest = now + view.Max().y - bounds.Max().y;
  std::vector<Rect> rows;
  for (const UiRect* row : Rows()) rows.push_back(row->BoundsIn(*View().node));
  if (rows.empty()) return now;
  // A place where the top edge cuts a row of another column, as in a tree of ties, is a last resort.
  const auto cutsNone = [&](float place) {
    const float edge = view.Max().y - (place - now);
    return std::none_of(rows.begin(), rows.end(), [&](const Rect& row) {
      return row.Max().y > edge + kRowSlack && row.Min().y < edge - kRowSlack;
    });
  };
  // Both ends are resting places, the start with whatever room it leaves above the first row, and the foot. Where the
  // foot cuts a row at the top but the room below the last row allows it, the list ends with a whole row at its top
  // instead, its last row still whole, rather than show a sliver of a row above.
  float end = highest;
  if (!cutsNone(highest)) {
    const float lastFoot = std::ranges::min(rows, {}, [](const Rect& row) { return row.Min().y; }).Min().y;
    const float lastWhole = now + view.Min().y - lastFoot - kRowSlack;
    for (const Rect& row : rows) {
      const float place = now + view.Max().y - row.Max().y;
      if (place >= lastWhole && place < highest && cutsNone(place)) end = end == highest ? place : std::max(end, place);
    }
  }
  float nearest = std::abs(lowest - now) < std::abs(end - now) ? lowest : end;
  bool clean = true;
  for (const Rect& row : rows) {
    const float place = std::clamp(now + view.Max().y - row.Max().y, lowest, highest);
    const bool whole = cutsNone(place);
    if ((whole && !clean) || (whole == clean && std::abs(place - now) < std::abs(nearest - now))) {
      nearest = place;
      clean = whole;
    }
  }
  return nearest;
}

void ScrollView::RestOnNearestRow() {
  if (!content || !restsOnRows || !vertical || horizontal) return;
  content->SetAnchoredY(NearestRowRest());
  velocity.y = 0;
  _settling = false;
}

void ScrollView::Settle() { _settling = restsOnRows && vertical && !horizontal; }

void ScrollView::OnDragArmed(const PointerEvent& pointer) {
  StopMovement();
  _settling = false;
  _stoppedBy = pointer.id;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
  const std::optional<Vector2> point = View().ScreenToLocal(pointer.position, pointer.camera);
  if (!content || !point) return;
  _dragger = pointer.id;
  _grabPoint = *point;
  _grabbedPosition = _lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  const std::optional<Vector2> point = View().ScreenToLocal(pointer.position, pointer.camera);
  if (_dragger != pointer.id || !point) return;
  Vector2 position = content->AnchoredPosition();
  const Vector2 wanted = _grabbedPosition + *point - _grabPoint, back = Overshoot(wanted - position);
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    position[axis] = wanted[axis] + back[axis] - (elastic ? Stretch(back[axis], View().Size()[axis]) : 0);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
  if (_dragger != pointer.id) return;
  _dragger.reset();
  Settle();
}

void ScrollView::Glide(float deltaTime) {
  const Vector2 back = Overshoot({}), start = content->AnchoredPosition();
  if (_settling && back.y == 0 && std::abs(velocity.y) < kSettleSpeed) {
    const float rest = NearestRowRest();
    if (std::abs(rest - start.y) <= kTolerance) {
      _settling = false;
      velocity.y = 0;
      return;
    }
    const float y = Math::SmoothDamp(start.y, rest, velocity.y, kSettleTime, deltaTime);
    content->SetAnchoredY(std::abs(rest - y) < 0.5f ? rest : y);
    return;
  }
  if (back == Vector2::kZero && velocity == Vector2::kZero) return;
  Vector2 position = start;
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (elastic && back[axis] != 0) {
      position[axis] = Math::SmoothDamp(start[axis], start[axis] + back[axis], speed, kSpringTime, deltaTime);
    } else {
      speed = inertia && Scrolls(axis) ? speed * std::pow(kSpeedKeptEachSecond, deltaTime) : 0;
      position[axis] += speed * deltaTime;
    }
    if (std::abs(speed) < kRestSpeed) speed = 0;
  }
  content->SetAnchoredPosition(elastic ? position : position + Overshoot(position - start));
}

void ScrollView::LateUpdate() {
  const float deltaTime = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  if (!content || deltaTime <= 0) return;
  // A finger that stopped the list and is lifted without a drag leaves it to come to rest on a row, as a drag's would.
  if (_stoppedBy && !IsDragging() && std::ranges::none_of(Input::Touches(), [&](const Touch& touch) {
        return touch.fingerId == *_stoppedBy && !touch.IsOver();
      })) {
    _stoppedBy.reset();
    Settle();
  }
  if (IsDragging()) {
    _stoppedBy.reset();
    velocity = Lerp(velocity, (content->AnchoredPosition() - _lastPosition) / deltaTime, deltaTime * kFlingFollow);
  } else {
    Glide(deltaTime);
  }
  _lastPosition = content->AnchoredPosition();

  const Rect bounds = ContentBounds();
  // A turn of the screen leaves the list where it was, which may be within a row: it settles on one again. A change of
  // the content's size, as the bracket's between its views, keeps the place.
  if (_reportedBounds && View().Size() != _restedIn && !IsDragging()) Settle();
  _restedIn = View().Size();
  if (std::exchange(_reportedBounds, bounds) != bounds) scrolled.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  _dragger.reset();
  _stoppedBy.reset();
  _settling = false;
  StopMovement();
}

}  // namespace Engine
