#pragma once

#include <span>
#include <vector>

#include "engine/animation/state_playback.h"

namespace Engine {

/// What the layers have to tell, kept until the pose is ready for the listeners to look at.
struct AnimatorReport {
  enum class Moment { Enter, Update, Exit };

  struct StateNotice {
    Moment moment;
    int layer;
    const AnimatorGraph::State* state;
    AnimatorStateInfo info;
  };

  std::vector<StateNotice> notices;
  std::vector<const AnimationEvent*> events;
};

/// The state machine of one layer. It touches no scene: its results are clip samples, a root move and a report.
class LayerPlayback {
 public:
  /// Starts in the layer's first state. The parameters and the report must outlive it.
  LayerPlayback(const AnimatorGraph::Layer& layer, int index, std::span<const float> parameters,
                AnimatorReport& report);

  /// Back to the first state, with no notices. The samples stay until the next advance.
  void Rewind();
  /// Puts the samples at the end of the state it is playing or blending into, when that runs once and is not over.
  /// Whether it did.
  bool SkipToEnd();
  /// Starts the first transition whose conditions hold, and notes its conditions in `met`.
  void ChooseTransition(std::vector<int>& met);
  /// Moves the clocks and blends `root`, which holds the lower layers' move, with its own.
  void Advance(float deltaTime, RootStep& root);
  void Play(int state, float normalizedTime);
  void CrossFade(int state, float duration, float normalizedTime, float progress);

  /// The clips that make up the pose. Their weights fall short of 1 by the share of empty states.
  std::span<const ClipSample> Samples() const { return _samples; }
  /// They stand until the next advance.
  void SetSamples(std::span<const ClipSample> samples) { _samples.assign(samples.begin(), samples.end()); }
  AnimatorStateInfo Current() const { return _current.Info(); }
  AnimatorStateInfo Next() const { return IsBlending() ? _next.Info() : AnimatorStateInfo{}; }
  AnimatorTransitionInfo Transition() const { return _blend; }
  bool IsBlending() const { return _blend.hash != 0; }

 private:
  void Begin(const AnimatorGraph::State& target, float normalizedTime, AnimatorTransitionInfo blend);
  void InterruptBlend();
  void FinishBlend();
  void ClearBlend();
  void Notify(AnimatorReport::Moment moment, const StatePlayback& playback);
  void UpdateSamples();

  const AnimatorGraph::Layer* _layer;
  int _index;
  std::span<const float> _parameters;
  AnimatorReport* _report;

  StatePlayback _current, _next;
  AnimatorTransitionInfo _blend;
  /// The frozen remains of interrupted blends, which fade out with the source so that the pose does not jump.
  std::vector<ClipSample> _remains;
  /// The source state's share beside those remains.
  float _currentShare = 1;
  /// Code has just chosen the state; no transition overrules it before it has been seen.
  bool _justPlaced = false;
  bool _entered = false;
  std::vector<ClipSample> _samples;
};

}  // namespace Engine
