/*
 * Runs one state of an animator graph: it flattens the state's blend tree into weighted clips and
 * moves a normalised clock through them. Start comes before Advance and Info, which follow the
 * state it sets. Advance rereads the parameters, steps the clock, and then measures events and
 * root motion over the stretch between the old time and the new. Sample takes the same clips and
 * clock and appends what the caller needs to blend a pose.
 */
#include "engine/animation/state_playback.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Motion = AnimatorGraph::Motion;

/// Seconds. A clip of a single pose is over within a frame.
constexpr float kShortestLength = 1e-3f;
/// Seconds; gives the exit times of an empty state a meaning.
constexpr float kEmptyLength = 1;

/// A child's weight between its neighbours on a line.
float LinearWeight(std::span<const Motion> children, std::size_t index, float x) {
  // Expects the children in ascending order of x. With children at 0, 2 and 4 and x at 3, the
  // weights are 0, 0.5 and 0.5. Beyond either end the outermost child weighs 1.
  const float own = children[index].position.x;
  if (x < own) return index == 0 ? 1 : Math::InverseLerp(children[index - 1].position.x, own, x);
  if (index + 1 == children.size()) return 1;
  const float next = children[index + 1].position.x;
  return x < next ? 1 - Math::InverseLerp(own, next, x) : 0;
}

/// A child's weight in the plane, not yet normalised: it fades on the way to each of the others (gradient bands).
float PlanarWeight(std::span<const Motion> children, std::size_t index, Vector2 point) {
  const Vector2 own = children[index].position;
  float weight = 1;
  for (const Motion& other : children) {
    const Vector2 band = other.position - own;
    // Children at the same spot, itself included, are passed over, as the division would be by
    // zero. Between children at (0, 0) and (1, 0), the point (0.25, 0) gives them 0.75 and 0.25.
    if (band != Vector2::kZero) weight = std::min(weight, 1 - Dot(point - own, band) / band.LengthSquared());
  }
  return std::max(weight, 0.0f);
}

}  // namespace

void StatePlayback::Start(const AnimatorGraph::State& state, float normalizedTime, std::span<const float> parameters) {
  _state = &state;
  // While both times are equal, HasReached sees no crossing in a loop.
  _time = _previousTime = normalizedTime;
  // The weights are read here even for a latched state, which then keeps them until the next
  // Start.
  ReadParameters(parameters, true);
}

void StatePlayback::ReadParameters(std::span<const float> parameters, bool withWeights) {
  const auto read = [&](int parameter, float absent) {
    return parameter != AnimatorGraph::kNone ? parameters[parameter] : absent;
  };
  if (withWeights) {
    _clips.clear();
    Weigh(_state->motion, 1, read(_state->mirrorParameter, 0) != 0, parameters);
    _leader = IsEmpty() ? nullptr : std::ranges::max(_clips, {}, &ClipSample::weight).clip->source;
    float length = IsEmpty() ? kEmptyLength : 0;
    // A weighted mean: a 1 s clip at 0.25 and a 2 s clip at 0.75 give 1.75 s. As the clock is
    // normalised, a changing blend alters its pace but not its position.
    for (const ClipSample& share : _clips) length += share.weight * share.clip->source->length;
    _baseLength = std::max(length, kShortestLength);
    _loop = _leader && _leader->loop;
  }
  // Held at zero or above, because the event and root code takes the old time as the lower end.
  _speed = std::max(0.0f, _state->speed * read(_state->speedParameter, 1));
  _phase = _loop ? Math::Repeat(read(_state->phaseParameter, 0), 1) : 0;
}

void StatePlayback::Weigh(const Motion& motion, float weight, bool mirror, std::span<const float> parameters) {
  // Mirroring toggles on the way down, so a mirrored motion inside a mirrored one plays
  // unmirrored.
  mirror = mirror != motion.mirror;
  if (motion.clip) _clips.push_back({motion.clip, mirror, weight});
  if (motion.children.empty()) return;

  const bool planar = motion.yParameter != AnimatorGraph::kNone;
  const Vector2 point{parameters[motion.xParameter], planar ? parameters[motion.yParameter] : 0};
  const auto weightOf = [&](std::size_t child) {
    return planar ? PlanarWeight(motion.children, child, point) : LinearWeight(motion.children, child, point.x);
  };
  float total = 0;
  for (std::size_t child = 0; child < motion.children.size(); ++child) total += weightOf(child);
  for (std::size_t child = 0; child < motion.children.size(); ++child) {
    if (const float share = weightOf(child); share > 0) {
      // Planar weights need not add up to 1; dividing by the total makes the children share
      // exactly the parent's weight.
      Weigh(motion.children[child], weight * share / total, mirror, parameters);
    }
  }
}

RootStep StatePlayback::Advance(float deltaTime, std::span<const float> parameters,
                                std::vector<const AnimationEvent*>& events) {
  ReadParameters(parameters, !_state->latch);
  _previousTime = _time;
  _time += deltaTime * _speed / _baseLength;
  // An empty state has no leader for CollectEvents to read, but its clock has moved, so its exit
  // times still come due.
  if (IsEmpty() || _time == _previousTime) return {};

  // Both ends use the phase just read, so a jump in the phase parameter shifts the pose without
  // raising events or adding root motion for the stretch skipped.
  const double from = _previousTime + _phase, to = _time + _phase;
  CollectEvents(from, to, events);
  RootStep blended;
  for (const ClipSample& share : _clips) {
    const RootStep step = RootBetween(share, from, to);
    blended.travel += step.travel * share.weight;
    blended.yaw += step.yaw * share.weight;
  }
  return blended;
}

void StatePlayback::CollectEvents(double from, double to, std::vector<const AnimationEvent*>& events) const {
  if (_leader->events.empty()) return;
  // Starts a round early: an event at the very end of a loop belongs to the round before.
  const double firstRound = _loop ? std::max(std::floor(from) - 1, 0.0) : 0;
  const double lastRound = _loop ? std::floor(to) : 0;
  for (double round = firstRound; round <= lastRound; ++round) {
    for (const AnimationEvent& event : _leader->events) {
      // Events before the end count from the start of the step up to, but not including, its end,
      // so adjoining steps do not raise one twice. In a loop going from 0.9 to 1.1, an event at 0
      // is due at 1, in round 1.
      const double at = round + Math::Clamp01(event.time / std::max(_leader->length, kShortestLength));
      // An event at the end is due on arriving there, so that a timed exit cannot come before it.
      const bool crossed = at == round + 1 ? from < at && at <= to : from <= at && at < to;
      if (crossed) events.push_back(&event);
    }
  }
}

RootStep StatePlayback::RootBetween(const ClipSample& share, double from, double to) const {
  const AnimationClip& clip = *share.clip->source;
  if (!clip.motion) return {};
  const auto between = [&](double a, double b) {
    return clip.motion->RootBetween(static_cast<float>(a) * clip.length, static_cast<float>(b) * clip.length);
  };
  RootStep step;
  if (_loop) {
    // From 0.8 to 2.3 the pieces are 0.8 to 1, 0 to 1 and 0 to 0.3. Then turns each piece by the
    // yaw gathered so far, so a turning clip carries on in its new direction.
    for (double round = std::floor(from); round < to; ++round) {
      step = step.Then(between(std::max(from - round, 0.0), std::min(to - round, 1.0)));
    }
  } else {
    step = between(from, to);
  }
  return share.mirror ? RootStep{step.travel.WithX(-step.travel.x), -step.yaw} : step;
}

bool StatePlayback::HasReached(float exitTime) const {
  // For exit time 0.75, a loop's step from 1.7 to 1.8 lifts the floor from 0 to 1 and so reaches
  // it. An exit time above 1 is a plain threshold that stays reached once passed.
  if (!_loop || exitTime > 1) return _time >= exitTime;
  return std::floor(_time - exitTime) > std::floor(_previousTime - exitTime);
}

void StatePlayback::Sample(float weight, std::vector<ClipSample>& samples) const {
  if (weight <= 0) return;
  double position = _time + _phase;
  // A whole number of rounds shows the last pose, not the first.
  if (_loop && position > 1) position -= std::ceil(position) - 1;
  for (const ClipSample& share : _clips) {
    // One normalised position serves the whole blend: at 0.5, a 1 s clip is sampled at 0.5 s and a
    // 2 s clip at 1 s.
    const float time = static_cast<float>(std::min(position, 1.0)) * share.clip->source->length;
    samples.push_back({share.clip, share.mirror, share.weight * weight, time});
  }
}

void StatePlayback::SampleEnd(std::vector<ClipSample>& samples) const {
  for (const ClipSample& share : _clips)
    samples.push_back({share.clip, share.mirror, share.weight, share.clip->source->length});
}

AnimatorStateInfo StatePlayback::Info() const {
  // At zero speed the unscaled length is given, as the division would be by zero.
  return {_state->hash, static_cast<float>(_time), _speed > 0 ? _baseLength / _speed : _baseLength, _loop};
}

}  // namespace Engine
