/*
 * Runs a layer with at most two live states: `_current`, and `_next` while a blend is on, which a
 * nonzero `_blend.hash` marks. `ChooseTransition` may begin a blend; `Advance` then moves the
 * clocks, ends a blend that is complete and rebuilds the samples. `Play` and `CrossFade` place a
 * state directly and hold transitions off for one `ChooseTransition`. A blend that is cut short
 * leaves frozen samples in `_remains`, and the weights are kept so that the pose carries on from
 * where it was.
 */
#include "engine/animation/layer_playback.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

using Moment = AnimatorReport::Moment;

/// More frozen clips than this are not kept; the faintest go first.
constexpr std::size_t kMostRemains = 8;
// A cross-fade has no transition to take a hash from, yet needs one that is not 0 to count as
// blending.
constexpr int kCrossFadeHash = NameHash("cross-fade");

}  // namespace

LayerPlayback::LayerPlayback(const AnimatorGraph::Layer& layer, int index, std::span<const float> parameters,
                             AnimatorReport& report)
    : _layer(&layer),
      _index(index),
      _parameters(parameters),
      _report(&report),
      _current(layer.widestBlend),
      _next(layer.widestBlend) {
  // `InterruptBlend` adds a whole state's clips before it trims, hence the room beyond
  // `kMostRemains`.
  _remains.reserve(kMostRemains + layer.widestBlend);
  _samples.reserve(kMostRemains + 2 * layer.widestBlend);
  Rewind();
}

void LayerPlayback::Rewind() {
  _current.Start(_layer->states.front(), 0, _parameters);
  ClearBlend();
  _justPlaced = _entered = false;
}

// Only the samples change, not the clocks or the blend, so the next `Advance` replaces them.
bool LayerPlayback::SkipToEnd() {
  const StatePlayback& last = IsBlending() ? _next : _current;
  const AnimatorStateInfo info = last.Info();
  if (last.IsEmpty() || info.loop || (!IsBlending() && info.normalizedTime >= 1)) return false;
  _samples.clear();
  last.SampleEnd(_samples);
  return true;
}

void LayerPlayback::ChooseTransition(std::vector<int>& met) {
  if (!std::exchange(_entered, true)) Notify(Moment::Enter, _current);
  if (std::exchange(_justPlaced, false)) return;

  const StatePlayback& source = IsBlending() ? _next : _current;
  for (const AnimatorGraph::Transition& transition : source.State().transitions) {
    if (IsBlending() && !transition.interrupts) return;
    const std::span<const AnimatorGraph::Condition> conditions = _layer->ConditionsOf(transition);
    if (!std::ranges::all_of(conditions, [&](const auto& condition) { return condition.Holds(_parameters); })) continue;
    if (transition.exitTime && !source.HasReached(*transition.exitTime)) continue;

    for (const AnimatorGraph::Condition& condition : conditions) met.push_back(condition.parameter);
    // Worked out before `Begin`, which may swap the playback that `source` refers to. With an
    // offset of 0.25 and a source at phase 0.5, the target starts at 0.75.
    const float startTime = transition.offset + (transition.inStep ? source.Phase() : 0);
    return Begin(_layer->states[transition.target], startTime, {transition.hash, 0, transition.duration});
  }
}

void LayerPlayback::Play(int state, float normalizedTime) {
  const AnimatorGraph::State& target = _layer->states[state];
  // Before the first Enter notice the state is simply replaced, and `ChooseTransition` announces
  // whichever stands then. Replaying the current state restarts it without notices.
  if (!_entered || (&target == &_current.State() && !IsBlending())) {
    _current.Start(target, normalizedTime, _parameters);
  } else {
    Begin(target, normalizedTime, {});
  }
  _justPlaced = true;
}

void LayerPlayback::CrossFade(int state, float duration, float normalizedTime, float progress) {
  if (!std::exchange(_entered, true)) Notify(Moment::Enter, _current);
  Begin(_layer->states[state], normalizedTime, {kCrossFadeHash, Math::Clamp01(progress), duration});
  _justPlaced = true;
}

// A running blend must be interrupted first, since that frees `_next` for the new target. Without
// a duration the blend ends here, with Exit before Enter, so `Advance` never divides by 0.
void LayerPlayback::Begin(const AnimatorGraph::State& target, float normalizedTime, AnimatorTransitionInfo blend) {
  if (IsBlending()) InterruptBlend();
  _next.Start(target, normalizedTime, _parameters);
  _blend = blend;
  if (blend.duration > 0) return Notify(Moment::Enter, _next);
  FinishBlend();
  Notify(Moment::Enter, _current);
}

// Freezes the source and makes the old target the new source, with shares that still add up to 1.
// Cut at 0.4, the source freezes at 0.6 and the target's share is 0.4; cut again at 0.5, the
// remains weigh 0.3 + 0.2 and the share is 0.5.
void LayerPlayback::InterruptBlend() {
  const float progress = _blend.normalizedTime;
  _current.Sample(_currentShare, _remains);
  for (ClipSample& sample : _remains) sample.weight *= 1 - progress;
  while (_remains.size() > kMostRemains) {
    const auto faintest = std::ranges::min_element(_remains, {}, &ClipSample::weight);
    const float weight = faintest->weight;
    _remains.erase(faintest);
    // The dropped weight goes to another sample to keep the sum.
    _remains.back().weight += weight;
  }
  _currentShare = progress;
  Notify(Moment::Exit, _current);
  std::swap(_current, _next);
}

void LayerPlayback::FinishBlend() {
  Notify(Moment::Exit, _current);
  std::swap(_current, _next);
  ClearBlend();
}

void LayerPlayback::ClearBlend() {
  _blend = {};
  _remains.clear();
  _currentShare = 1;
}

void LayerPlayback::Advance(float deltaTime, RootStep& root) {
  // Copied because `root` is overwritten before `_next` plays. An empty state or a masked layer
  // passes this move on unchanged.
  const RootStep below = root;
  const auto play = [&](StatePlayback& playback) {
    const RootStep step = playback.Advance(deltaTime, _parameters, _report->events);
    Notify(Moment::Update, playback);
    return playback.IsEmpty() || !_layer->mask.empty() ? below : step;
  };
  root = play(_current);
  if (IsBlending()) {
    const float before = _blend.normalizedTime;
    _blend.normalizedTime = std::min(before + deltaTime / _blend.duration, 1.0f);
    // The mean over the step: going from 0.25 to 0.5 weighs the target's move by 0.375.
    const float weight = (before + _blend.normalizedTime) / 2;
    const RootStep next = play(_next);
    root = {Lerp(root.travel, next.travel, weight),
            Math::Lerp(root.yaw, next.yaw, _next.State().wholeTurn ? 1 : weight)};
    // Ends before the samples are rebuilt, so that they hold the target alone at full weight.
    if (_blend.normalizedTime >= 1) FinishBlend();
  }
  UpdateSamples();
}

void LayerPlayback::UpdateSamples() {
  const float sourceWeight = 1 - _blend.normalizedTime;
  _samples.assign(_remains.begin(), _remains.end());
  for (ClipSample& sample : _samples) sample.weight *= sourceWeight;
  _current.Sample(_currentShare * sourceWeight, _samples);
  if (IsBlending()) _next.Sample(_blend.normalizedTime, _samples);
}

void LayerPlayback::Notify(Moment moment, const StatePlayback& playback) {
  _report->notices.push_back({moment, _index, &playback.State(), playback.Info()});
}

}  // namespace Engine
