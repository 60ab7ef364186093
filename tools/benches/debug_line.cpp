/*
 * Passes a timed line on to the engine's debug drawing, keeping nothing itself.
 */
#include "tools/benches/debug_line.h"

#include "engine/render/debug_draw.h"

namespace Torvesk::Kestrova::Benches {

void DebugLine(Vector3 from, Vector3 to, Color color, float seconds) { DebugDraw::DrawLine(from, to, color, seconds); }

}  // namespace Torvesk::Kestrova::Benches
