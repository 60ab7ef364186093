#include "career/ui/career_scroll_rect.h"

#include "engine/input/input.h"
#include "engine/math/sort.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Torvesk::Kestrova {
namespace {

// Glides a second.
constexpr float kFastestGlide = 4, kSlowestGlide = 0.5f;
constexpr float kScreensASecond = 2;
constexpr float kEasedGlide = 2;
/// A map left short of its end makes up this share of the way back a second, at most all of it in a frame.
constexpr float kEaseBack = 10;
/// View units between the left edge and a stop moved past it, or the place in view.
constexpr float kStopMargin = 24;
/// View units of a glide too short to take.
constexpr float kStill = 0.5f;
/// View units a second under which a flung map comes to rest: what is left of its fling would only crawl some 15 units
/// on over seconds, and the glide to its rest takes over from there.
constexpr float kCrawl = 30;
/// View units by which an edge may touch a row's margin and still rest between rows.
constexpr float kTouching = 0.01f;
/// The most times that a place brought into view moves on, up or down and then left or right.
constexpr int kRestRounds = 3;

Vector2 Clamped(Vector2 normalized) { return {Math::Clamp01(normalized.x), Math::Clamp01(normalized.y)}; }

}  // namespace

void CareerScrollRect::JumpTo(Node& target, bool toEnd) {
  StopMovement();
  _shown = &target;
  _shownToEnd = toEnd;
  const Vector3 offset = node->InverseTransformPoint(target.Position()) + dragImage->node->LocalPosition();
  content->SetAnchoredPosition(content->AnchoredPosition() - offset.XY() * Vector2(horizontal, vertical));
  if (!horizontal) return SetNormalizedPosition(Clamped(NormalizedPosition()));
  // The stops are judged where the map will rest: no further left than the way's end allows, as `HoldAtLastStop` keeps
  // it, and within its ends, where a map that scrolls both ways shows the rows that its edge may cut.
  if (const std::optional<float> ahead = EndAhead(); ahead && *ahead < 0)
    content->SetAnchoredPosition(content->AnchoredPosition() - Vector2{*ahead, 0});
  SetNormalizedPosition(Clamped(NormalizedPosition()));
  // Back to the right, so that the screen shows no room past the end of the way.
  if (const std::optional<float> shortOf = toEnd && endOnScreen ? ShortOfEnd(endOnScreen()) : std::nullopt;
      shortOf && *shortOf > 0) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{*shortOf, 0});
    SetNormalizedPosition(Clamped(NormalizedPosition()));
  }
  // Up or down to rest between rows, then left or right past the stops cut there, until neither moves it: each may
  // bring others level with the view.
  for (int round = 0; round < kRestRounds; ++round) {
    const float up = vertical ? PastCutRows(target) : 0;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{0, up});
    const float left = PastCutStops(target);
    content->SetAnchoredPosition(content->AnchoredPosition() - Vector2{left, 0});
    SetNormalizedPosition(Clamped(NormalizedPosition()));
    if (std::abs(up) < kStill && std::abs(left) < kStill) break;
  }
}

std::pair<Vector3, Vector3> CareerScrollRect::InView(const std::array<Vector3, 4>& corners) const {
  constexpr float kFar = std::numeric_limits<float>::max();
  Vector3 least{kFar, kFar, kFar}, most{-kFar, -kFar, -kFar};
  for (const Vector3& corner : corners) {
    const Vector3 at = node->InverseTransformPoint(corner);
    least = Min(least, at), most = Max(most, at);
  }
  return {least, most};
}

std::vector<std::pair<float, float>> CareerScrollRect::Stretches(int axis, Vector3 viewLeast, Vector3 viewMost) const {
  const int across = 1 - axis;
  std::vector<std::pair<float, float>> spans;
  for (const auto& stop : stops) {
    const std::optional<std::array<Vector3, 4>> corners = stop();
    if (!corners) continue;
    const auto [least, most] = InView(*corners);
    if (most[across] > viewLeast[across] && least[across] < viewMost[across])
      spans.emplace_back(least[axis], most[axis]);
  }
  SortWith(spans, [](const auto& x, const auto& y) { return CompareValues(x.first, y.first); });
  std::vector<std::pair<float, float>> stretches;
  for (const auto& span : spans) {
    if (stretches.empty() || span.first > stretches.back().second) {
      stretches.push_back(span);
    } else {
      stretches.back().second = std::max(stretches.back().second, span.second);
    }
  }
  return stretches;
}

float CareerScrollRect::PastCutRows(const Node& target) const {
  const UiRect* place = UiRect::On(target);
  if (stops.empty() || !place) return 0;
  const auto [viewLeast, viewMost] = InView(View().WorldCorners());
  const float bottom = viewLeast.y, top = viewMost.y;
  // Within the map's ends, and with the place whole, clear of both edges by the margin where the view has the room.
  const auto [mapLeast, mapMost] = InView(content->WorldCorners());
  float least = top - mapMost.y, most = bottom - mapLeast.y;
  // The place with what stands round it as one stop, such as a node's name.
  auto [placeLeast, placeMost] = InView(place->WorldCorners());
  const Vector3 middle = (placeLeast + placeMost) / 2;
  for (const auto& stop : stops) {
    const std::optional<std::array<Vector3, 4>> corners = stop();
    if (!corners) continue;
    const auto [low, high] = InView(*corners);
    if (low.x <= middle.x && high.x >= middle.x && low.y <= middle.y && high.y >= middle.y)
      placeLeast = Min(placeLeast, low), placeMost = Max(placeMost, high);
  }
  if (const float low = bottom + kStopMargin - placeLeast.y, high = top - kStopMargin - placeMost.y;
      low <= high && low <= most && high >= least) {
    least = std::max(least, low), most = std::min(most, high);
  }
  const std::vector<std::pair<float, float>> rows = Stretches(1, viewLeast, viewMost);
  // The shifts at which an edge would lie in a row, or nearer to it than the margin, or than half the room between it
  // and the next row where there is less.
  constexpr float kOpen = std::numeric_limits<float>::max();
  std::vector<std::pair<float, float>> throughTop, throughBottom;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float below = i == 0 ? kOpen : rows[i].first - rows[i - 1].second;
    const float above = i + 1 == rows.size() ? kOpen : rows[i + 1].first - rows[i].second;
    const float from = rows[i].first - std::min(kStopMargin, below / 2),
                to = rows[i].second + std::min(kStopMargin, above / 2);
    throughTop.emplace_back(top - to, top - from);
    throughBottom.emplace_back(bottom - to, bottom - from);
  }
  // The least shift that keeps both edges between rows or, where none does, the top edge alone, which the bar hides.
  const auto nearest = [&](const std::vector<const std::vector<std::pair<float, float>>*>& through) {
    std::vector<float> candidates = {std::clamp(0.0f, least, most), least, most};
    for (const auto* shifts : through) {
      for (const auto& [from, to] : *shifts) {
        for (const float at : {from, to})
          if (at >= least && at <= most) candidates.push_back(at);
      }
    }
    std::optional<float> best;
    for (const float at : candidates) {
      const bool clear = std::ranges::none_of(through, [at](const auto* shifts) {
        return std::ranges::any_of(
            *shifts, [at](const auto& shift) { return at > shift.first + kTouching && at < shift.second - kTouching; });
      });
      if (clear && (!best || std::abs(at) < std::abs(*best))) best = at;
    }
    return best;
  };
  return nearest({&throughTop, &throughBottom})
      .value_or(nearest({&throughTop}).value_or(std::clamp(0.0f, least, most)));
}

float CareerScrollRect::PastCutStops(const Node& target) const {
  const UiRect* place = UiRect::On(target);
  if (stops.empty() || !place) return 0;
  const auto [viewLeast, viewMost] = InView(View().WorldCorners());
  const float edge = viewLeast.x, far = viewMost.x;
  const auto [placeLeast, placeMost] = InView(place->WorldCorners());
  const float placeLeft = placeLeast.x, placeRight = placeMost.x;
  // The place itself stays whole, clear of the edges by the same margin, and the map goes on to the left to leave the
  // cut stops behind or, where the place would not stay whole, back to the right to show them whole. Nor does it go
  // on to the left past the end of the way, which would only bring it back (`HoldAtLastStop`).
  float mostLeft = std::max(placeLeft - edge - kStopMargin, 0.0f);
  if (const std::optional<float> ahead = EndAhead()) mostLeft = std::clamp(*ahead, 0.0f, mostLeft);
  float mostRight = std::max(far - placeRight - kStopMargin, 0.0f);
  // Shown with the way ending on the screen, it goes back to the right no further than the end has room before the
  // screen's edge, which leaves the furthest stop whole at any height; and it takes the shorter way of the two, since
  // going on to the left opens room past the end.
  const std::optional<float> endRoom = _shownToEnd && endOnScreen ? ShortOfEnd(endOnScreen()) : std::nullopt;
  if (endRoom) mostRight = std::clamp(*endRoom + endMargin, 0.0f, mostRight);
  // Those that lie level with the view: a map that scrolls both ways may hold some above or below it. The edge rests in
  // the room between two stretches, past the whole of the one that it cuts, by the margin or by half the room where
  // there is less.
  const std::vector<std::pair<float, float>> stretches = Stretches(0, viewLeast, viewMost);
  const auto cut = std::ranges::find_if(
      stretches, [&](const auto& stretch) { return stretch.first < edge && stretch.second > edge; });
  if (cut == stretches.end()) return 0;
  constexpr float kOpen = std::numeric_limits<float>::max();
  const float roomAfter = cut + 1 == stretches.end() ? kOpen : (cut + 1)->first - cut->second;
  const float roomBefore = cut == stretches.begin() ? kOpen : cut->first - (cut - 1)->second;
  const float left = cut->second - edge + std::min(kStopMargin, roomAfter / 2);
  const float right = edge - cut->first + std::min(kStopMargin, roomBefore / 2);
  if (endRoom && right <= mostRight && right < left) return -right;
  if (left <= mostLeft) return left;
  return right <= mostRight ? -right : 0;
}

Vector2 CareerScrollRect::ToAStop() const {
  const auto [viewLeast, viewMost] = InView(View().WorldCorners());
  std::optional<Vector2> nearest;
  for (const auto& stop : stops) {
    const std::optional<std::array<Vector3, 4>> corners = stop();
    if (!corners) continue;
    const auto [least, most] = InView(*corners);
    Vector2 shift;
    for (const int axis : {0, 1}) {
      // Clear of the edges by the margin where the view has room for it.
      const float room = (viewMost[axis] - viewLeast[axis]) - (most[axis] - least[axis]);
      if (room < 0) continue;
      const float margin = std::min(kStopMargin, room / 2);
      if (least[axis] < viewLeast[axis] + margin) {
        shift[axis] = viewLeast[axis] + margin - least[axis];
      } else if (most[axis] > viewMost[axis] - margin) {
        shift[axis] = viewMost[axis] - margin - most[axis];
      }
    }
    // Whole already, or within a pixel of it.
    if (shift.Length() < kStill) return {};
    if (!nearest || shift.Length() < nearest->Length()) nearest = shift;
  }
  return nearest.value_or(Vector2{});
}

float CareerScrollRect::ClearOfTheSides() const {
  if (!horizontal || stops.empty()) return 0;
  const auto [viewLeast, viewMost] = InView(View().WorldCorners());
  std::vector<std::pair<float, float>> stretches = Stretches(0, viewLeast, viewMost);
  if (stretches.empty()) return 0;
  const Rect screen = View().ScreenRect();
  if (screen.width <= 0) return 0;
  const float edge = viewLeast.x;
  // The right side is where a panel over the view begins.
  const float far = endOnScreen
                        ? std::min(viewMost.x, edge + (endOnScreen() - screen.x) * View().Size().x / screen.width)
                        : viewMost.x;
  // Within the map's ends, and no further right than the way's end allows.
  const auto [mapLeast, mapMost] = InView(content->WorldCorners());
  const float least = std::min(mapLeast.x - edge, 0.0f);
  float most = std::max(mapMost.x - viewMost.x, 0.0f);
  const std::optional<float> shortOf = endOnScreen ? ShortOfEnd(endOnScreen()) : std::nullopt;
  if (shortOf) most = std::clamp(-*shortOf, 0.0f, most);
  // The rows in view end with the furthest stop that stands mostly in view, up and down, or with the way's end where
  // that does: a sliver of a row at the top or the foot does not hold the view out over empty ground.
  const auto standsInView = [&](const std::array<Vector3, 4>& corners) {
    const auto [least, most] = InView(corners);
    const float middle = (least.y + most.y) / 2;
    return middle > viewLeast.y && middle < viewMost.y ? std::optional(most.x) : std::nullopt;
  };
  float reach = -std::numeric_limits<float>::max();
  for (const auto& stop : stops) {
    if (const std::optional<std::array<Vector3, 4>> corners = stop())
      reach = std::max(reach, standsInView(*corners).value_or(reach));
  }
  bool endInView = false;
  if (const UiRect* end = lastStopWidest ? lastStopWidest.Get()
                          : lastStop     ? UiRect::On(*lastStop)
                                         : nullptr;
      end && end->node->IsActiveInHierarchy()) {
    const std::optional<float> right = standsInView(end->WorldCorners());
    endInView = right.has_value();
    reach = std::max(reach, right.value_or(reach));
  }
  float from = 0;
  if (lastStop && reach > edge && far - reach > endMargin + kStill) {
    from = std::max(reach + endMargin - far, least);
  } else if (shortOf && std::abs(*shortOf) < 1) {
    // At the way's end, which ends there with the last stop at the right edge.
    return 0;
  }
  const auto cuts = [&](float side, float at) {
    return std::ranges::find_if(stretches, [side, at](const auto& stretch) {
      return stretch.first + kTouching < side + at && stretch.second - kTouching > side + at;
    });
  };
  // The shifts at which each side lies just clear of the stretch that it cuts from there, or of the nearest on either
  // side of it: by the margin, or by half the room to the next one where there is less, or only just.
  constexpr float kOpen = std::numeric_limits<float>::max();
  // Clear by the margin where that can be, else only just.
  std::array<std::vector<float>, 2> candidates = {std::vector<float>{from, 0}, std::vector<float>{}};
  for (const float side : {edge, far}) {
    const auto next =
        std::ranges::find_if(stretches, [at = side + from](const auto& stretch) { return stretch.second > at; });
    for (auto near = next == stretches.begin() ? next : next - 1; near != stretches.end() && near <= next; ++near) {
      const float before = near == stretches.begin() ? kOpen : near->first - (near - 1)->second;
      const float after = near + 1 == stretches.end() ? kOpen : (near + 1)->first - near->second;
      candidates[0].push_back(near->first - std::min(kStopMargin, before / 2) - side);
      candidates[0].push_back(near->second + std::min(kStopMargin, after / 2) - side);
      candidates[1].push_back(near->first - 2 * kTouching - side);
      candidates[1].push_back(near->second + 2 * kTouching - side);
    }
  }
  // Within the width of the widest stop that a side cuts, and the margins: stops that meet, such as a row of names,
  // can run far along the map.
  float within = 0;
  for (const auto& stop : stops) {
    const std::optional<std::array<Vector3, 4>> corners = stop();
    if (!corners) continue;
    const auto [low, high] = InView(*corners);
    if (high.y <= viewLeast.y || low.y >= viewMost.y) continue;
    for (const float side : {edge + from, far + from}) {
      if (low.x + kTouching < side && high.x - kTouching > side) within = std::max(within, high.x - low.x);
    }
  }
  within += 2 * kStopMargin;
  // Short of the way's end, level with the view, by no more than that or a quarter of the view's width: the map goes on
  // to show the end whole.
  if (endInView && shortOf && -*shortOf > 0 && -*shortOf <= std::max(within, (viewMost.x - viewLeast.x) / 4))
    return std::clamp(-*shortOf, least, most);
  const auto nearest = [&](const std::vector<float>& shifts, bool bothSides) {
    std::optional<float> best;
    for (const float at : shifts) {
      if (at < least - kTouching || at > most + kTouching || std::abs(at - from) > within ||
          cuts(far, at) != stretches.end() || (bothSides && cuts(edge, at) != stretches.end()))
        continue;
      if (!best || std::abs(at - from) < std::abs(*best - from)) best = at;
    }
    return best;
  };
  // Where no rest keeps both sides clear, the right one: so the way ends whole at the foot of the basics map.
  for (const bool bothSides : {true, false}) {
    for (const std::vector<float>& shifts : candidates) {
      if (const std::optional<float> best = nearest(shifts, bothSides)) return std::clamp(*best, least, most);
    }
  }
  return std::clamp(from, least, most);
}

float CareerScrollRect::FilledUpAndDown() const {
  if (!vertical || stops.empty()) return 0;
  const auto [viewLeast, viewMost] = InView(View().WorldCorners());
  // The rows that stand mostly in view, level with it, and whether the map has more past either edge.
  float foot = std::numeric_limits<float>::max(), top = -foot;
  bool below = false, above = false;
  for (const auto& stop : stops) {
    const std::optional<std::array<Vector3, 4>> corners = stop();
    if (!corners) continue;
    const auto [least, most] = InView(*corners);
    if (most.x <= viewLeast.x || least.x >= viewMost.x) continue;
    const float middle = (least.y + most.y) / 2;
    below = below || middle < viewLeast.y, above = above || middle > viewMost.y;
    if (middle > viewLeast.y && middle < viewMost.y) foot = std::min(foot, least.y), top = std::max(top, most.y);
  }
  if (foot > top) return 0;
  float fill = 0;
  // Or where the sides' rest has brought in a row that an edge cuts there.
  if (above && !below && (foot - viewLeast.y > kStopMargin + kStill || foot < viewLeast.y - kStill)) {
    fill = viewLeast.y + kStopMargin - foot;
  } else if (below && !above && (viewMost.y - top > kStopMargin + kStill || top > viewMost.y + kStill)) {
    fill = viewMost.y - kStopMargin - top;
  } else {
    return 0;
  }
  // Within the map's ends.
  const auto [mapLeast, mapMost] = InView(content->WorldCorners());
  const float least = std::min(viewMost.y - mapMost.y, 0.0f), most = std::max(viewLeast.y - mapLeast.y, 0.0f);
  // The edge that the rows come in by rests between them too, just clear of one: the furthest such rest on the way
  // there, which leaves none of the rows in view cut at the other edge; none where the next row has no room.
  const std::vector<std::pair<float, float>> rows = Stretches(1, viewLeast, viewMost);
  const float coming = fill < 0 ? viewMost.y : viewLeast.y, going = fill < 0 ? viewLeast.y : viewMost.y;
  const auto cuts = [&](float side, float at) {
    return std::ranges::any_of(rows, [side, at](const auto& row) {
      return row.first + kTouching < side - at && row.second - kTouching > side - at;
    });
  };
  std::vector<float> candidates = {fill};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float under = i == 0 ? kStopMargin * 2 : rows[i].first - rows[i - 1].second;
    const float over = i + 1 == rows.size() ? kStopMargin * 2 : rows[i + 1].first - rows[i].second;
    candidates.push_back(coming - rows[i].first + std::min(kStopMargin, under / 2));
    candidates.push_back(coming - rows[i].second - std::min(kStopMargin, over / 2));
  }
  std::optional<float> best;
  for (const float at : candidates) {
    if (at * fill <= 0 || std::abs(at) > std::abs(fill) + kTouching || at < least - kTouching ||
        at > most + kTouching || cuts(coming, at) || cuts(going, at))
      continue;
    if (!best || std::abs(at) > std::abs(*best)) best = at;
  }
  return best ? std::clamp(*best, least, most) : 0;
}

void CareerScrollRect::Rest() {
  const Vector2 start = content->AnchoredPosition();
  content->SetAnchoredPosition(start + ToAStop());
  // Up or down to fill the view, then left or right as its sides ask, and again while the view fills: other rows come
  // into view.
  for (int round = 0; round < kRestRounds; ++round) {
    const float up = FilledUpAndDown();
    if (round > 0 && std::abs(up) < kStill) break;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{0, up});
    const float left = ClearOfTheSides();
    content->SetAnchoredPosition(content->AnchoredPosition() - Vector2{left, 0});
  }
  const Vector2 end = content->AnchoredPosition();
  content->SetAnchoredPosition(start);
  StopMovement();
  if (Distance(start, end) < kStill) return;
  scrollStartPos = start;
  scrollEndPos = end;
  scrollSpeedModifier = easedGlide ? kEasedGlide : kFastestGlide;
  scrollTimer = 0;
  // The map still takes a finger: the next drag ends the glide where it is.
  scrolling = _resting = true;
}

void CareerScrollRect::GlideTo(Node& target, bool leisurely, bool force, bool toEnd) {
  if (scrolling && !force && !_resting) return;
  scrollStartPos = content->AnchoredPosition();
  JumpTo(target, toEnd);
  scrollEndPos = content->AnchoredPosition();
  content->SetAnchoredPosition(scrollStartPos);

  const float pace = kScreensASecond * View().Width() / std::max(Distance(scrollStartPos, scrollEndPos), 1.0f);
  scrollSpeedModifier = leisurely ? Math::Clamp(pace, kSlowestGlide, kFastestGlide) : kFastestGlide;
  if (easedGlide) scrollSpeedModifier = kEasedGlide;
  scrollTimer = 0;
  scrolling = true;
  // It takes over from a rest that a let-go still awaits.
  _resting = _letGo = false;
  dragImage->catchesPointers = false;
}

void CareerScrollRect::OnDragArmed(const PointerEvent& pointer) {
  ScrollView::OnDragArmed(pointer);
  _heldBy = pointer.id;
  if (!_resting || !scrolling) return;
  scrolling = _resting = false;
  _letGo = true;
  dragImage->catchesPointers = true;
}

void CareerScrollRect::OnDrag(const PointerEvent& pointer) {
  if (std::exchange(_resting, false) && scrolling) scrolling = false;
  ScrollView::OnDrag(pointer);
  wasDragging = true;
  _shown = nullptr;
}

void CareerScrollRect::OnEndDrag(const PointerEvent& pointer) {
  ScrollView::OnEndDrag(pointer);
  _letGo = true;
}

void CareerScrollRect::Update() {
  // A map whose screen is hidden, as behind the match preview, holds its glide where it is until it shows again.
  const Canvas* canvas = Canvas::Holding(*node);
  if (!scrolling || (canvas && !canvas->IsShown())) return;
  scrollTimer += Time::Delta() * scrollSpeedModifier;
  float share = scrollTimer;
  if (easedGlide) {
    // A smooth step of a quarter sine: gentle at both ends. The last frame keeps its own eased share.
    const float u = std::sin(scrollTimer * Math::kPi / 2);
    share = Math::Clamp01(u * u * (3 - 2 * u));
  }
  content->SetAnchoredPosition(Lerp(scrollStartPos, scrollEndPos, share));
  scrolling = scrollTimer < 1;
  // A glide to a rest still takes a finger on the map's ground from its first frame to its last.
  dragImage->catchesPointers = !scrolling || _resting;
  _resting = _resting && scrolling;
}

void CareerScrollRect::LateUpdate() {
  const Vector2 size = View().Size();
  if (_viewSize && *_viewSize != size && !IsDragging()) KeepPlace();
  _viewSize = size;
  ScrollView::LateUpdate();
  HoldAtLastStop();
  if (_heldBy && std::ranges::none_of(Input::Touches(), [&](const Touch& touch) {
        return touch.fingerId == *_heldBy && !touch.IsOver();
      }))
    _heldBy.reset();
  // Once the fling and the spring back at the ends are over, and no finger holds the map.
  if (_letGo && !_heldBy && !IsDragging() && !scrolling && velocity.Length() < kCrawl) {
    _letGo = false;
    Rest();
  }
  if (!_shown && Overflows()) _place = NormalizedPosition();
  UpdateParallax();
  if (std::exchange(isClick, false) && !wasDragging) tapped.Raise();
  // A drag that began on a node ends without a click, and must not swallow the next tap.
  wasDragging = wasDragging && IsDragging();
}

void CareerScrollRect::KeepPlace() {
  _backToEnd = _atEnd;
  if (!_shown) {
    // The share of the way may show other rows at the new size, on a map that scrolls up and down: it then comes
    // to rest as if let go there.
    SetNormalizedPosition(_place);
    _letGo = vertical;
    return;
  }
  // A glide under way goes on anew, to its place as the new size shows it.
  scrolling ? GlideTo(*_shown, false, true, _shownToEnd) : JumpTo(*_shown, _shownToEnd);
}

std::optional<float> CareerScrollRect::EndAhead() const {
  if (!lastStop || !dragImage) return std::nullopt;
  return node->InverseTransformPoint(lastStop->Position()).x + dragImage->node->LocalPosition().x;
}

std::optional<float> CareerScrollRect::ShortOfEnd(float right) const {
  const UiRect* widest = lastStopWidest ? lastStopWidest.Get() : lastStop ? UiRect::On(*lastStop) : nullptr;
  const Rect view = View().ScreenRect();
  if (!widest || view.width <= 0) return std::nullopt;
  return (right - widest->ScreenRect().Max().x) * View().Size().x / view.width - endMargin;
}

void CareerScrollRect::LetGo() {
  if (!_shown || !lastStop || !horizontal || !endOnScreen) return;
  const std::optional<float> now = ShortOfEnd(View().ScreenRect().Max().x);
  if (!now) return;
  // Judged where a glide under way would leave the map: the content moves left as the last stop does.
  const float atRest = *now - (scrolling ? scrollEndPos.x - content->AnchoredPosition().x : 0);
  if (atRest <= 0) return;
  if (scrolling) {
    scrolling = false;
    dragImage->catchesPointers = true;
  }
  _shown = nullptr;
  // From where it is, short of the end by as much as it is now, which the map then makes up as it eases back.
  if (const std::optional<float> slack = ShortOfEnd(endOnScreen())) _endSlack = std::max(*slack, 0.0f);
}

void CareerScrollRect::Settle() {
  if (!_shown || scrolling) return;
  GlideTo(*_shown, false, false, true);
  // Already at rest there.
  if (Distance(scrollStartPos, scrollEndPos) < kStill) {
    scrolling = false;
    dragImage->catchesPointers = true;
    content->SetAnchoredPosition(scrollEndPos);
  }
}

void CareerScrollRect::HoldAtLastStop() {
  if (!lastStop || !horizontal || !dragImage) return;
  const std::optional<float> shortOf = endOnScreen ? ShortOfEnd(endOnScreen()) : std::nullopt;
  const bool toEdge = shortOf.has_value();
  // How far short of the screen's edge the last stop lies.
  const float shortOfEnd = shortOf.value_or(0);
  if (!toEdge || _shown) {
    _atEnd = false;
    const float ahead = *EndAhead();
    if (ahead < 0) {
      content->SetAnchoredPosition(content->AnchoredPosition() - Vector2{ahead, 0});
      velocity.x = std::max(velocity.x, 0.0f);
    }
    _endSlack = std::max(shortOfEnd, 0.0f);
    return;
  }
  // Moved by the player: the way ends with the last stop at the screen's edge. A map that he takes from short of
  // that, where it showed a place, goes no further left under his finger, and eases back once he lets go. A map at
  // its end stays there when the view changes its size.
  if (!IsDragging() && !scrolling) _endSlack *= 1 - Math::Clamp01(Time::UnscaledDelta() * kEaseBack);
  if (_endSlack < 0.5f) _endSlack = 0;
  float shift = 0;
  if (shortOfEnd > _endSlack) {
    shift = shortOfEnd - _endSlack;
    velocity.x = std::max(velocity.x, 0.0f);
  } else if (std::exchange(_backToEnd, false) && shortOfEnd < 0) {
    shift = shortOfEnd;
  }
  content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{shift, 0});
  _endSlack = std::min(_endSlack, std::max(shortOfEnd - shift, 0.0f));
  _atEnd = std::abs(shortOfEnd - shift) < 1;
}

bool CareerScrollRect::Overflows() const {
  const Vector2 hidden = content->BoundsIn(*View().node).Size() - View().Size();
  return (!horizontal || hidden.x > 1) && (!vertical || hidden.y > 1);
}

void CareerScrollRect::UpdateParallax() {
  for (ScrollView* layer : scrollParallaxes) layer->SetNormalizedPosition(Clamped(NormalizedPosition()));
}

}  // namespace Torvesk::Kestrova
