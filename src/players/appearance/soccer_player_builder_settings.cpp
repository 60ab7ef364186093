/*
 * Looks a kit element up by its id.
 */
#include "players/appearance/soccer_player_builder_settings.h"

namespace Torvesk::Kestrova {

const KitElement* SoccerPlayerBuilderSettings::GetElementById(int id) const {
  const auto found = std::ranges::find(elements, id, &KitElement::id);
  // Points into `elements`, so changing that list may invalidate it.
  return found == elements.end() ? nullptr : &*found;
}

}  // namespace Torvesk::Kestrova
