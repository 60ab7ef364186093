#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// Scene `Core::SceneMain`.
void BuildMatchScene(Node& root);
/// Scene `Core::SceneMatchDay`, which the match loads on top of itself.
void BuildLineUpScene(Node& root);

}  // namespace Torvesk::Kestrova
