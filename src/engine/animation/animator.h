#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/animation/name_id.h"
#include "engine/animation/state_info.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Engine {

class Animator;
class AnimatorGraph;
struct ClipSample;

/// Code that belongs to a state. During a blend both states are updated: enter comes at its start, exit at its end.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// Plays a graph on its node and the nodes below it (docs/animation.md). Names that the graph lacks are ignored, and
/// without a graph it does nothing.
class Animator : public Component {
 public:
  /// For a layer argument: the first layer that has the state.
  static constexpr int kAnyLayer = -1;

  explicit Animator(std::shared_ptr<const AnimatorGraph> graph = nullptr);
  ~Animator() override;

  /// Lists the clips, events and states.
  const std::shared_ptr<const AnimatorGraph>& Graph() const { return _graph; }
  /// Starts afresh, without the state behaviours of the old graph.
  void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
  /// Looks for the animated nodes again, and puts states and parameters back to their defaults.
  void Rebind();

  // Parameters

  float GetFloat(NameId name) const;
  int GetInteger(NameId name) const { return Math::ToInt(GetFloat(name)); }
  bool GetBool(NameId name) const { return GetFloat(name) != 0; }
  void SetFloat(NameId name, float value);
  /// One step towards the value, which is nearly reached in `dampTime` seconds.
  void SetFloat(NameId name, float value, float dampTime, float deltaTime);
  void SetInteger(NameId name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(NameId name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
  /// Stays set until a transition uses it.
  void SetTrigger(NameId name) { SetBool(name, true); }
  void ResetTrigger(NameId name) { SetBool(name, false); }

  // States

  int LayerCount() const;
  /// During a blend this is still the source.
  AnimatorStateInfo CurrentState(int layer = 0) const;
  AnimatorStateInfo NextState(int layer = 0) const;
  AnimatorTransitionInfo Transition(int layer = 0) const;
  bool IsInTransition(int layer = 0) const { return Transition(layer).hash != 0; }
  bool HasState(NameId state, int layer = kAnyLayer) const;

  /// Cuts to a state; the pose and the callbacks follow at the next evaluation.
  void Play(NameId state, int layer = kAnyLayer, float normalizedTime = 0);
  /// Blends to a state over `duration` seconds, of which the fraction `progress` has passed already.
  void CrossFade(NameId state, float duration, int layer = kAnyLayer, float normalizedTime = 0, float progress = 0);

  /// One behaviour may serve several states.
  void AddBehaviour(NameId state, std::shared_ptr<StateBehaviour> behaviour, int layer = kAnyLayer);
  /// Raised, with the event's int, whenever a clip crosses an event of that name. One that nobody hears is an error.
  Event<int>& ClipEvent(NameId name) { return _clipEvents[name.hash]; }

  // Time

  /// 0 holds the pose.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  /// Runs on at any time scale.
  void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
  /// What the world does once a frame. Call it to pose at once, with 0, or to step a disabled animator by hand.
  void Evaluate(float deltaTime);

  // Replay

  /// The clips that make up the first layer's pose; good until the next evaluation.
  std::span<const ClipSample> Samples() const;
  /// Shows an earlier pose until the next evaluation. The states, and whoever listens to them, notice nothing.
  void ShowSamples(std::span<const ClipSample> samples);

  // Root motion

  /// The last evaluation's move, in the world.
  Vector3 DeltaPosition() const { return _deltaPosition; }
  /// The last evaluation's turn: the new rotation is the old one times this.
  Quaternion DeltaRotation() const { return _deltaRotation; }
  /// Whether the node follows the root motion by itself. It never does while `rootMotionReady` has a subscriber.
  bool ApplyRootMotion() const { return _applyRootMotion; }
  void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

  /// Turns the bone "head" towards a point in the world, as far as a neck allows, until the weight is set to 0.
  void SetLookAt(Vector3 position, float weight);

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Raised at the end of every evaluation, also when the root has not moved.
  Event<> rootMotionReady;

 private:
  friend class AnimatorSystem;
  struct Playback;

  void Report(Playback& playback);
  void MoveRoot(Vector3 travel, float yaw);
  void TurnHead();

  std::shared_ptr<const AnimatorGraph> _graph;
  /// Shared with a running evaluation, whose callbacks may replace the graph.
  std::shared_ptr<Playback> _playback;
  std::unordered_map<int, Event<int>> _clipEvents;
  float _speed = 1;
  bool _unscaledTime = false;
  bool _applyRootMotion = false;
  Vector3 _deltaPosition;
  Quaternion _deltaRotation;
  Ref<Node> _head;
  Vector3 _lookAtPosition;
  float _lookAtWeight = 0;
};

}  // namespace Engine
