#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"

namespace Engine {

/// Keys of one value, in order of time: straight between them, level before the first and after the last.
template <class T>
struct KeyChannel {
  std::vector<float> times;
  std::vector<T> values;
  bool stepped = false;

  /// `fallback` when there are no keys.
  T Sample(float time, const T& fallback = {}) const {
    if (times.empty()) return fallback;
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();

    // Baked keys are evenly spaced, so this guess is seldom off.
    const int spans = static_cast<int>(times.size()) - 1;
    int key = std::min(static_cast<int>((time - times.front()) / (times.back() - times.front()) * spans), spans - 1);
    while (times[key] > time) --key;
    while (times[key + 1] <= time) ++key;
    if (stepped) return values[key];
    using Engine::Lerp, Math::Lerp;
    return Lerp(values[key], values[key + 1], (time - times[key]) / (times[key + 1] - times[key]));
  }
};

/// A bone relative to its parent.
struct BonePose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::kOne;
};

struct BoneTrack {
  /// What the track leaves out comes from `rest`. With `mirrored` the keys are reflected in x.
  BonePose Sample(float time, const BonePose& rest, bool mirrored) const;

  std::string bone;
  KeyChannel<Vector3> position;
  KeyChannel<Quaternion> rotation;
  KeyChannel<Vector3> scale;
};

/// A move of the root, in the frame in which the root stood before it.
struct RootStep {
  /// This step, then the other.
  RootStep Then(const RootStep& next) const;

  Vector3 travel;
  float yaw = 0;
};

/// The poses of a clip and the path of its root. Several clips may share one.
struct SkeletalMotion {
  RootStep RootBetween(float fromTime, float toTime) const;

  std::vector<BoneTrack> bones;
  KeyChannel<Vector3> rootPosition;
  /// Degrees, running on past a full turn.
  KeyChannel<float> rootYaw;
};

/// The name of a bone's twin on the other side of the body; its own for a bone on the centre line.
std::string MirroredBoneName(std::string name);

}  // namespace Engine
