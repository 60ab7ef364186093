#include "tools/driver/map_check.h"

#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "menus/main_menu.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {

std::optional<std::string> NextNodeOutOfReach() {
  MainMenu* menu = MainMenu::Instance();
  const auto* map = menu ? dynamic_cast<const CupMap*>(menu->GetBaseModeByType(menu->CurrentGameMode())) : nullptr;
  if (!map || map->IsHidden() || (map->levelInfo && map->levelInfo->node->IsActive())) return std::nullopt;
  CupBaseNode* next = map->NextNode();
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

}  // namespace Torvesk::Kestrova
