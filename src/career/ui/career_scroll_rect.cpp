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

Vector2 Clamped(Vector2 normalized) { return {Math::Clamp01(normalized.x), Math::Clamp01(normalized.y)}; }

}  // namespace

void CareerScrollRect::JumpTo(Node& target, bool toEnd) {
  StopMovement();
  _turned = false;
  _dragFrom.reset();
  _letGoAt.reset();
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
  // Then on to a rest, no further left than the way's end allows while the place is kept in view.
  const std::optional<float> ahead = EndAhead();
  content->SetAnchoredPosition(content->AnchoredPosition() +
                               RestShift(&target, ahead ? std::optional(-*ahead) : std::nullopt, false));
  SetNormalizedPosition(Clamped(NormalizedPosition()));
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

namespace {

/// A stop's extent in the view's units.
struct Extent {
  Vector2 least, most;
  Extent Shifted(Vector2 shift) const { return {least + shift, most + shift}; }
  Vector2 Middle() const { return (least + most) / 2; }
};

/// What a rest is judged by, the first that differs deciding.
struct RestScore {
  /// How far the place brought into view, and what holds it, lies outside the view.
  float placeOut = 0;
  /// The way's end, near, is not shown whole.
  bool endCut = false;
  /// Stops cut by the top edge, under the bar's buttons, then those cut by a side or the foot, and those whole but hard
  /// against an edge.
  int cutAtTop = 0, cut = 0, tight = 0;
  /// Of those, the stops cut by a side.
  int cutAtSide = 0;
  /// A place shown in the whole view: ground along a side of the view past which a stop would come in whole.
  float strayed = 0;
  /// The top edge cuts a stop short of the map's top or foot: where it must, the map rests at an end, where the
  /// screen's height sets it.
  bool cutShortOfAnEnd = false;
  /// Where a stop must be cut, the left side, where the eye starts, is clear.
  bool cutAtLeft = false;
  /// A place brought into view: there the left side, where the eye starts, is kept clear before the view is filled.
  bool placed = false;
  /// Cut stops of which less than half shows: a sliver at an edge, which a tap meant for the edge finds.
  int slivers = 0;
  /// Room past the way's end, where the map is shown with the way ending on the screen.
  float pastEnd = 0;
  /// Empty ground past the stops level with the view, where the map has more.
  float empty = 0;
  float move = 0;

  bool operator<(const RestScore& other) const {
    constexpr float kLength = 1;
    if (std::abs(placeOut - other.placeOut) > kStill) return placeOut < other.placeOut;
    if (cutAtTop != other.cutAtTop) return cutAtTop < other.cutAtTop;
    if (cutShortOfAnEnd != other.cutShortOfAnEnd) return !cutShortOfAnEnd;
    // The way's end, near, shows whole before any other stop does: a map taken to its end stays there, where a stop
    // too wide for what the screen leaves of the view beside the end is cut.
    if (endCut != other.endCut) return !endCut;
    if (placed && cutAtLeft != other.cutAtLeft) return !cutAtLeft;
    // Clean at the sides, where the eye follows the way, before the foot, which the screen's height may have to cut.
    if ((cutAtSide == 0) != (other.cutAtSide == 0)) return cutAtSide == 0;
    if (std::abs(strayed - other.strayed) > kLength) return strayed < other.strayed;
    // Clean; where neither is, filled before fewer cuts.
    if ((cut == 0) != (other.cut == 0)) return cut == 0;
    if (std::abs(empty - other.empty) > kLength) return empty < other.empty;
    if (std::abs(pastEnd - other.pastEnd) > kLength) return pastEnd < other.pastEnd;
    if (cut != other.cut) return cut < other.cut;
    if (cutAtLeft != other.cutAtLeft) return !cutAtLeft;
    if (slivers != other.slivers) return slivers < other.slivers;
    if (tight != other.tight) return tight < other.tight;
    return move < other.move;
  }
};

Vector2 Least(Vector2 x, Vector2 y) { return {std::min(x.x, y.x), std::min(x.y, y.y)}; }
Vector2 Most(Vector2 x, Vector2 y) { return {std::max(x.x, y.x), std::max(x.y, y.y)}; }

/// Candidates rounded to a quarter of a unit, without repeats.
std::vector<float> Distinct(std::vector<float> values) {
  for (float& value : values) value = std::round(value * 4) / 4;
  SortWith(values, [](float x, float y) { return CompareValues(x, y); });
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

}  // namespace

std::optional<std::pair<float, float>> CareerScrollRect::AfterDrag(Vector2 back, int axis) {
  const float away = std::abs(back[axis]);
  if (away <= kStill || 2 * away < back.Length()) return std::nullopt;
  const float backwards = away / 2, onwards = std::max(away, kOnwardAfterDrag);
  return back[axis] < 0 ? std::pair{-backwards, onwards} : std::pair{-onwards, backwards};
}

bool CareerScrollRect::Keeps(Vector2 shift, Vector2 back) {
  for (const int axis : {0, 1}) {
    const std::optional<std::pair<float, float>> reach = AfterDrag(back, axis);
    if (reach && (shift[axis] < reach->first - kStill || shift[axis] > reach->second + kStill)) return false;
  }
  return true;
}

std::optional<std::pair<float, float>> CareerScrollRect::ReachAfterDrag(int axis) const {
  if (!keepsDrags || !_dragFrom || !_letGoAt || !content) return std::nullopt;
  const std::optional<std::pair<float, float>> reach = AfterDrag(*_dragFrom - *_letGoAt, axis);
  if (!reach) return std::nullopt;
  const float since = (*_letGoAt)[axis] - content->AnchoredPosition()[axis];
  return std::pair{reach->first + since, reach->second + since};
}

Vector2 CareerScrollRect::RestShift(const Node* target, std::optional<float> endFloor, bool pastEnd, bool* cut,
                                    std::optional<Vector2> back) const {
  if (cut) *cut = false;
  const Rect screen = View().ScreenRect();
  if (stops.empty() || screen.width <= 0) return {};
  const auto [viewLeast, viewMost] = InView(View().WorldCorners());
  // The view less the panel over its right side, if one is open. A place brought into view to be shown beside its panel
  // leaves the panel's room, as wide as the touches are taken past the view's right side, whether or not the panel
  // has slid in yet: a stop under it does not show, and one that its left edge cuts is cut.
  const Vector2 low = viewLeast.XY();
  Vector2 high{endOnScreen ? std::min(viewMost.x, low.x + (endOnScreen() - screen.x) * View().Size().x / screen.width)
                           : viewMost.x,
               viewMost.y};
  bool besidePanel = false;
  if (target && !_shownToEnd && dragImage && panelIn && panelIn()) {
    const float panel = InView(dragImage->rect->WorldCorners()).second.x - viewMost.x;
    besidePanel = panel > 0;
    if (besidePanel) high.x = std::min(high.x, viewMost.x - panel);
  }
  // The pinned panel's left edge, beyond which a place shown in the whole view would be hidden, and the rows it spans.
  std::optional<Extent> cover;
  if (target && !besidePanel && pinnedCover) {
    if (const std::optional<std::array<Vector3, 4>> corners = pinnedCover()) {
      const auto [from, to] = InView(*corners);
      cover = Extent{from.XY(), to.XY()};
    }
  }
  const std::array<bool, 2> moves = {horizontal, vertical};
  std::vector<Extent> extents;
  for (const auto& stop : stops) {
    if (const std::optional<std::array<Vector3, 4>> corners = stop()) {
      const auto [from, to] = InView(*corners);
      extents.push_back({from.XY(), to.XY()});
    }
  }
  // Within the map's ends, and no further left than the way's end allows.
  const auto [mapLeast, mapMost] = InView(content->WorldCorners());
  Vector2 least = Least(viewMost.XY() - mapMost.XY(), Vector2{}), most = Most(low - mapLeast.XY(), Vector2{});
  // The place with what stands round it as one stop, such as a node's name.
  // And those that hold it with others, such as a tie's card its two legs, as far as there is room for them.
  std::optional<Extent> place;
  std::vector<Extent> holders;
  if (const UiRect* rect = target ? UiRect::On(*target) : nullptr) {
    const auto [from, to] = InView(rect->WorldCorners());
    place = Extent{from.XY(), to.XY()};
    const Extent own = *place;
    const auto within = [](const Extent& outer, Vector2 at) {
      return outer.least.x <= at.x && outer.most.x >= at.x && outer.least.y <= at.y && outer.most.y >= at.y;
    };
    for (const Extent& extent : extents) {
      if (within(own, extent.Middle())) {
        place = Extent{Least(place->least, extent.least), Most(place->most, extent.most)};
      } else if (within(extent, own.Middle())) {
        holders.push_back(extent);
      }
    }
  }
  // The way's end: the last stop, with what stands round it, and what reaches further right than it. It counts while a
  // panel that covered it has it put away, as it still ends the way.
  std::vector<Extent> ends;
  for (const UiRect* rect : {lastStop ? UiRect::On(*lastStop) : nullptr, lastStopWidest.Get()}) {
    // Beside its panel, the way's end may lie under the panel, as the rest of the map there does.
    if (!rect || !endOnScreen || besidePanel) continue;
    const auto [from, to] = InView(rect->WorldCorners());
    Extent end{from.XY(), to.XY()};
    for (const Extent& extent : extents) {
      const Vector2 middle = extent.Middle();
      if (from.x <= middle.x && to.x >= middle.x && from.y <= middle.y && to.y >= middle.y)
        end = Extent{Least(end.least, extent.least), Most(end.most, extent.most)};
    }
    ends.push_back(end);
  }

  const auto level = [&](const Extent& extent, int axis) {
    const float middle = extent.Middle()[1 - axis];
    return middle > low[1 - axis] && middle < high[1 - axis];
  };
  const auto shows = [&](const Extent& extent) {
    return extent.most.x > low.x + kTouching && extent.least.x < high.x - kTouching &&
           extent.most.y > low.y + kTouching && extent.least.y < high.y - kTouching;
  };
  // Inside the view along the axes that it scrolls, by `margin`.
  const auto inside = [&](const Extent& extent, float margin) {
    for (const int axis : {0, 1}) {
      if (moves[axis] && (extent.least[axis] < low[axis] + margin || extent.most[axis] > high[axis] - margin))
        return false;
    }
    return true;
  };
  // The empty ground along an axis past the stops level with the view: the margin of the way's end is not empty.
  const auto empty = [&](Vector2 shift, std::optional<int> along = std::nullopt) {
    float sum = 0;
    for (const int axis : {0, 1}) {
      if (!moves[axis] || (along && axis != *along)) continue;
      const float margin = axis == 0 ? std::max(kStopMargin, endMargin) : kStopMargin;
      // The stops level with the view that stand mostly in it (up and down, all those across from it), and whether
      // some lie mostly past either edge.
      float first = std::numeric_limits<float>::max(), last = -first;
      bool pastLow = false, pastHigh = false;
      for (const Extent& extent : extents) {
        const Extent at = extent.Shifted(shift);
        // Up and down, those that reach across from the view at all.
        if (axis == 0 ? !level(at, axis) : at.most.x <= low.x || at.least.x >= high.x) continue;
        const float middle = at.Middle()[axis];
        pastLow = pastLow || middle < low[axis], pastHigh = pastHigh || middle > high[axis];
        if (axis == 1 || (middle >= low[axis] && middle <= high[axis]))
          first = std::min(first, at.least[axis]), last = std::max(last, at.most[axis]);
      }
      if (first > last) {
        sum += high[axis] - low[axis];
        continue;
      }
      // Ground past those at one edge is empty where the map has none past it and more past the other, to move in.
      if (pastHigh && !pastLow) sum += std::max(first - margin - low[axis], 0.0f);
      if (pastLow && !pastHigh) sum += std::max(high[axis] - margin - last, 0.0f);
    }
    return sum;
  };

  // Ground along a side of the view, as wide as it lies clear of the stops that reach into the view, where a stop past
  // that side would come in whole within it.
  const auto strayed = [&](Vector2 shift) {
    float sum = 0;
    for (const int axis : {0, 1}) {
      if (!moves[axis]) continue;
      for (const bool atHigh : {false, true}) {
        const float edge = atHigh ? high[axis] : low[axis];
        float room = high[axis] - low[axis], need = std::numeric_limits<float>::max();
        for (const Extent& extent : extents) {
          const Extent at = extent.Shifted(shift);
          if (at.most[1 - axis] <= low[1 - axis] || at.least[1 - axis] >= high[1 - axis]) continue;
          const float past = atHigh ? at.least[axis] - edge : edge - at.most[axis];
          if (past < -kTouching) {
            room = std::min(room, std::max(atHigh ? edge - at.most[axis] : at.least[axis] - edge, 0.0f));
          } else {
            need = std::min(need, atHigh ? at.most[axis] - edge : edge - at.least[axis]);
          }
        }
        if (need <= room) sum += room;
      }
    }
    return sum;
  };

  // A map let go may rest past the way's end by as much as the end's own margin, so that a stop cut at its left side
  // need not be. Shown with the way ending on the screen, it may leave room past the end as wide as the widest stop
  // that a side cuts there, with the margins.
  if (endFloor) least.x = std::min(std::max(least.x, *endFloor - (pastEnd ? endMargin : 0)), most.x);
  const std::optional<float> wayEnds = target && _shownToEnd && endOnScreen ? ShortOfEnd(endOnScreen()) : std::nullopt;
  if (wayEnds) {
    float widest = 0;
    for (const Extent& extent : extents) {
      if (shows(extent) && !inside(extent, -kTouching))
        widest = std::max(widest, extent.most.x - extent.least.x + 2 * kStopMargin);
    }
    least.x = std::min(std::max(least.x, *wayEnds - widest), most.x);
  }
  for (const int axis : {0, 1}) {
    if (!moves[axis]) least[axis] = most[axis] = 0;
  }
  // How far it may move: where an edge cuts a stop, by the width of the widest such stop and the margins or by a
  // quarter of the view, whichever is more, and further by as much empty ground as it shows. A place brought into view
  // may move as far as it stays whole. The way's end is near where it lies level with the view, within that reach or a
  // quarter of the view of showing whole: the map then shows it whole.
  Vector2 reach;
  bool anyCut = false;
  for (const Extent& extent : extents) {
    if (shows(extent) && !inside(extent, -kTouching)) {
      reach = Most(reach, extent.most - extent.least + Vector2{2, 2} * kStopMargin);
      anyCut = true;
    }
  }
  if (anyCut) reach = Most(reach, (high - low) / 4);
  const float endReach = std::max(reach.x, (high.x - low.x) / 4);
  if (place) reach = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  std::erase_if(ends, [&](const Extent& end) {
    return !level(end, 0) || end.most.x - high.x > endReach || low.x - end.least.x > endReach;
  });

  // Where an edge lies just clear of a stop, on either side of it, by the margin or only just (by more than the
  // rounding of the candidates, which would otherwise take it back across the edge); where the stops level
  // with the view fill it; where the way ends; where it is now.
  std::array<std::vector<float>, 2> candidates;
  for (const int axis : {0, 1}) {
    std::vector<float>& at = candidates[axis];
    at = std::vector<float>{0, least[axis], most[axis]};
    if (!moves[axis]) continue;
    if (axis == 0 && endFloor) at.push_back(*endFloor);
    if (axis == 0 && wayEnds) at.push_back(*wayEnds);
    const float fill = axis == 0 ? std::max(kStopMargin, endMargin) : kStopMargin;
    std::vector<Extent> around = extents;
    if (place) around.push_back(*place);
    if (axis == 0 && place && cover) at.push_back(cover->least.x - kStopMargin - place->most.x);
    for (const Extent& extent : around) {
      for (const float margin : {kStopMargin, kStopMargin / 2, kStill, fill}) {
        for (const float side : {low[axis], high[axis]}) {
          at.push_back(side - margin - extent.most[axis]);
          at.push_back(side + margin - extent.least[axis]);
        }
      }
    }
    // A map let go at its top or its foot stays there, unless it shows more than a quarter of its height of empty
    // ground or the top edge cuts a stop: the screen's height then sets where the other edge rests.
    if (axis == 1 && !place && (std::abs(least.y) < kStill || std::abs(most.y) < kStill) &&
        empty({}) < (high.y - low.y) / 4 && std::ranges::none_of(extents, [&](const Extent& extent) {
          return shows(extent) && extent.most.y > high.y + kTouching;
        })) {
      at = {0};
      continue;
    }
    const float far = std::max(reach[axis] + empty({}, axis), axis == 0 && !ends.empty() ? endReach : 0.0f);
    std::erase_if(at, [&](float shift) {
      return shift < least[axis] - kTouching || shift > most[axis] + kTouching || std::abs(shift) > far;
    });
    for (float& shift : at) shift = std::clamp(shift, least[axis], most[axis]);
    // Not back to where the player dragged the map from, nor on further than he dragged it.
    if (back) {
      std::erase_if(at, [&](float shift) {
        Vector2 along;
        along[axis] = shift;
        return !Keeps(along, *back);
      });
    }
    at = Distinct(std::move(at));
  }

  std::optional<std::pair<RestScore, Vector2>> best;
  for (const float x : candidates[0]) {
    for (const float y : candidates[1]) {
      const Vector2 shift{x, y};
      RestScore score;
      score.placed = place.has_value();
      const auto out = [&](const Extent& extent) {
        const Extent at = extent.Shifted(shift);
        float sum = 0;
        for (const int axis : {0, 1}) {
          if (!moves[axis]) continue;
          sum += std::max(low[axis] - at.least[axis], 0.0f) + std::max(at.most[axis] - high[axis], 0.0f);
        }
        return sum;
      };
      if (place) score.placeOut = out(*place);
      // The cover stays where it is on the screen as the map moves under it.
      if (place && cover) {
        const Extent at = place->Shifted(shift);
        if (at.most.y > cover->least.y && at.least.y < cover->most.y)
          score.placeOut += std::max(at.most.x - cover->least.x, 0.0f);
      }
      for (const Extent& holder : holders) score.placeOut += out(holder);
      for (const Extent& extent : extents) {
        const Extent at = extent.Shifted(shift);
        // Beside its panel, the place stays where the game shows it for what reaches under the panel: that is hidden
        // or covered by it, as the map's own would be, and only the open sides of the view are judged.
        if (!shows(at) || (besidePanel && at.most.x > high.x + kTouching)) continue;
        if (vertical && at.most.y > high.y + kTouching) {
          ++score.cutAtTop;
        } else if (!inside(at, -kTouching)) {
          ++score.cut;
          score.cutAtLeft = score.cutAtLeft || (horizontal && at.least.x < low.x - kTouching);
          score.cutAtSide += horizontal && (at.least.x < low.x - kTouching || at.most.x > high.x + kTouching);
          for (const int axis : {0, 1}) {
            const float shown = std::min(at.most[axis], high[axis]) - std::max(at.least[axis], low[axis]);
            if (moves[axis] && shown < (at.most[axis] - at.least[axis]) / 2) {
              ++score.slivers;
              break;
            }
          }
        } else if (!inside(at, kStopMargin - kStill)) {
          ++score.tight;
        }
      }
      // A place shown beside its panel stays where the game shows it, but for the edges' demands; one shown in the
      // whole view leaves no ground along a side that a stop past it would fill, and one shown with the way ending on
      // the screen fills the view along the map.
      if (target && !besidePanel) score.strayed = strayed(shift);
      if (!target) {
        score.empty = empty(shift);
      } else if (_shownToEnd) {
        score.empty = empty(shift, 0);
      }
      score.endCut =
          std::ranges::any_of(ends, [&](const Extent& end) { return !inside(end.Shifted(shift), -kTouching); });
      if (wayEnds) score.pastEnd = std::max(*wayEnds - x, 0.0f);
      score.cutShortOfAnEnd = score.cutAtTop > 0 && std::abs(y - least.y) > kStill && std::abs(y - most.y) > kStill;
      score.move = shift.Length();
      if (!best || score < best->first) best = {score, shift};
    }
  }
  if (cut && best) *cut = best->first.cutAtSide > 0 || best->first.cutAtTop > 0;
  return best ? best->second : Vector2{};
}

void CareerScrollRect::Rest() {
  const Vector2 start = content->AnchoredPosition();
  const std::optional<float> endFloor = lastStop && endOnScreen ? ShortOfEnd(endOnScreen()) : std::nullopt;
  // Where it rests from here, and whether it still cuts a stop there: after a drag, `back` away from where it began, a
  // rest that it `Keeps`.
  const auto rest = [&](std::optional<Vector2> back, bool& cut) {
    Vector2 end = start + RestShift(nullptr, endFloor, true, &cut, back);
    // A rest that still cuts a stop looks again from there, as far again, and takes a clean rest that it finds.
    if (cut) {
      content->SetAnchoredPosition(end);
      bool stillCut = false;
      const Vector2 further = RestShift(nullptr, endFloor ? std::optional(*endFloor - (end.x - start.x)) : std::nullopt,
                                        true, &stillCut, back ? std::optional(*back - (end - start)) : std::nullopt);
      content->SetAnchoredPosition(start);
      if (!stillCut && (!back || Keeps(end + further - start, *back))) end += further, cut = false;
    }
    return end;
  };
  bool cut = false;
  Vector2 end = rest(std::nullopt, cut);
  // A drag is not undone, but where that takes the map to the way's end, nor then carried far on: the map rests as
  // near to where the player let it go as the drag allows.
  const bool atEnd = endFloor && std::abs(*endFloor - (end.x - start.x)) <= endMargin + kStill;
  _letGoAt = start;
  const std::optional<Vector2> back = keepsDrags && _dragFrom ? std::optional(*_dragFrom - start) : std::nullopt;
  if (back && !atEnd && !Keeps(end - start, *back)) end = rest(back, cut);
  // A rest past the way's end, which a stop cut at the left side asked for, is kept there.
  _restPastEnd = endFloor ? std::max(*endFloor - (end.x - start.x), 0.0f) : 0;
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
  // The game's own glide runs on; one that the player asked for, by a tap on a node or the focus button, gives way to
  // the next that he asks for, so that the map ends at the place that the panel describes.
  if (scrolling && !force && !_resting && _forcedGlide) return;
  _forcedGlide = force;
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
  _restPastEnd = 0;
  dragImage->catchesPointers = false;
}

void CareerScrollRect::OnDragArmed(const PointerEvent& pointer) {
  ScrollView::OnDragArmed(pointer);
  _heldBy = pointer.id;
  _dragFrom = content->AnchoredPosition();
  _letGoAt.reset();
  if (!_resting || !scrolling) return;
  scrolling = _resting = false;
  _letGo = true;
  dragImage->catchesPointers = true;
}

void CareerScrollRect::OnDrag(const PointerEvent& pointer) {
  _restPastEnd = 0;
  _turned = false;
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
  if (_letGo && !_heldBy && !IsDragging() && !scrolling && velocity.Length() < kCrawl && !PastAnEnd()) {
    _letGo = false;
    Rest();
  }
  // Where the player left it: the rests that turns take leave it as it was, so that turning back shows the same place.
  if (!_shown && !_turned && Overflows()) _place = NormalizedPosition();
  UpdateParallax();
  if (std::exchange(isClick, false) && !wasDragging) tapped.Raise();
  // A drag that began on a node ends without a click, and must not swallow the next tap.
  wasDragging = wasDragging && IsDragging();
}

void CareerScrollRect::KeepPlace() {
  _backToEnd = _atEnd;
  _dragFrom.reset();
  _letGoAt.reset();
  if (!_shown) {
    // The share of the way may show other rows at the new size, on a map that scrolls up and down: it then comes
    // to rest as if let go there.
    SetNormalizedPosition(_place);
    _letGo = _turned = true;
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
  if (const float slack = std::max(_endSlack, _restPastEnd); shortOfEnd > slack) {
    shift = shortOfEnd - slack;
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
