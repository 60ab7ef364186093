#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/state_info.h"

namespace Engine {

/// One clip's share of a pose.
struct ClipSample {
  const AnimatorGraph::Clip* clip = nullptr;
  bool mirror = false;
  float weight = 0;
  /// Seconds into the clip.
  float time = 0;
};

/// The clock and the blend weights of one running state.
class StatePlayback {
 public:
  explicit StatePlayback(int widestBlend) { _clips.reserve(widestBlend); }

  void Start(const AnimatorGraph::State& state, float normalizedTime, std::span<const float> parameters);
  /// Moves the clock, appends the events that it crosses and gives the root's move.
  RootStep Advance(float deltaTime, std::span<const float> parameters, std::vector<const AnimationEvent*>& events);
  /// Whether a transition with that exit time may start now. A loop offers it once a round.
  bool HasReached(float exitTime) const;
  /// Appends its clips, together weighing `weight`; an empty state has none.
  void Sample(float weight, std::vector<ClipSample>& samples) const;
  /// Likewise at the clips' last pose.
  void SampleEnd(std::vector<ClipSample>& samples) const;

  const AnimatorGraph::State& State() const { return *_state; }
  AnimatorStateInfo Info() const;
  /// How far it is into its round, 0 to 1.
  float Phase() const { return Math::Repeat(static_cast<float>(_time) + _phase, 1); }
  bool IsEmpty() const { return _clips.empty(); }

 private:
  void ReadParameters(std::span<const float> parameters, bool withWeights);
  void Weigh(const AnimatorGraph::Motion& motion, float weight, bool mirror, std::span<const float> parameters);
  void CollectEvents(double from, double to, std::vector<const AnimationEvent*>& events) const;
  RootStep RootBetween(const ClipSample& share, double from, double to) const;

  const AnimatorGraph::State* _state = nullptr;
  std::vector<ClipSample> _clips;
  /// The heaviest clip, which raises the events and says whether the state loops.
  const AnimationClip* _leader = nullptr;
  /// Normalised. In double precision, because a loop may run for hours.
  double _time = 0, _previousTime = 0;
  float _phase = 0;
  float _baseLength = 1;
  float _speed = 1;
  bool _loop = false;
};

}  // namespace Engine
