#pragma once

#include "match/hud/achievement_popup.h"

namespace Torvesk::Kestrova::Prefabs {

/// Make it only while there is no `AchievementPopup::Instance()`: it outlives its scene.
Ref<AchievementPopup> AchievementBanner(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
