/*
 * Binds a component to its node at construction and passes switching, destruction and routines on
 * to the current world's `Lifecycle` and `RoutineRunner`.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

Routine WaitThenAct(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

// Takes the node that `Node::BeginAttach` left in `attaching` and empties the slot, so a component
// constructed without its own `Add` finds null and stops the program.
Component::Component() : node(std::exchange(PerWorld<Lifecycle>().attaching, nullptr)) {
  if (!node) Fail("a component can be made only by Node::Add");
}

void Component::SetEnabled(bool enabled) {
  // Before creation just the flag changes; `Sync` reads it later.
  if (std::exchange(_enabled, enabled) != enabled && _created) PerWorld<Lifecycle>().Sync(*this);
}

void Component::DestroyComponent() { PerWorld<Lifecycle>().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return PerWorld<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { PerWorld<RoutineRunner>().StopAll(*this); }

RoutineHandle Component::RunAfter(float seconds, std::function<void()> action) {
  return StartRoutine(WaitThenAct(seconds, std::move(action)));
}

}  // namespace Engine
