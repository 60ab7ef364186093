/*
 * Keeps a value as timed keys, reads it back by straight interpolation, and lets a recorded kick
 * turn its distance curve around: GetTimeByDistance walks the keys of tCurveX and gives the time
 * of the last one within reach.
 */
#include "ball/trajectory_sample.h"

#include <algorithm>
#include <utility>

#include "core/constants/pitch.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {
namespace Ball {

void TrajectoryCurve::Add(float time, float value) {
  if (time > std::exchange(_lastTime, time)) _keyframes.push_back({time, value});
}

float TrajectoryCurve::Evaluate(float time) const {
  if (_keyframes.empty()) return 0;
  if (time <= _keyframes.front().time) return _keyframes.front().value;
  if (time >= _keyframes.back().time) return _keyframes.back().value;

  const auto next = std::ranges::find_if(_keyframes, [&](const TrajectoryKeyframe& key) { return key.time >= time; });
  if (next == _keyframes.end()) return 0;
  // Times up to the first key were answered above, so there is a key before next. With keys (0, 0)
  // and (0.04, 2), time 0.01 gives 0.5.
  const auto previous = next - 1;
  return Math::Lerp(previous->value, next->value, Math::InverseLerp(previous->time, next->time, time));
}

float TrajectoryCurve::MaxValueFrom(float time) const {
  float largest = 0;
  for (const TrajectoryKeyframe& key : _keyframes) {
    if (key.time <= time) largest = std::max(largest, key.value);
  }
  return largest;
}

}  // namespace Ball

float TrajectorySample::GetTimeByDistance(float d) const {
  float time = 0;
  for (const Ball::TrajectoryKeyframe& key : tCurveX.Keys()) {
    if (d >= distance || key.value > d) break;
    time = key.time;
  }
  return time;
}

bool TrajectorySample::IsHigh() const { return maxY > Core::LongPassYThreshold; }

}  // namespace Torvesk::Kestrova
