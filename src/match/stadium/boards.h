#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova::Pitch {

/// Where a footballer who was at `from` and has stepped to `to` may stand. Whoever was within the advertising boards
/// stays within them, and slides along them as he runs into them; while `tunnelOpen` the gap before the tunnel lets him
/// through. Whoever stood beyond them already, as a team in the tunnel does, is left where he is.
Vector3 HeldWithinBoards(Vector3 from, Vector3 to, bool tunnelOpen);

}  // namespace Torvesk::Kestrova::Pitch
