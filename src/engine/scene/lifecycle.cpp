/*
 * Turns changes of activity, enabled flags and tree membership into component callbacks, and frees
 * destroyed objects at the frame's end. Creation, switching and reparenting lead to `Sync`, which
 * compares what a component should be doing with `_running` and calls the difference. A component
 * that starts running waits in `_firstFrames` until the next tick moves it into the per-frame
 * lists its class needs. Destruction runs callbacks and ends handles first; the memory waits in
 * `_destroyed`, so the raw pointers in the lists stay valid until `EndFrame`.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/prefab.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/time.h"

namespace Engine {

CreationScope::CreationScope() { PerWorld<Lifecycle>().BeginScope(); }

CreationScope::~CreationScope() { PerWorld<Lifecycle>().EndScope(); }

Node& Lifecycle::NewRoot(std::string name) { return *new Node(std::move(name)); }

void Lifecycle::EndScope() {
  // Nested scopes release nothing; the outermost one syncs the whole batch together, sorted by
  // execution order.
  if (--_scopeDepth > 0) return;
  const std::size_t first = _changed.size();
  for (const Entry& entry : _held) {
    entry.component->_held = false;
    _changed.push_back(entry);
  }
  // Emptied before the callbacks run, as they may open a scope of their own and fill it again.
  _held.clear();
  SyncChanged(first);
}

void Lifecycle::Added(Component& component) {
  ++_componentsAdded;
  if (_scopeDepth == 0) return Sync(component);
  component._held = true;
  _held.push_back({&component, component.ExecutionOrder()});
}

void Lifecycle::Sync(Component& component) {
  // A held component is waiting for its scope to end or is inside its own `OnCreate`; whoever
  // holds it syncs it afterwards.
  if (component._held || component._ending) return;
  if (!component._created && component.node->_activeInHierarchy) {
    // Holding it defers switches made inside `OnCreate` to the comparison below. A component that
    // disables itself there ends with `running` false and `_running` false, so it gets neither
    // `OnEnable` nor `OnDisable`.
    component._created = component._held = true;
    component.OnCreate();
    component._held = false;
    if (component._ending) return;
  }

  const bool running = component._created && component._enabled && component.node->_activeInHierarchy;
  if (running == component._running) return;
  // Stored before the callback, so that a switch made inside `OnEnable` or `OnDisable` is compared
  // with the new state.
  component._running = running;
  if (!running) return component.OnDisable();
  if (!component._started) Insert(_firstFrames, component);
  component.OnEnable();
}

void Lifecycle::SyncActivity(Node& node) {
  const std::size_t first = _changed.size();
  SpreadActivity(node, !node._parent || node._parent->_activeInHierarchy);
  SyncChanged(first);
}

void Lifecycle::SpreadActivity(Node& node, bool parentActive) {
  // Counting an ending node as inactive is what lets `Destroy` disable a whole subtree through
  // `SyncActivity`.
  const bool active = parentActive && node._active && !node._ending;
  // Nothing below can change either, since children depend on this result and their own flags.
  if (active == node._activeInHierarchy) return;
  node._activeInHierarchy = active;
  for (Component* component : node._components) {
    if (!active) component->StopAllRoutines();
    // Callbacks wait until the flags of the whole subtree are set, so none of them sees it half
    // switched.
    _changed.push_back({component, component->ExecutionOrder()});
  }
  for (Node* child : node._children) SpreadActivity(*child, active);
}

void Lifecycle::SyncChanged(std::size_t first) {
  // An insertion sort: stable, quick on a list that is nearly in order, and free of allocation.
  const auto begin = _changed.begin() + static_cast<std::ptrdiff_t>(first);
  // Equal orders keep their sequence, because `upper_bound` places an entry after its equals:
  // orders 0, -5, 0 become -5, 0, 0.
  for (auto next = begin; next != _changed.end(); ++next) {
    std::rotate(std::ranges::upper_bound(begin, next, next->order, {}, &Entry::order), next, next + 1);
  }
  // By index, as a callback may push a nested batch and reallocate the list. That batch is cut off
  // again before control returns here.
  for (std::size_t i = first; i < _changed.size(); ++i) Sync(*_changed[i].component);
  _changed.resize(first);
}

void Lifecycle::Insert(List& list, Component& component) {
  const int order = component.ExecutionOrder();
  list.insert(std::ranges::upper_bound(list, order, {}, &Entry::order), {&component, order});
}

void Lifecycle::RunFirstFrames() {
  // A component that starts running during an `OnFirstFrame` joins the queue and is served in this
  // same loop.
  while (!_firstFrames.empty()) {
    Component& component = *_firstFrames.front().component;
    _firstFrames.erase(_firstFrames.begin());
    // One switched off and on again before its first frame is queued twice, and `_started` stops
    // the second entry. One that is off now is dropped; `Sync` queues it again when it next runs.
    if (!component._running || component._started) continue;
    component._started = true;
    if (component._ticks.fixedStep) Insert(_fixedSteps, component);
    if (component._ticks.update) Insert(_updates, component);
    if (component._ticks.lateUpdate) Insert(_lateUpdates, component);
    component.OnFirstFrame();
  }
}

void Lifecycle::Tick(const List& list, void (Component::*callback)()) {
  RunFirstFrames();
  // The list changes only in the line above and at the frame's end.
  for (const Entry& entry : list) {
    // Stopped components stay in the list and are skipped, so switching them on again needs no
    // insertion.
    if (entry.component->_running) (entry.component->*callback)();
  }
}

void Lifecycle::DestroyLater(Node& node, double time) { _doomedNodes.push_back({node, time}); }

void Lifecycle::DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

void Lifecycle::End(Component& component) {
  if (std::exchange(component._ending, true)) return;
  component.StopAllRoutines();
  if (std::exchange(component._running, false)) component.OnDisable();
  if (component._created) component.OnDestroy();
}

void Lifecycle::Destroy(Component& component) {
  End(component);
  // `OnDisable` or `OnDestroy` may have destroyed the node, which then frees this component with
  // itself.
  if (!component.IsAlive()) return;
  component.EndLife();
  // The node deletes what is in its list, so ownership must leave it before `_destroyed` takes
  // over.
  std::erase(component.node->_components, &component);
  _destroyed.emplace_back(&component);
}

void Lifecycle::Destroy(Node& node) {
  if (std::exchange(node._ending, true)) return;
  // With `_ending` set, this runs `OnDisable` across the running subtree before the first
  // `OnDestroy` below.
  SyncActivity(node);
  // Every handle into the subtree holds until the last of these callbacks has run.
  for (Component* component : node.GetAllInChildren<Component>(Inactive::Include)) End(*component);
  if (!node.IsAlive()) return;  // A callback destroyed an ancestor, which now owns the memory.
  EndTree(node);
  // Leaves the parent's list, or the parent's destructor would delete the node as well.
  node.Detach();
  _destroyed.emplace_back(&node);
}

void Lifecycle::EndTree(Node& node) {
  node._ending = true;
  node.EndLife();
  for (Component* component : node._components) {
    component->_ending = true;
    component->EndLife();
  }
  for (Node* child : node._children) EndTree(*child);
}

void Lifecycle::EndFrame() {
  // By index: the callbacks may doom more.
  const double now = Time::PreciseNow();
  for (std::size_t i = 0; i < _doomedNodes.size(); ++i) {
    if (Node* node = _doomedNodes[i].node; node && _doomedNodes[i].time <= now) Destroy(*node);
  }
  // Nodes that are not yet due stay listed for a later frame.
  std::erase_if(_doomedNodes, [](const DoomedNode& doomed) { return !doomed.node; });
  for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
    if (Component* component = _doomedComponents[i]) Destroy(*component);
  }
  _doomedComponents.clear();

  PerWorld<RoutineRunner>().Sweep();
  if (!_destroyed.empty()) FreeDestroyed();
}

void Lifecycle::FreeDestroyed() {
  for (List* list : {&_firstFrames, &_fixedSteps, &_updates, &_lateUpdates}) {
    // The lists hold raw pointers, so entries must go before their components are freed.
    std::erase_if(*list, [](const Entry& entry) { return entry.component->_ending; });
  }
  // Oldest first, so that a component removed from its node goes before that node.
  for (std::unique_ptr<Object>& object : std::exchange(_destroyed, {})) object.reset();
}

}  // namespace Engine
