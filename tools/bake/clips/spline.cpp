/*
 * Builds one cubic curve for each number of a key, with slopes that keep it between neighbouring
 * keys, and continues it in a straight line outside them.
 */
#include "bake/clips/spline.h"

namespace Bake::Clips {
namespace {

/// The weighted harmonic mean of the slopes on both sides (Fritsch and Butland), which keeps a cubic monotonic.
float SlopeThrough(const Key& before, const Key& key, const Key& after, std::size_t i) {
  const float spanIn = key.time - before.time, spanOut = after.time - key.time;
  const float in = (key.values[i] - before.values[i]) / spanIn, out = (after.values[i] - key.values[i]) / spanOut;
  // A peak, a valley or a hold gets a flat tangent; this also keeps zero out of the divisions
  // below.
  if (in * out <= 0) return 0;
  // With equal spans and slopes of 1 and 3 this gives 6 / (3 + 1) = 1.5, nearer the gentler slope
  // than the plain mean of 2.
  return 3 * (spanIn + spanOut) / ((2 * spanOut + spanIn) / in + (spanOut + 2 * spanIn) / out);
}

}  // namespace

Spline::Spline(const std::vector<Key>& keys, const Values& rateIn, const Values& rateOut) {
  for (std::size_t i = 0; i < _curves.size(); ++i) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
      // A single key counts as the first, so it takes rateIn on both sides.
      const float slope = k == 0                 ? rateIn[i]
                          : k + 1 == keys.size() ? rateOut[i]
                                                 : SlopeThrough(keys[k - 1], keys[k], keys[k + 1], i);
      _curves[i].AddKey({keys[k].time, keys[k].values[i], slope, slope});
    }
  }
}

Values Spline::At(float time) const {
  Values values{};
  for (std::size_t i = 0; i < _curves.size(); ++i) {
    const auto keys = _curves[i].Keys();
    if (keys.empty()) continue;
    // Both added terms are zero between the first and last key.
    values[i] = _curves[i].Evaluate(time) + std::min(time - keys.front().time, 0.0f) * keys.front().inSlope +
                std::max(time - keys.back().time, 0.0f) * keys.back().outSlope;
  }
  return values;
}

}  // namespace Bake::Clips
