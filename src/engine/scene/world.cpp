/*
 * Carries a world through its life: it becomes current, makes its first services, runs frames as a
 * fixed sequence of phases and component callbacks, and takes itself down in reverse. Services
 * live in two places: a table by slot for quick lookup, and a list in order of creation that owns
 * them and sets the order of their destruction. The worlds of a thread form a stack through
 * `_previous`, so they have to be destroyed in the reverse order of their making.
 */
#include "engine/scene/world.h"

#include <atomic>
#include <utility>

#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// Each component is tested just before its call, since an earlier callback may have destroyed or
// deactivated it.
template <class... Arguments>
void Broadcast(void (Component::*callback)(Arguments...), Arguments... arguments) {
  for (Component* component : Scenes::FindAll<Component>()) {
    if (component->IsAlive() && component->node->IsActiveInHierarchy()) (component->*callback)(arguments...);
  }
}

}  // namespace

World::World(Host host)
    : host(std::move(host)), _previous(std::exchange(_current, this)), _screenSize(this->host.screenSize) {
  // Tested before the clocks are made, because their state reads the host's clock as it is
  // constructed. `_current` is already set by now, which `Time::Clocks` depends on.
  if (!this->host.clock) Fail("a world needs a clock");
  // Made first, so that they outlive every other service.
  Time::Clocks();
  Service<Lifecycle>();
  Service<RoutineRunner>();
}

// The nodes go while the services that their components use still exist.
World::~World() {
  Scenes::DestroyAll();
  Service<Lifecycle>().EndFrame();
  while (!_services.empty()) {
    OwnedService last = std::move(_services.back());
    _services.pop_back();
    last.service.reset();
    // Cleared only after the destructor has run, so that code called from there still finds the
    // service. A service made meanwhile joins the list and is destroyed by this same loop.
    _slots[last.slot] = nullptr;
  }
  _current = _previous;
}

void World::RunFrame() {
  Lifecycle& components = Service<Lifecycle>();
  RoutineRunner& routines = Service<RoutineRunner>();

  Time::BeginFrame();
  Scenes::AdvanceLoads();
  Run(Phase::Loading);

  // The call that ends the loop also leaves the fixed step, so from here on `Now` and `Delta` are
  // the frame's again.
  while (Time::NextFixedStep()) {
    components.FixedStep();
    Run(Phase::Physics);
    routines.Resume(RoutineRunner::Moment::FixedStep);
  }
  Run(Phase::Interpolation);

  Run(Phase::Input);
  Run(Phase::Pointers);
  components.Update();
  routines.Resume(RoutineRunner::Moment::AfterUpdate);
  Run(Phase::Animation);

  components.LateUpdate();
  Run(Phase::Cameras);
  Run(Phase::Effects);
  Run(Phase::Draw);
  routines.Resume(RoutineRunner::Moment::EndOfFrame);
  components.EndFrame();
}

void World::AddSystem(Phase phase, std::function<void()> system) {
  _systems[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void World::Run(Phase phase) {
  // By index: a system may bring another into being.
  const auto& systems = _systems[static_cast<std::size_t>(phase)];
  // Adding to the end of a deque leaves its elements where they are, so the running function stays
  // valid. One added to this phase meanwhile still runs in this pass.
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i]();
}

void World::SetScreenSize(Vector2 size) {
  // A minimised window reports no area; the last real size serves better than a division by zero.
  if (size == _screenSize || size.x < 1 || size.y < 1) return;
  _screenSize = size;
  screenResized.Raise(size);
}

void World::NotifyFocus(bool focused) {
  Broadcast(&Component::OnFocusChanged, focused);
  focusChanged.Raise(focused);
}

void World::NotifyPause(bool paused) {
  Broadcast(&Component::OnPauseChanged, paused);
  pauseChanged.Raise(paused);
}

void World::NotifyLowMemory() { lowMemory.Raise(); }

void World::NotifyQuit() {
  Broadcast(&Component::OnQuit);
  quitting.Raise();
}

void World::OpenUrl(const std::string& address) const {
  if (host.openUrl) host.openUrl(address);
}

// Numbers are given per type for the whole program, so worlds on several threads may ask at once.
std::size_t World::NewSlot() {
  static std::atomic<std::size_t> count = 0;
  return count++;
}

// The service is already constructed here. Services that its constructor asked for were therefore
// adopted earlier, and outlive it.
void World::Adopt(std::size_t slot, std::shared_ptr<void> service) {
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  _slots[slot] = service.get();
  _services.push_back({slot, std::move(service)});
}

}  // namespace Engine
