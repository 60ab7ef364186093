/*
 * Samples a property track by finding the keys on either side of a time and easing from one to the
 * other.
 */
#include "engine/animation/property_track.h"

#include <algorithm>

namespace Engine {
namespace {

/// Carries `Ease::OutBack` a tenth past its goal.
constexpr float kOvershoot = 1.70158f;

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - left * left * left;
    case Ease::InOut: return Math::SmoothStep(0, 1, t);
    // At t = 0.6 this gives about 1.099, and at t = 1 exactly 1.
    case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Step: break;
  }
  return 0;
}

}  // namespace

Vector4 PropertyTrack::Sample(float time) const {
  // The first key later than `time`, so the span to it is never zero and a key takes effect at its
  // exact time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &PropertyKey<Vector4>::time);
  if (next == keys.begin()) return next->value;
  const auto last = next - 1;
  if (next == keys.end() || property->discrete) return last->value;

  return LerpUnclamped(last->value, next->value, Eased(next->ease, Math::InverseLerp(last->time, next->time, time)));
}

}  // namespace Engine
