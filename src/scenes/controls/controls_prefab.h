#pragma once

#include "controls/pass_hint_marker.h"
#include "controls/player_input_manager.h"

namespace Torvesk::Kestrova::Prefabs {

/// The stick and the action buttons, on a canvas of their own, for matches and levels alike.
Ref<PlayerInputManager> Controls(Node& parent);
/// Hidden at first.
Ref<PassHintMarker> PassHint(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
