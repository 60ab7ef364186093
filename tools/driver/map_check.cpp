#include "tools/driver/map_check.h"

#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "core/widgets/bublinka.h"
#include "core/widgets/pratcise_bubble.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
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

/// The room that a map at rest leaves between a side of its view and a stop, in its units.
constexpr float kStopMargin = 24;

using NamedBox = std::pair<std::string, Rect>;

/// A box's stretch along an axis, 0 for x and 1 for y.
std::pair<float, float> Along(const Rect& box, int axis) {
  return axis == 0 ? std::pair(box.x, box.Max().x) : std::pair(box.y, box.Max().y);
}

/// Whether a stretch moved by `by` reaches past `edge` by more than the slack on both sides.
bool Straddles(std::pair<float, float> stretch, float by, float edge) {
  return stretch.first + by < edge - kSlack && stretch.second + by > edge + kSlack;
}

/// The part of the view that no panel covers.
Rect Open(const MapAtRest& map) { return Rect::FromCorners(map.view.Min(), {map.clearTo, map.view.Max().y}); }

/// The stops that lie across the open view along the other axis.
std::vector<const NamedBox*> Level(const MapAtRest& map, int axis) {
  const auto [least, most] = Along(Open(map), 1 - axis);
  std::vector<const NamedBox*> level;
  for (const NamedBox& stop : map.stops) {
    const auto [from, to] = Along(stop.second, 1 - axis);
    if (to > least + kSlack && from < most - kSlack) level.push_back(&stop);
  }
  return level;
}

/// A side of the view that may cut a stop along an axis.
struct Side {
  float at;
  /// It hides what lies past it towards the most, as the right edge and the top bar do.
  bool hidesMost;
  const char* name;
};

/// Across the map its left edge and the right one as far as a panel leaves it; up and down the top bar.
std::vector<Side> Sides(const MapAtRest& map, int axis) {
  if (axis == 1) return {{map.view.Max().y, true, "the top bar"}};
  return {{map.view.x, false, "the map's left edge"}, {map.clearTo, true, "the map's right edge"}};
}

/// The first side that cuts a stop moved along the axis by `by`, if any does.
const Side* Cutting(const std::vector<Side>& sides, const NamedBox& stop, int axis, float by) {
  const auto side =
      std::ranges::find_if(sides, [&](const Side& side) { return Straddles(Along(stop.second, axis), by, side.at); });
  return side == sides.end() ? nullptr : &*side;
}

bool CutsAny(const std::vector<Side>& sides, const std::vector<const NamedBox*>& level, int axis, float by) {
  return std::ranges::any_of(level, [&](const NamedBox* stop) { return Cutting(sides, *stop, axis, by); });
}

/// The first stop level with the view that a side cuts, where moving the map along that axis a unit at a time gives
/// a rest within reach that cuts none.
std::optional<std::string> CutNearACleanRest(const MapAtRest& map, int axis) {
  const std::vector<const NamedBox*> level = Level(map, axis);
  const std::vector<Side> sides = Sides(map, axis);
  const auto [least, most] = map.reach[axis];
  const auto [viewFrom, viewTo] = Along(Open(map), axis);
  for (const NamedBox* stop : level) {
    const Side* side = Cutting(sides, *stop, axis, 0);
    if (!side) continue;
    const auto [from, to] = Along(stop->second, axis);
    const int reach = static_cast<int>(std::ceil(std::max(to - from + 2 * kStopMargin, (viewTo - viewFrom) / 4)));
    for (int step = 1; step <= reach; ++step) {
      for (const float by : {-static_cast<float>(step), static_cast<float>(step)}) {
        if (by < least || by > most || CutsAny(sides, level, axis, by)) continue;
        const char* way = axis == 0 ? (by < 0 ? "left" : "right") : (by < 0 ? "down" : "up");
        return fmt::format(
            "{} is cut by {} at rest, {:.0f} of {:.0f} units shown, though {} units {} the map rests "
            "clean",
            stop->first, side->name, side->hidesMost ? side->at - from : to - side->at, to - from, step, way);
      }
    }
  }
  return std::nullopt;
}

/// Empty ground along a whole side of the view, where the nearest stop past that side would come in whole within it,
/// within the map's reach and with no stop then cut. A panel pinned over the map is not empty ground.
std::vector<std::optional<std::string>> EmptyGround(const MapAtRest& map, int axis) {
  const std::vector<const NamedBox*> level = Level(map, axis);
  const std::vector<Side> sides = Sides(map, axis);
  const auto [viewFrom, viewTo] = Along(Open(map), axis);
  const auto [least, most] = map.reach[axis];
  std::vector<std::optional<std::string>> misfits;
  for (const bool atMost : {false, true}) {
    const float edge = atMost ? viewTo : viewFrom;
    float room = viewTo - viewFrom;
    const auto standsIn = [&](std::pair<float, float> stretch) {
      room = std::min(room, std::max(atMost ? edge - stretch.second : stretch.first - edge, 0.0f));
    };
    const NamedBox* next = nullptr;
    float need = 0;
    for (const NamedBox* stop : level) {
      const auto [from, to] = Along(stop->second, axis);
      if ((atMost ? from - edge : edge - to) < -kSlack) {
        standsIn({from, to});
      } else if (const float in = atMost ? to - edge : edge - from; !next || in < need) {
        next = stop, need = in;
      }
    }
    for (const Rect& panel : map.fixed) {
      const auto stretch = Along(panel, axis);
      if (stretch.second > viewFrom && stretch.first < viewTo) standsIn(stretch);
    }
    // The map goes towards the least to bring in a stop from past the most side, and the other way.
    const float by = atMost ? -need : need;
    if (!next || need > room - kSlack || by < least || by > most || CutsAny(sides, level, axis, by)) continue;
    static constexpr const char* kSide[2][2] = {{"left side", "right side"}, {"foot", "top"}};
    misfits.push_back(
        fmt::format("the map rests with {:.0f} units of empty ground along its {}, where {} past it "
                    "would come in whole {:.0f} units on",
                    room, kSide[axis][atMost], next->first, need));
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
  /// Its stops by name, boxed in the world as the map boxes them for its scroller.
  std::vector<std::pair<std::string, std::array<Vector3, 4>>> named;
  /// Panels pinned over the map, by name, where they are drawn.
  std::vector<std::pair<std::string, std::array<Vector3, 4>>> fixed;
};

std::optional<OpenMap> Open() {
  MainMenu* menu = MainMenu::Instance();
  GameMode* mode = menu ? menu->GetBaseModeByType(menu->CurrentGameMode()) : nullptr;
  if (!mode || mode->IsHidden()) return std::nullopt;
  OpenMap open;
  if (const auto* cup = dynamic_cast<const CupMap*>(mode)) {
    open.view = cup->scrollMain.Get(), open.panel = cup->levelInfo.Get();
    std::vector<const UiRect*> stops;
    for (const auto* nodes : {&cup->_allNodes, &cup->_matchNodes}) {
      for (const CupBaseNode* stop : *nodes) stops.push_back(stop ? stop->rect : nullptr);
    }
    for (const LoCMatchInfo* tie : cup->_matchParents) stops.push_back(tie ? tie->rect : nullptr);
    for (const UiRect* stop : stops) {
      if (!stop) continue;
      if (const std::optional<std::array<Vector3, 4>> corners = cup->StopCorners(*stop))
        open.named.emplace_back(stop->node->Path(), *corners);
    }
    // The gate stands where it is drawn, pinned to the screen until the map brings its place in.
    for (const CupBaseNode* node : cup->_allNodes) {
      if (const auto* gate = dynamic_cast<const CupFinalNode*>(node); gate && gate->node->IsActiveInHierarchy())
        open.fixed.emplace_back(gate->node->Path(), gate->rect->WorldCorners());
    }
  } else if (const auto* career = dynamic_cast<const Career*>(mode)) {
    open.view = career->scrollMain.Get(), open.panel = career->descriptionWindow.Get();
    for (const Node* child : career->nodesTransformParent->Children()) {
      const CareerNode* stop = child->Get<CareerNode>();
      if (stop && child->IsActiveInHierarchy()) open.named.emplace_back(child->Path(), stop->rect->WorldCorners());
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

/// A box in the view's units around corners in the world.
Rect InView(const Node& frame, const std::array<Vector3, 4>& corners) {
  Vector3 least = frame.InverseTransformPoint(corners[0]), most = least;
  for (const Vector3& corner : corners) {
    const Vector3 at = frame.InverseTransformPoint(corner);
    least = Min(least, at), most = Max(most, at);
  }
  return Rect::FromCorners(least.XY(), most.XY());
}

/// Whether `inner` lies within `outer`, by the slack.
bool Within(const Rect& inner, const Rect& outer) {
  return inner.x > outer.x - kSlack && inner.y > outer.y - kSlack && inner.Max().x < outer.Max().x + kSlack &&
         inner.Max().y < outer.Max().y + kSlack;
}

/// The open map as it rests. Each stop that its scroller gives is named after the largest of the map's own boxes that
/// lies within it: a node, or a tie around its legs.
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
  // Within the map's ends and, where the way has an end, no further left than it goes: to where a place brought into
  // view shows its last stop, or where a drag ends it short of the view's right edge, whichever lies further; from
  // where it is, even if that lies past them.
  const Rect content = scroller.content ? InView(frame, scroller.content->WorldCorners()) : map.view;
  for (const int axis : {0, 1}) {
    const auto [viewFrom, viewTo] = Along(map.view, axis);
    const auto [from, to] = Along(content, axis);
    float least = viewTo - to;
    if (axis == 0 && scroller.lastStop) {
      float wayEnd = -std::numeric_limits<float>::max();
      if (scroller.dragImage) {
        const Vector3 shownAt = scroller.node->TransformPoint({-scroller.dragImage->node->LocalPosition().x, 0, 0});
        wayEnd = frame.InverseTransformPoint(shownAt).x - frame.InverseTransformPoint(scroller.lastStop->Position()).x;
      }
      const UiRect* widest = scroller.lastStopWidest ? scroller.lastStopWidest.Get() : UiRect::On(*scroller.lastStop);
      if (widest && scroller.endOnScreen) {
        const float dragEnd = map.clearTo - scroller.endMargin - InView(frame, widest->WorldCorners()).Max().x;
        wayEnd = wayEnd == -std::numeric_limits<float>::max() ? dragEnd : std::min(wayEnd, dragEnd);
      }
      least = std::max(least, wayEnd);
    }
    map.reach[axis] = {std::min(least, 0.0f), std::max(viewFrom - from, 0.0f)};
  }
  for (const auto& stop : scroller.stops) {
    const std::optional<std::array<Vector3, 4>> corners = stop();
    if (!corners) continue;
    const Rect box = InView(frame, *corners);
    std::string name = fmt::format("the stop at {:.0f},{:.0f}", box.x, box.y);
    float largest = -1;
    for (const auto& [path, corners] : open.named) {
      const Rect own = InView(frame, corners);
      if (Within(own, box) && own.width * own.height > largest) name = path, largest = own.width * own.height;
    }
    map.stops.emplace_back(std::move(name), box);
  }
  // A pinned panel is seen where it is drawn, away from its place on the map, and goes with the map once it leaves
  // the pin: taken as going with it, a rest is clean only where the panel would be whole either way.
  for (const auto& [path, corners] : open.fixed) {
    map.fixed.push_back(InView(frame, corners));
    map.stops.emplace_back(path, map.fixed.back());
  }
  return map;
}

}  // namespace

bool MapMoving() {
  const std::optional<OpenMap> map = Open();
  if (!map) return false;
  const CareerScrollRect& view = *map->view;
  return view.IsGliding() || view.velocity != Vector2::kZero || (map->panel && map->panel->IsSliding());
}

std::vector<std::string> RestMisfits(const MapAtRest& map) {
  std::vector<std::optional<std::string>> found;
  for (const int axis : {0, 1}) {
    if (!map.scrolls[axis]) continue;
    found.push_back(CutNearACleanRest(map, axis));
    // Beside a level's panel the map shows the chosen place where it shows any, whatever ground that leaves.
    if (map.clearTo >= map.view.Max().x - kSlack) std::ranges::move(EmptyGround(map, axis), std::back_inserter(found));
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
