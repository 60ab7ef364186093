#include "tools/driver/map_check.h"

#include "career/ui/career_scroll_rect.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "menus/main_menu.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {
namespace {

/// Pixels that an edge may miss by.
constexpr float kSlack = 1;

/// The cup's map that is open as it opened, before the player took it elsewhere, with no level's panel over it.
const CupMap* MapAsOpened() {
  MainMenu* menu = MainMenu::Instance();
  const auto* map = menu ? dynamic_cast<const CupMap*>(menu->GetBaseModeByType(menu->CurrentGameMode())) : nullptr;
  if (!map || map->IsHidden() || (map->levelInfo && map->levelInfo->node->IsActive())) return nullptr;
  const CupBaseNode* focus = map->Focus();
  if (!focus || !map->scrollMain || map->scrollMain->Shown() != focus->node || map->scrollMain->IsGliding())
    return nullptr;
  return map;
}

std::optional<std::string> NextNodeOutOfReach(const CupMap& map) {
  CupBaseNode* next = map.NextNode();
  if (!next) return std::nullopt;
  const std::string path = next->node->Path();
  if (!next->node->IsActiveInHierarchy()) return path + ", the map's next node, is put away under a panel";
  const Rect seen = next->rect->ScreenRect(), screen = Rect::FromCorners({}, Screen::Size());
  if (!screen.Contains(seen.Center())) return path + ", the map's next node, lies off the screen";
  for (const ScreenReader::Sighting& tappable : ScreenReader::Tappables()) {
    if (tappable.node == next->node) return std::nullopt;
  }
  return path + ", the map's next node, does not answer a tap at its middle";
}

/// A node, tie or gate of the way behind the place in view that the map's left edge cuts.
std::optional<std::string> CutAtTheLeft(const CupMap& map) {
  const float edge = map.scrollMain->View().ScreenRect().x;
  std::vector<const UiRect*> stops;
  for (const auto* nodes : {&map._allNodes, &map._matchNodes}) {
    for (const CupBaseNode* stop : *nodes) stops.push_back(stop ? stop->rect : nullptr);
  }
  for (const LoCMatchInfo* tie : map._matchParents) stops.push_back(tie ? tie->rect : nullptr);
  for (const UiRect* stop : stops) {
    if (!stop || !stop->node->IsActiveInHierarchy()) continue;
    const Rect seen = stop->ScreenRect();
    if (seen.x < edge - kSlack && seen.Max().x > edge + kSlack)
      return fmt::format("{} is cut by the map's left edge, {:.0f} px of it shown", stop->node->Path(),
                         seen.Max().x - edge);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> MapMisfits() {
  std::vector<std::string> misfits;
  const CupMap* map = MapAsOpened();
  if (!map) return misfits;
  for (std::optional<std::string> misfit : {NextNodeOutOfReach(*map), CutAtTheLeft(*map)}) {
    if (misfit) misfits.push_back(std::move(*misfit));
  }
  return misfits;
}

}  // namespace Torvesk::Kestrova
