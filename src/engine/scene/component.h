#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class Node;

/// A behaviour on a node, made with `Node::Add`. Override the callbacks that you need; a callback that is not
/// overridden costs nothing. The constructor may use `node`, but fields are wired only by the time of `OnCreate`.
class Component : public Object {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Its own switch. A disabled component gets no updates, but keeps its routines.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Created, enabled and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _running; }
  /// Removes this component, not its node, at the frame's end.
  void DestroyComponent();

  /// Runs the routine to its first wait. On an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// A routine that waits for scaled seconds and then acts.
  RoutineHandle RunAfter(float seconds, std::function<void()> action);

  /// The node's, in the world.
  Vector3 Position() const;
  Vector3 Forward() const;

  /// Lower runs first; equals run in the order of their creation.
  virtual int ExecutionOrder() const { return 0; }

  /// Once, as soon as the node is active and its prefab has returned, even when the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update of any kind.
  virtual void OnFirstFrame() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` ran.
  virtual void OnDestroy() {}

  /// The node or one of its ancestors has a new parent. These two also reach inactive and uncreated components.
  virtual void OnParentChanged() {}
  /// A child of the node came, went or changed its place.
  virtual void OnChildrenChanged() {}

  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

  Node* const node;

 private:
  friend class Lifecycle;
  friend class Node;
  friend class RoutineRunner;

  /// Which of the per-frame callbacks the class overrides.
  struct Ticks {
    bool fixedStep, update, lateUpdate;
  };

  Ticks _ticks{};
  bool _enabled = true;
  bool _held = false;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _ending = false;
  bool _hasRoutines = false;
};

}  // namespace Engine
