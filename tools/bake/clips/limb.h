#pragma once

#include "bake/clips/script.h"
#include "engine/math/quaternion.h"

namespace Bake::Clips {

/// A position and an orientation.
struct Frame {
  Engine::Vector3 position;
  Engine::Quaternion rotation;

  Engine::Vector3 operator*(Engine::Vector3 point) const { return position + rotation * point; }
  Frame operator*(const Frame& child) const { return {*this * child.position, rotation * child.rotation}; }
  Frame Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
};

/// Positive pitch tips what stands upright forward, and swings what hangs backward.
inline Engine::Quaternion Pitch(float degrees) { return Engine::Quaternion::Euler(degrees, 0, 0); }

/// The joints of an arm or a leg, measured from hanging straight down.
struct LimbPose {
  /// The shoulder or hip.
  Engine::Quaternion upper;
  /// The elbow or knee, in degrees.
  float bend = 0;
  /// The wrist or ankle.
  Engine::Quaternion end;

  static LimbPose FromValues(const Values& values);
  /// Numbers that can be interpolated the short way from `previous`.
  Values ToValues(const Values& previous) const;
};

LimbPose Mix(const LimbPose& a, const LimbPose& b, float t);
/// A spline of limb poses, which may come in any order.
Spline SplineThrough(std::vector<std::pair<float, LimbPose>> poses);

/// Two bones with a hinge between them. Points are in the space of the joint that it hangs from.
struct Limb {
  Side side = kLeft;
  float upperLength = 0, lowerLength = 0;
  /// 1 for a knee, which points forward; -1 for an elbow.
  float fold = 1;

  float Length() const { return upperLength + lowerLength; }
  Engine::Quaternion Hinge(const LimbPose& pose) const { return Pitch(fold * pose.bend); }
  /// From degrees: forward, outward, outward twist and bend.
  LimbPose FromAngles(const Values& angles) const;
  Frame End(const LimbPose& pose) const;
  /// The direction in which the knee or elbow points.
  Engine::Vector3 Pole(const LimbPose& pose) const;
  /// Brings the end as near to `target` as it gets, with the hinge pointing towards `pole`.
  LimbPose Solve(const Frame& target, Engine::Vector3 pole) const;
};

}  // namespace Bake::Clips
