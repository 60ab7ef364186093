#include "tools/driver/map_check.h"

#include <span>

#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "core/widgets/bublinka.h"
#include "core/widgets/effects.h"
#include "core/widgets/pratcise_bubble.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/data/text.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "menus/main_menu.h"
#include "season/ui/playoff_tree.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

/// Pixels that an edge may miss by.
constexpr float kSlack = 1;
/// A scroll view's normalised position this near 0 is at its end.
constexpr float kAtEnd = 0.001f;
/// The most lines that a hint's bubble reads in at a glance.
constexpr int kMostHintLines = 4;

/// The share of the view that a map at its way's end may show past its last stop.
constexpr float kRoomAtEnd = 0.12f;

/// The share of the view that ground along a side may take and still be a map's room between its stops.
constexpr float kSpacingShare = 0.25f;

/// The room that a map at rest leaves between a side of its view and a stop, in its units.
constexpr float kStopMargin = 24;

using Stop = MapAtRest::Stop;

/// A box's stretch along an axis, 0 for x and 1 for y.
std::pair<float, float> Along(const Rect& box, int axis) {
  return axis == 0 ? std::pair(box.x, box.Max().x) : std::pair(box.y, box.Max().y);
}

/// An open stretch of shifts: the ends themselves lie outside it.
using Gap = std::pair<float, float>;

/// The shifts that take a stretch across `edge` by more than the slack on both sides.
Gap Straddling(std::pair<float, float> stretch, float edge) {
  return {edge + kSlack - stretch.second, edge - kSlack - stretch.first};
}

/// The shifts that leave a stretch partly within [from, to] by more than the slack.
Gap Overlapping(std::pair<float, float> stretch, float from, float to) {
  return {from + kSlack - stretch.second, to - kSlack - stretch.first};
}

bool Inside(float by, const Gap& gap) { return by > gap.first && by < gap.second; }

/// The part of the view that no panel covers.
Rect Open(const MapAtRest& map) { return Rect::FromCorners(map.view.Min(), {map.clearTo, map.view.Max().y}); }

/// A side of the view that may cut a stop.
struct Side {
  int axis;
  float at;
  /// It hides what lies past it towards the most, as the right edge and the top bar do.
  bool hidesMost;
  const char* name;
};

/// Whether a rest may move the map along the axis: one at its foot stays there.
bool Moves(const MapAtRest& map, int axis) { return map.scrolls[axis] && !(axis == 1 && map.atFoot); }

/// Along a map that scrolls across, its left edge and the right one as far as a panel leaves it; along one that
/// scrolls up and down, short of its foot, the top bar.
std::vector<Side> Sides(const MapAtRest& map) {
  std::vector<Side> sides;
  if (map.scrolls[0]) {
    sides.push_back({0, map.view.x, false, "the map's left edge"});
    sides.push_back({0, map.clearTo, true, "the map's right edge"});
  }
  if (Moves(map, 1)) sides.push_back({1, map.view.Max().y, true, "the top bar"});
  return sides;
}

Rect Moved(const Rect& box, Vector2 by) { return {box.x + by.x, box.y + by.y, box.width, box.height}; }

/// What a side may cut of a stop, part by part.
std::span<const Rect> Parts(const Stop& stop) {
  return stop.parts.empty() ? std::span<const Rect>(&stop.box, 1) : std::span<const Rect>(stop.parts);
}

/// Where a pinned panel stands across, by the map's shift across: at its pin, held between the places it keeps to.
float HeldAt(const MapAtRest::Pinned& panel, float by) {
  return std::clamp(panel.pin, panel.between.first + by, std::max(panel.between.first, panel.between.second) + by);
}

/// How far a pinned panel goes across as the map does.
float Follows(const MapAtRest::Pinned& panel, float by) { return HeldAt(panel, by) - HeldAt(panel, 0); }

/// The shifts of the map across that take a pinned panel by a shift within the gap: it goes only where it is held.
Gap Taking(const MapAtRest::Pinned& panel, Gap gap) {
  const float now = HeldAt(panel, 0), from = gap.first + now, to = gap.second + now;
  const auto [left, right] = panel.between;
  return {from < panel.pin ? from - right : from - left, to > panel.pin ? to - left : to - right};
}

/// Each part of the map's stops moved by `by`, a pinned panel as it follows.
template <typename Each>
void ForEachMoved(const MapAtRest& map, Vector2 by, Each each) {
  for (const Stop& stop : map.stops) {
    for (const Rect& part : Parts(stop)) each(Moved(part, by));
  }
  for (const MapAtRest::Pinned& panel : map.pinned) each(Moved(panel.drawn, {Follows(panel, by.x), by.y}));
}

/// Whether a side cuts a part of a stop of the map moved by `by`: one level with the open view along the other axis.
bool Cuts(const MapAtRest& map, const Side& side, const Rect& stop, Vector2 by) {
  const Rect open = Open(map), moved = Moved(stop, by);
  const int across = 1 - side.axis;
  const auto [from, to] = Along(open, across);
  return Inside(0, Overlapping(Along(moved, across), from, to)) &&
         Inside(0, Straddling(Along(moved, side.axis), side.at));
}

/// Whether a box of the map shows whole beside the panel with the map moved by `by`.
bool Whole(const MapAtRest& map, const Rect& box, Vector2 by) {
  const Rect open = Open(map), at = Moved(box, by);
  return at.x > open.x - kSlack && at.y > open.y - kSlack && at.Max().x < open.Max().x + kSlack &&
         at.Max().y < open.Max().y + kSlack;
}

/// What a rest keeps whole, of what shows whole now: the place brought into view, and the way's end, since a map
/// taken to its end stays there.
std::vector<Rect> Kept(const MapAtRest& map) {
  std::vector<Rect> kept;
  if (map.place && Whole(map, map.place->box, {})) kept.push_back(map.place->box);
  for (const Rect& end : map.ends) {
    if (Whole(map, end, {})) kept.push_back(end);
  }
  return kept;
}

/// The shifts along an axis that a rest may take: within the map's ends and the way's end, and the window.
std::pair<float, float> Reach(const MapAtRest& map, int axis, float window) {
  if (!Moves(map, axis)) return {0, 0};
  return {std::max(map.reach[axis].first, -window), std::min(map.reach[axis].second, window)};
}

/// Whether the map moved by `by` rests clean: within reach, with what it keeps still whole and no stop cut by a side.
bool Clean(const MapAtRest& map, Vector2 by, const std::vector<Rect>& kept) {
  for (const int axis : {0, 1}) {
    const float shift = axis == 0 ? by.x : by.y;
    const auto [least, most] = Reach(map, axis, std::numeric_limits<float>::max());
    if (shift < least - kAtEnd || shift > most + kAtEnd) return false;
  }
  if (std::ranges::any_of(kept, [&](const Rect& box) { return !Whole(map, box, by); })) return false;
  const std::vector<Side> sides = Sides(map);
  bool cut = false;
  ForEachMoved(map, by, [&](const Rect& box) {
    cut = cut || std::ranges::any_of(sides, [&](const Side& side) { return Cuts(map, side, box, {}); });
  });
  return !cut;
}

/// The shift across nearest to nothing, within [least, most], that lies in none of the gaps; none where all do.
std::optional<float> NearestOutside(std::vector<Gap> gaps, float least, float most) {
  std::ranges::sort(gaps);
  std::vector<Gap> merged;
  for (const Gap& gap : gaps) {
    if (gap.first >= gap.second) continue;
    if (!merged.empty() && gap.first < merged.back().second) {
      merged.back().second = std::max(merged.back().second, gap.second);
    } else {
      merged.push_back(gap);
    }
  }
  std::optional<float> best;
  const auto offer = [&](float by) {
    if (by < least - kAtEnd || by > most + kAtEnd) return;
    if (std::ranges::any_of(merged, [&](const Gap& gap) { return Inside(by, gap); })) return;
    if (!best || std::abs(by) < std::abs(*best)) best = by;
  };
  offer(std::clamp(0.0f, least, most));
  for (const Gap& gap : merged) offer(gap.first), offer(gap.second);
  return best;
}

/// The nearest shift of the map, both ways at once, within a window each way, that gives a clean rest.
std::optional<Vector2> NearestCleanRest(const MapAtRest& map, Vector2 window, const std::vector<Rect>& kept) {
  const std::vector<Side> sides = Sides(map);
  const Rect open = Open(map);
  const auto [acrossLeast, acrossMost] = Reach(map, 0, window.x);
  const auto [upLeast, upMost] = Reach(map, 1, window.y);
  const int steps = static_cast<int>(std::ceil(std::max(-upLeast, upMost)));
  std::optional<Vector2> best;
  for (int step = 0; step <= steps; ++step) {
    if (best && best->Length() <= static_cast<float>(step)) break;
    for (const float dy : {-static_cast<float>(step), static_cast<float>(step)}) {
      if (dy < upLeast - kAtEnd || dy > upMost + kAtEnd || (step == 0 && dy < 0)) continue;
      float least = acrossLeast, most = acrossMost;
      const bool keeps = std::ranges::all_of(kept, [&](const Rect& whole) {
        const Rect box = Moved(whole, {0, dy});
        least = std::max(least, open.x - kSlack - box.x), most = std::min(most, open.Max().x + kSlack - box.Max().x);
        return box.y > open.y - kSlack && box.Max().y < open.Max().y + kSlack;
      });
      if (!keeps) continue;
      // Each side rules out the shifts across that would have it cut a stop.
      std::vector<Gap> gaps;
      const auto ruleOut = [&](const Rect& at, const MapAtRest::Pinned* panel) {
        const Rect box = Moved(at, {0, dy});
        for (const Side& side : sides) {
          std::optional<Gap> gap;
          if (side.axis == 0) {
            if (Inside(0, Overlapping(Along(box, 1), open.y, open.Max().y))) gap = Straddling(Along(box, 0), side.at);
          } else if (Inside(0, Straddling(Along(box, 1), side.at))) {
            gap = Overlapping(Along(box, 0), open.x, open.Max().x);
          }
          if (gap) gaps.push_back(panel ? Taking(*panel, *gap) : *gap);
        }
      };
      for (const Stop& stop : map.stops) {
        for (const Rect& part : Parts(stop)) ruleOut(part, nullptr);
      }
      for (const MapAtRest::Pinned& panel : map.pinned) ruleOut(panel.drawn, &panel);
      const std::optional<float> dx = NearestOutside(std::move(gaps), least, most);
      if (dx && (!best || Vector2(*dx, dy).Length() < best->Length())) best = Vector2(*dx, dy);
    }
  }
  return best;
}

/// How far a rest may go to show a cut stop whole or leave it behind, along an axis: the widest cut stop and a margin
/// each side, or a quarter of the view, whichever is more.
float Window(const MapAtRest& map, int axis, const std::vector<const Stop*>& cut) {
  const auto [from, to] = Along(Open(map), axis);
  float window = (to - from) / 4;
  for (const Stop* stop : cut) {
    const auto [least, most] = Along(stop->box, axis);
    window = std::max(window, most - least + 2 * kStopMargin);
  }
  return std::ceil(window);
}

/// A shift in whole units, each way at least one.
std::string Way(Vector2 by) {
  std::vector<std::string> ways;
  for (const auto& [shift, less, more] : {std::tuple(by.x, "left", "right"), std::tuple(by.y, "down", "up")}) {
    if (std::abs(shift) > kAtEnd)
      ways.push_back(fmt::format("{:.0f} units {}", std::ceil(std::abs(shift) - kAtEnd), shift < 0 ? less : more));
  }
  return Join(ways, " and ");
}

/// The first stop that a side cuts at rest, where moving the map gives a clean rest near.
std::optional<std::string> CutNearACleanRest(const MapAtRest& map, const std::vector<Rect>& kept) {
  const std::vector<Side> sides = Sides(map);
  std::vector<const Stop*> cut;
  std::optional<std::tuple<const Stop*, const Rect*, const Side*>> first;
  std::vector<Stop> boxes = map.stops;
  for (const MapAtRest::Pinned& panel : map.pinned) boxes.push_back({panel.name, panel.drawn, {}});
  for (const Stop& stop : boxes) {
    const auto cuts = [&] {
      for (const Rect& part : Parts(stop)) {
        for (const Side& side : sides) {
          if (Cuts(map, side, part, {})) return std::optional(std::pair(&part, &side));
        }
      }
      return std::optional<std::pair<const Rect*, const Side*>>();
    }();
    if (!cuts) continue;
    cut.push_back(&stop);
    if (!first) first = std::tuple(&stop, cuts->first, cuts->second);
  }
  if (!first) return std::nullopt;
  const std::optional<Vector2> rest = NearestCleanRest(map, {Window(map, 0, cut), Window(map, 1, cut)}, kept);
  if (!rest) return std::nullopt;
  const auto& [stop, part, side] = *first;
  const auto [from, to] = Along(*part, side->axis);
  return fmt::format("{} is cut by {} at rest, {:.0f} of {:.0f} units shown, though {} the map rests clean", stop->name,
                     side->name, side->hidesMost ? side->at - from : to - side->at, to - from, Way(*rest));
}

/// Empty ground along a whole side of the view, where the nearest stop past that side would come in whole within it,
/// with the map then at a clean rest. A panel pinned over the map is not empty ground.
std::vector<std::optional<std::string>> EmptyGround(const MapAtRest& map, int axis, const std::vector<Rect>& kept) {
  const Rect open = Open(map);
  const auto [viewFrom, viewTo] = Along(open, axis);
  const auto [acrossFrom, acrossTo] = Along(open, 1 - axis);
  std::vector<const Stop*> level;
  for (const Stop& stop : map.stops) {
    if (Inside(0, Overlapping(Along(stop.box, 1 - axis), acrossFrom, acrossTo))) level.push_back(&stop);
  }
  std::vector<std::optional<std::string>> misfits;
  for (const bool atMost : {false, true}) {
    const float edge = atMost ? viewTo : viewFrom;
    float room = viewTo - viewFrom;
    const auto standsIn = [&](std::pair<float, float> stretch) {
      room = std::min(room, std::max(atMost ? edge - stretch.second : stretch.first - edge, 0.0f));
    };
    const Stop* next = nullptr;
    float need = 0;
    for (const Stop* stop : level) {
      const auto [from, to] = Along(stop->box, axis);
      if ((atMost ? from - edge : edge - to) < -kSlack) {
        standsIn({from, to});
      } else if (const float in = atMost ? to - edge : edge - from; !next || in < need) {
        next = stop, need = in;
      }
    }
    for (const MapAtRest::Pinned& panel : map.pinned) {
      const auto stretch = Along(panel.drawn, axis);
      if (stretch.second > viewFrom && stretch.first < viewTo) standsIn(stretch);
    }
    // The map goes towards the least to bring in a stop from past the most side, and the other way. Ground of no
    // more than a quarter of the view is the room that the map lays between its stops, as it rests at an end too.
    const float by = atMost ? -need : need;
    if (!next || need > room - kSlack || room <= (viewTo - viewFrom) * kSpacingShare ||
        !Clean(map, axis == 0 ? Vector2(by, 0) : Vector2(0, by), kept))
      continue;
    static constexpr const char* kSide[2][2] = {{"left side", "right side"}, {"foot", "top"}};
    misfits.push_back(
        fmt::format("the map rests with {:.0f} units of empty ground along its {}, where {} past it "
                    "would come in whole {:.0f} units on",
                    room, kSide[axis][atMost], next->name, need));
  }
  return misfits;
}
/// The cup's map that is open as it opened, before the player took it elsewhere, with no level's panel over it.
const CupMap* CupAsOpened() {
  MainMenu* menu = MainMenu::Instance();
  const auto* map = menu ? dynamic_cast<const CupMap*>(menu->GetBaseModeByType(menu->CurrentGameMode())) : nullptr;
  if (!map || map->IsHidden() || (map->levelInfo && map->levelInfo->node->IsActive())) return nullptr;
  const CupBaseNode* focus = map->Focus();
  if (!focus || !map->scrollMain || map->scrollMain->Shown() != focus->node || map->scrollMain->IsGliding())
    return nullptr;
  return map;
}

/// The basics career's map that is open with a place brought into view, as it opened or as a tap on a node took it
/// there, before the player dragged it, with no glide under way and no level's panel over it.
const Career* CareerAsOpened() {
  MainMenu* menu = MainMenu::Instance();
  const auto* map = menu ? dynamic_cast<const Career*>(menu->GetBaseModeByType(menu->CurrentGameMode())) : nullptr;
  if (!map || map->IsHidden() || !map->scrollMain || !map->scrollMain->Shown() || map->scrollMain->IsGliding())
    return nullptr;
  const CareerDetailWindow* panel = map->descriptionWindow.Get();
  return panel && (panel->IsOpened() || panel->IsSliding()) ? nullptr : map;
}

std::optional<std::string> OutOfReach(const Node& next) {
  const std::string path = next.Path();
  if (!next.IsActiveInHierarchy()) return path + ", the map's next node, is put away under a panel";
  const UiRect* rect = UiRect::On(next);
  const Rect seen = rect ? rect->ScreenRect() : Rect{}, screen = Rect::FromCorners({}, Screen::Size());
  if (!screen.Contains(seen.Center())) return path + ", the map's next node, lies off the screen";
  for (const ScreenReader::Sighting& tappable : ScreenReader::Tappables()) {
    if (tappable.node == &next) return std::nullopt;
  }
  return path + ", the map's next node, does not answer a tap at its middle";
}

/// A stop of the way that the map's left edge cuts, of those level with the view: a map that scrolls both ways may
/// hold some above or below it.
std::optional<std::string> CutAtTheLeft(const ScrollView& view, const std::vector<const UiRect*>& stops) {
  const Rect shown = view.View().ScreenRect();
  const float edge = shown.x;
  for (const UiRect* stop : stops) {
    if (!stop || !stop->node->IsActiveInHierarchy()) continue;
    const Rect seen = stop->ScreenRect();
    if (seen.Max().y <= shown.y || seen.y >= shown.Max().y) continue;
    if (seen.x < edge - kSlack && seen.Max().x > edge + kSlack)
      return fmt::format("{} is cut by the map's left edge, {:.0f} px of it shown", stop->node->Path(),
                         seen.Max().x - edge);
  }
  return std::nullopt;
}

/// A node of the basics map and the name beneath it, as one box.
Rect WithName(const CareerNode& stop) {
  Rect seen = stop.rect->ScreenRect();
  if (stop.nodeNameParent && stop.nodeNameParent->node->IsActiveInHierarchy()) {
    const Rect name = stop.nodeNameParent->rect->ScreenRect();
    seen = Rect::FromCorners(Min(Vector3(seen.Min()), Vector3(name.Min())).XY(),
                             Max(Vector3(seen.Max()), Vector3(name.Max())).XY());
  }
  return seen;
}

/// A node of the basics map, with the name beneath it, that the top bar cuts, of those level with the view, or the
/// place brought into view where the top bar or the bottom edge cuts it: the map rests with its top edge between rows
/// and the place whole. At its foot the map goes no further up, and the height of the screen sets its top edge.
std::optional<std::string> CutAtTopOrBottom(const ScrollView& view, const Node& nodes, const Node& place) {
  const Rect shown = view.View().ScreenRect();
  const bool atFoot = view.VerticalPosition() < kAtEnd;
  for (const Node* child : nodes.Children()) {
    const CareerNode* stop = child->Get<CareerNode>();
    if (!stop || !child->IsActiveInHierarchy()) continue;
    const Rect seen = WithName(*stop);
    if (seen.Max().x <= shown.x + kSlack || seen.x >= shown.Max().x - kSlack) continue;
    const float part = std::min(seen.Max().y, shown.Max().y) - std::max(seen.y, shown.y);
    if (!atFoot && seen.y < shown.Max().y - kSlack && seen.Max().y > shown.Max().y + kSlack)
      return fmt::format("{} and its name are cut by the top bar, {:.0f} of {:.0f} px shown", child->Path(), part,
                         seen.height);
    if (child == &place && (seen.y < shown.y - kSlack || seen.Max().y > shown.Max().y + kSlack))
      return fmt::format("{} and its name, the place brought into view, show {:.0f} of {:.0f} px", child->Path(),
                         std::max(part, 0.0f), seen.height);
  }
  return std::nullopt;
}

/// A place of a map or a bracket that a hint's bubble lies over, by more than the slack each way.
std::optional<std::string> UnderHint(const Node& node, const PratciseBubble& bubble) {
  const std::optional<Rect> hint = Canvas::VisibleRect(*bubble.bublinqaBg);
  const UiRect* rect = UiRect::On(node);
  const std::optional<Rect> seen =
      hint && rect && node.IsActiveInHierarchy() ? Canvas::VisibleRect(*rect) : std::nullopt;
  if (!seen) return std::nullopt;
  const Rect overlap = seen->Intersection(*hint);
  if (overlap.width <= kSlack || overlap.height <= kSlack) return std::nullopt;
  return fmt::format("{} lies under the hint {}, on {:.0f}x{:.0f} px", node.Path(), bubble.node->Path(), overlap.width,
                     overlap.height);
}

std::vector<std::optional<std::string>> CupMisfits(const CupMap& map) {
  std::vector<const UiRect*> stops;
  for (const auto* nodes : {&map._allNodes, &map._matchNodes}) {
    for (const CupBaseNode* stop : *nodes) stops.push_back(stop ? stop->rect : nullptr);
  }
  for (const LoCMatchInfo* tie : map._matchParents) stops.push_back(tie ? tie->rect : nullptr);
  const CupBaseNode* next = map.NextNode();
  std::vector<std::optional<std::string>> misfits = {next ? OutOfReach(*next->node) : std::nullopt,
                                                     CutAtTheLeft(*map.scrollMain, stops)};
  // The notice over the map, once it has faded in.
  const PratciseBubble* notice = map.bublinka ? map.bublinka->bublinka.Get() : nullptr;
  const CanvasGroup* fade = map.bublinka ? map.bublinka->bublinkaCanvasGroup.Get() : nullptr;
  if (notice && !notice->IsHidden() && (!fade || fade->alpha >= 1)) {
    for (const UiRect* stop : stops) {
      if (stop) misfits.push_back(UnderHint(*stop->node, *notice));
    }
  }
  return misfits;
}

/// The career's next node is the place that it brought into view; its stops are its nodes and the names beneath them.
std::vector<std::optional<std::string>> CareerMisfits(const Career& map) {
  std::vector<const UiRect*> stops;
  for (const Node* child : map.nodesTransformParent->Children()) {
    const CareerNode* stop = child->Get<CareerNode>();
    if (!stop) continue;
    stops.push_back(stop->rect);
    if (stop->nodeNameParent) stops.push_back(stop->nodeNameParent->rect);
  }
  std::vector<std::optional<std::string>> misfits = {
      OutOfReach(*map.scrollMain->Shown()), CutAtTheLeft(*map.scrollMain, stops),
      CutAtTopOrBottom(*map.scrollMain, *map.nodesTransformParent, *map.scrollMain->Shown())};
  if (const PratciseBubble* hint = map.focusBubble.Get(); hint && !hint->IsHidden() && !hint->animating) {
    for (const UiRect* stop : stops) misfits.push_back(UnderHint(*stop->node, *hint));
  }
  return misfits;
}

/// The tournament's bracket while its hint shows, whole.
const PlayoffTree* BracketWithHint() {
  MainMenu* menu = MainMenu::Instance();
  const auto* tree = menu ? menu->GetModeByType<PlayoffTree>(GameModeType::Tournament) : nullptr;
  if (!tree || tree->IsHidden() || menu->CurrentGameMode() != GameModeType::Tournament) return nullptr;
  const PratciseBubble* bubble = tree->bubble.Get();
  return bubble && !bubble->IsHidden() && !bubble->animating ? tree : nullptr;
}

/// The hint may lie over no tie of the bracket nor any play button, and keeps to a few lines.
std::vector<std::optional<std::string>> BracketMisfits(const PlayoffTree& tree) {
  std::vector<std::optional<std::string>> misfits;
  PratciseBubble& bubble = *tree.bubble;
  for (const TournamentMatch* tie : tree.node->GetAllInChildren<TournamentMatch>()) {
    misfits.push_back(UnderHint(*tie->node, bubble));
    if (tie->playButton) misfits.push_back(UnderHint(*tie->playButton, bubble));
  }
  const TextLayout& lines = bubble.contents->Layout();
  const int count = static_cast<int>(std::lround(lines.Extent().height / lines.LineHeight()));
  if (count > kMostHintLines)
    misfits.push_back(fmt::format("{} reads in {} lines, more than {}", bubble.node->Path(), count, kMostHintLines));
  return misfits;
}

/// A map of the basics career or of a cup, open on the screen, with its side panel.
struct OpenMap {
  const CareerScrollRect* view = nullptr;
  const SlidingPanel* panel = nullptr;
  /// Its stops by name, as a player sees them: each node with what it shows beside it, such as its name, in the world.
  std::vector<std::pair<std::string, std::vector<std::array<Vector3, 4>>>> stops;
  /// The gate pinned over the map where it is drawn, in the world: the point of the screen that holds it, and the
  /// places of the map that it keeps between, the left one if it has one.
  struct Pinned {
    std::string name;
    std::array<Vector3, 4> drawn;
    Vector3 pin, right;
    std::optional<Vector3> left;
  };
  std::optional<Pinned> gate;
  /// The place brought into view: the node whose panel is open, else the one last shown, with what it shows.
  std::optional<std::pair<std::string, std::vector<std::array<Vector3, 4>>>> place;
  /// The way's end: the last stop and the one that reaches furthest right, with what they show.
  std::vector<std::vector<std::array<Vector3, 4>>> ends;
  bool cup = false;
};

}  // namespace

std::array<Vector3, 4> StillCorners(const UiRect& part) {
  const Node* holder = part.node->Parent();
  if (!holder || !part.node->Get<Effects>()) return part.WorldCorners();
  const Rect own = part.LocalRect();
  const Vector3 at = part.node->LocalPosition();
  std::array<Vector3, 4> corners;
  const Vector2 points[4] = {own.Min(), {own.x, own.Max().y}, own.Max(), {own.Max().x, own.y}};
  for (int corner = 0; corner < 4; ++corner)
    corners[corner] = holder->TransformPoint(at + Vector3(points[corner].x, points[corner].y, 0));
  return corners;
}

namespace {

/// A node's own box and those of the parts of it that show beside it, where they show.
std::vector<std::array<Vector3, 4>> Seen(const UiRect& rect, std::initializer_list<const UiRect*> parts) {
  std::vector<std::array<Vector3, 4>> boxes = {rect.WorldCorners()};
  for (const UiRect* part : parts) {
    if (part && part->node->IsActiveInHierarchy()) boxes.push_back(StillCorners(*part));
  }
  return boxes;
}

const UiRect* RectOf(const Node* node) { return node ? UiRect::On(*node) : nullptr; }

/// A cup's node with its badge and, for the trophy, the plate of its name.
std::vector<std::array<Vector3, 4>> Seen(const CupMap& map, const CupBaseNode& stop) {
  const bool trophy = dynamic_cast<const CupTrophyNode*>(&stop) != nullptr;
  return Seen(*stop.rect,
              {RectOf(stop.done.Get()), RectOf(stop.repeatable.Get()), trophy ? map.trophyPlate.Get() : nullptr});
}

/// A node of the basics map with the name beneath it.
std::vector<std::array<Vector3, 4>> Seen(const CareerNode& stop) {
  return Seen(*stop.rect, {stop.nodeNameParent ? stop.nodeNameParent->rect : nullptr});
}

std::optional<OpenMap> Open() {
  MainMenu* menu = MainMenu::Instance();
  GameMode* mode = menu ? menu->GetBaseModeByType(menu->CurrentGameMode()) : nullptr;
  if (!mode || mode->IsHidden()) return std::nullopt;
  OpenMap open;
  if (const auto* cup = dynamic_cast<const CupMap*>(mode)) {
    open.view = cup->scrollMain.Get(), open.panel = cup->levelInfo.Get(), open.cup = true;
    if (!open.view) return std::nullopt;
    const CupBaseNode* place = nullptr;
    for (const auto* nodes : {&cup->_allNodes, &cup->_matchNodes}) {
      for (const CupBaseNode* stop : *nodes) {
        if (!stop || !stop->rect || !stop->node->IsActiveInHierarchy()) continue;
        // The gate is seen where it is drawn, held by a point of the screen while its place on the map is away.
        const CupMapRules& rules = cup->Rules();
        const Node *ref = cup->qualifyFinalNodeRef.Get(), *left = cup->qualifyFinalNodeAnchorLeft.Get();
        const Node* right = rules.pin == GatePin::UpToReference ? cup->qualifyFinalNodeAnchor.Get()
                                                                : cup->qualifyFinalNodeAnchorRight.Get();
        if (dynamic_cast<const CupFinalNode*>(stop) && rules.pin != GatePin::None && ref && right &&
            (rules.pin == GatePin::UpToReference || left)) {
          open.gate = {stop->node->Path(), stop->rect->WorldCorners(), ref->Position(), right->Position(),
                       rules.pin == GatePin::BetweenAnchors ? std::optional(left->Position()) : std::nullopt};
        } else {
          open.stops.emplace_back(stop->node->Path(), Seen(*cup, *stop));
          if (stop->node == open.view->lastStop.Get()) open.ends.push_back(open.stops.back().second);
        }
        const bool chosen = open.panel && open.panel->IsOpened() && cup->SelectedNode() > 0 &&
                            cup->GetNodeById(cup->SelectedNode()) == stop;
        if (chosen || (!place && open.view->Shown() == stop->node)) place = stop;
      }
    }
    for (const LoCMatchInfo* tie : cup->_matchParents) {
      if (tie && tie->rect && tie->node->IsActiveInHierarchy())
        open.stops.emplace_back(tie->node->Path(), Seen(*tie->rect, {}));
    }
    if (place) open.place.emplace(place->node->Path(), Seen(*cup, *place));
  } else if (const auto* career = dynamic_cast<const Career*>(mode)) {
    open.view = career->scrollMain.Get(), open.panel = career->descriptionWindow.Get();
    if (!open.view) return std::nullopt;
    const CareerNode* chosen =
        open.panel && open.panel->IsOpened() ? career->GetNodeById(career->SelectedId()) : nullptr;
    for (const Node* child : career->nodesTransformParent->Children()) {
      const CareerNode* stop = child->Get<CareerNode>();
      if (!stop || !child->IsActiveInHierarchy()) continue;
      open.stops.emplace_back(child->Path(), Seen(*stop));
      const UiRect* name = stop->nodeNameParent ? stop->nodeNameParent->rect : nullptr;
      if (child == open.view->lastStop.Get() || (name && name == open.view->lastStopWidest.Get()))
        open.ends.push_back(open.stops.back().second);
      if (stop == chosen || (!chosen && open.view->Shown() == child)) open.place.emplace(child->Path(), Seen(*stop));
    }
  }
  if (!open.view) return std::nullopt;
  return open;
}

/// No finger on the map, no glide nor fling under way, and the side panel still.
bool AtRest(const OpenMap& map) {
  const CareerScrollRect& view = *map.view;
  return !view.IsDragging() && !view.IsGliding() && view.velocity == Vector2::kZero &&
         !(map.panel && map.panel->IsSliding()) &&
         std::ranges::all_of(Input::Touches(), [](const Touch& touch) { return touch.IsOver(); });
}

/// A box in the view's units around boxes in the world.
Rect InView(const Node& frame, const std::vector<std::array<Vector3, 4>>& boxes) {
  Vector3 least = frame.InverseTransformPoint(boxes.front()[0]), most = least;
  for (const auto& corners : boxes) {
    for (const Vector3& corner : corners) {
      const Vector3 at = frame.InverseTransformPoint(corner);
      least = Min(least, at), most = Max(most, at);
    }
  }
  return Rect::FromCorners(least.XY(), most.XY());
}

Rect InView(const Node& frame, const std::array<Vector3, 4>& corners) {
  return InView(frame, std::vector<std::array<Vector3, 4>>{corners});
}

/// The open map as it rests.
MapAtRest Measure(const OpenMap& open) {
  const CareerScrollRect& scroller = *open.view;
  const UiRect& view = scroller.View();
  const Node& frame = *view.node;
  MapAtRest map;
  map.view = view.LocalRect();
  const Rect screen = view.ScreenRect();
  const float units = screen.width > 0 ? map.view.width / screen.width : 1;
  const auto toView = [&](float x) { return map.view.x + (x - screen.x) * units; };
  map.clearTo = scroller.endOnScreen ? std::clamp(toView(scroller.endOnScreen()), map.view.x, map.view.Max().x)
                                     : map.view.Max().x;
  map.scrolls = {scroller.horizontal, scroller.vertical};
  // Within the map's ends and, where the way has an end, no further left than it goes; from where it is, even if that
  // lies past them.
  const Rect content = scroller.content ? InView(frame, scroller.content->WorldCorners()) : map.view;
  for (const int axis : {0, 1}) {
    const auto [viewFrom, viewTo] = Along(map.view, axis);
    const auto [from, to] = Along(content, axis);
    float least = viewTo - to;
    if (axis == 0 && scroller.lastStop) {
      std::optional<float> dragEnd, shownEnd;
      const UiRect* widest = scroller.lastStopWidest ? scroller.lastStopWidest.Get() : UiRect::On(*scroller.lastStop);
      const float endsAt = widest ? InView(frame, widest->WorldCorners()).Max().x : 0;
      if (widest && scroller.endOnScreen) dragEnd = map.clearTo - scroller.endMargin - endsAt;
      if (scroller.dragImage && (scroller.Shown() || !dragEnd)) {
        const Vector3 shownAt = scroller.node->TransformPoint({-scroller.dragImage->node->LocalPosition().x, 0, 0});
        shownEnd =
            frame.InverseTransformPoint(shownAt).x - frame.InverseTransformPoint(scroller.lastStop->Position()).x;
      }
      const float roomEnd = map.clearTo - kRoomAtEnd * map.view.width - endsAt;
      if (const std::optional<float> wayEnd = WayEnd(dragEnd, shownEnd, roomEnd)) least = std::max(least, *wayEnd);
    }
    map.reach[axis] = {std::min(least, 0.0f), std::max(viewFrom - from, 0.0f)};
    // Nor back to where the player dragged it from, nor on further than he dragged it.
    if (const std::optional<std::pair<float, float>> afterDrag = scroller.ReachAfterDrag(axis)) {
      auto& [left, right] = map.reach[axis];
      left = std::max(left, std::min(afterDrag->first, 0.0f));
      right = std::min(right, std::max(afterDrag->second, 0.0f));
    }
  }
  map.atFoot = scroller.vertical && scroller.VerticalPosition() < kAtEnd;
  const auto measured = [&](const std::string& path, const std::vector<std::array<Vector3, 4>>& boxes) {
    Stop stop{path, InView(frame, boxes), {}};
    if (boxes.size() > 1) {
      for (const auto& corners : boxes) stop.parts.push_back(InView(frame, corners));
    }
    return stop;
  };
  for (const auto& [path, boxes] : open.stops) map.stops.push_back(measured(path, boxes));
  if (const std::optional<OpenMap::Pinned>& gate = open.gate) {
    const auto across = [&](const Vector3& point) { return frame.InverseTransformPoint(point).x; };
    MapAtRest::Pinned& panel = map.pinned.emplace_back();
    panel.name = gate->name, panel.drawn = InView(frame, gate->drawn), panel.pin = across(gate->pin);
    panel.between.second = across(gate->right);
    if (gate->left) panel.between.first = across(*gate->left);
  }
  if (open.place) map.place = measured(open.place->first, open.place->second);
  for (const auto& end : open.ends) map.ends.push_back(InView(frame, end));
  map.heldAtFocus = open.cup && scroller.Shown();
  return map;
}

}  // namespace

bool MapMoving() {
  const std::optional<OpenMap> map = Open();
  if (!map) return false;
  const CareerScrollRect& view = *map->view;
  return view.IsGliding() || view.velocity != Vector2::kZero || (map->panel && map->panel->IsSliding());
}

std::optional<float> WayEnd(std::optional<float> dragEnd, std::optional<float> shownEnd, float roomEnd) {
  if (!shownEnd) return dragEnd;
  if (!dragEnd) return shownEnd;
  return std::max(*shownEnd, std::min(*dragEnd, roomEnd));
}

std::vector<std::string> RestMisfits(const MapAtRest& map) {
  // A cup's map brings a place into view at its focus point and rests there until the player moves it; what that
  // leaves cut at the sides is the map's own placement. The place itself must show whole beside the panel.
  if (map.heldAtFocus) {
    if (!map.place || Whole(map, map.place->box, {})) return {};
    return {
        fmt::format("{}, the place the map brought into view, is not whole beside the panel at rest", map.place->name)};
  }
  // A place shown cut is told by the checks of the place; the rest then need not keep it.
  const std::vector<Rect> kept = Kept(map);
  std::vector<std::optional<std::string>> found = {CutNearACleanRest(map, kept)};
  // Beside a level's panel the map shows the chosen place where it shows any, whatever ground that leaves.
  if (map.clearTo >= map.view.Max().x - kSlack) {
    for (const int axis : {0, 1}) {
      if (Moves(map, axis)) std::ranges::move(EmptyGround(map, axis, kept), std::back_inserter(found));
    }
  }
  std::vector<std::string> misfits;
  for (std::optional<std::string>& misfit : found) {
    if (misfit) misfits.push_back(std::move(*misfit));
  }
  return misfits;
}
std::vector<std::string> MapMisfits() {
  std::vector<std::optional<std::string>> found;
  if (const CupMap* map = CupAsOpened()) found = CupMisfits(*map);
  if (const Career* map = CareerAsOpened()) found = CareerMisfits(*map);
  if (const PlayoffTree* tree = BracketWithHint()) found = BracketMisfits(*tree);
  std::vector<std::string> misfits;
  for (std::optional<std::string>& misfit : found) {
    if (misfit) misfits.push_back(std::move(*misfit));
  }
  if (const std::optional<OpenMap> map = Open(); map && AtRest(*map)) {
    for (std::string& misfit : RestMisfits(Measure(*map))) misfits.push_back(std::move(misfit));
  }
  return misfits;
}

}  // namespace Torvesk::Kestrova
