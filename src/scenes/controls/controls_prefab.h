#pragma once

#include "controls/pass_hint_marker.h"
#include "controls/player_input_manager.h"
#include "scenes/kit/place.h"

namespace Torvesk::Kestrova::Prefabs {

/// The on-screen stick in the lower left of `parent`, which feeds the two stick axes.
JoystickEventHandler* Stick(Kit::Widget parent);
/// The stick and the action buttons, on a canvas of their own, for matches and levels alike.
Ref<PlayerInputManager> Controls(Node& parent);
/// Hidden at first.
Ref<PassHintMarker> PassHint(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
