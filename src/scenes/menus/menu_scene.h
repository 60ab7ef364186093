#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Scene `Core::SceneMainMenu`, and the two that it loads on top of itself.
void BuildMenuScene(Node& root);
void BuildRewardScene(Node& root);
void BuildLevelUpScene(Node& root);

}  // namespace Torvesk::Kestrova
