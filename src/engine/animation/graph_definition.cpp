/*
 * Ties each field of a graph definition to its key in an archive, one level at a time from the
 * graph down to the motions, so the quoted names are the written format and renaming one breaks
 * existing graphs.
 */
#include "engine/animation/graph_definition.h"

#include "engine/data/archive.h"

namespace Engine {

void MotionDefinition::Describe(Archive& a) {
  a("clip", clip)("mirror", mirror)("blend", blend)("children", children)("x", x)("y", y);
}

// Repeats the keys of a motion except `x` and `y`, which only place a child within a blend.
void StateDefinition::Describe(Archive& a) {
  a("name", name)("clip", clip)("mirror", mirror)("blend", blend)("children", children)("latch", latch);
  a("wholeTurn", wholeTurn)("speed", speed)("speedParameter", speedParameter)("phaseParameter", phaseParameter);
  a("mirrorParameter", mirrorParameter)("tags", tags);
}

void TransitionDefinition::Describe(Archive& a) {
  a("from", from)("to", to)("when", when)("exitTime", exitTime)("duration", duration)("offset", offset);
  a("self", self)("except", except)("interrupts", interrupts)("inStep", inStep)("name", name);
}

void LayerDefinition::Describe(Archive& a) {
  a("name", name)("mask", mask)("states", states)("transitions", transitions);
}

void GraphDefinition::Describe(Archive& a) {
  a("floats", floats)("ints", ints)("bools", bools)("triggers", triggers)("defaults", defaults)("layers", layers);
}

}  // namespace Engine
