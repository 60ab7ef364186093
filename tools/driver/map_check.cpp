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

}  // namespace

std::vector<std::string> MapMisfits() {
  std::vector<std::optional<std::string>> found;
  if (const CupMap* map = CupAsOpened()) found = CupMisfits(*map);
  if (const Career* map = CareerAsOpened()) found = CareerMisfits(*map);
  if (const PlayoffTree* tree = BracketWithHint()) found = BracketMisfits(*tree);
  std::vector<std::string> misfits;
  for (std::optional<std::string>& misfit : found) {
    if (misfit) misfits.push_back(std::move(*misfit));
  }
  return misfits;
}

}  // namespace Torvesk::Kestrova
