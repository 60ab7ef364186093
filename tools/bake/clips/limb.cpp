/*
 * Turns a limb's joint rotations into the place of its end and back, and packs poses into splines.
 * End chains the two bones forward, and Solve finds the joints for a wanted end by the law of
 * cosines. SplineThrough stores each pose as nine numbers, which FromValues reads back.
 */
#include "bake/clips/limb.h"

namespace Bake::Clips {

using namespace Engine;

namespace {

/// A limb is never locked straight or folded flat; both are fractions of its length.
constexpr float kLongestReach = 0.998f, kShortestReach = 0.2f;

Quaternion ReadRotation(const Values& values, int at) {
  return {values[at], values[at + 1], values[at + 2], values[at + 3]};
}

// q and -q are the same rotation, but blending their numbers would pass near zero, so the sign
// closer to `other` is taken. Against all zeros the dot is 0 and q stays.
Quaternion Near(Quaternion q, Quaternion other) { return Dot(q, other) < 0 ? Quaternion(-q.x, -q.y, -q.z, -q.w) : q; }

/// The angle of a triangle between the sides a and b.
float CornerRadians(float a, float b, float opposite) {
  // Unequal bones may not close a triangle: 0.3 and 0.5 at distance 0.16 give a cosine of -1.4,
  // for which acos has no answer.
  return std::acos(Math::Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f));
}

}  // namespace

LimbPose LimbPose::FromValues(const Values& values) {
  // Components interpolated one by one lose unit length.
  return {ReadRotation(values, 0).Normalized(), values[4], ReadRotation(values, 5).Normalized()};
}

Values LimbPose::ToValues(const Values& previous) const {
  const Quaternion u = Near(upper, ReadRotation(previous, 0)), e = Near(end, ReadRotation(previous, 5));
  return {u.x, u.y, u.z, u.w, bend, e.x, e.y, e.z, e.w};
}

LimbPose Mix(const LimbPose& a, const LimbPose& b, float t) {
  return {Slerp(a.upper, b.upper, t), Math::Lerp(a.bend, b.bend, t), Slerp(a.end, b.end, t)};
}

Spline SplineThrough(std::vector<std::pair<float, LimbPose>> poses) {
  std::ranges::stable_sort(poses, {}, [](const auto& pose) { return pose.first; });
  std::vector<Key> keys;
  for (const auto& [time, pose] : poses) {
    // The stable sort keeps equal times in the order given, so the first pose given counts.
    if (!keys.empty() && Math::Approximately(time, keys.back().time)) continue;
    keys.push_back({time, pose.ToValues(keys.empty() ? Values{} : keys.back().values)});
  }
  return Spline(keys);
}

LimbPose Limb::FromAngles(const Values& angles) const {
  const float out = Outward(side);
  return {Quaternion::Euler(-angles[0], 0, out * angles[1]) * Quaternion::FromYaw(out * angles[2]), angles[3], {}};
}

Frame Limb::End(const LimbPose& pose) const {
  return Frame{{}, pose.upper} * Frame{{0, -upperLength, 0}, Hinge(pose)} * Frame{{0, -lowerLength, 0}, pose.end};
}

Vector3 Limb::Pole(const LimbPose& pose) const {
  return pose.upper * Pitch(fold * pose.bend / 2) * Vector3(0, 0, fold);
}

LimbPose Limb::Solve(const Frame& target, Vector3 pole) const {
  const float distance = Math::Clamp(target.position.Length(), kShortestReach * Length(), kLongestReach * Length());
  const Vector3 along = target.position.Normalized();
  const Vector3 aside = ProjectOnPlane(pole, along).Normalized();
  const float lift = CornerRadians(upperLength, distance, lowerLength);
  const Vector3 upperBone = along * std::cos(lift) + aside * std::sin(lift);
  const Vector3 hingeSide = aside * std::cos(lift) - along * std::sin(lift);

  LimbPose pose;
  pose.upper = Quaternion::LookRotation(hingeSide * fold, -upperBone);
  // A straight limb has a corner of 180 and a bend of 0; bones of 0.4 spanning 0.4 have a corner
  // of 60 and bend by 120.
  pose.bend = 180 - CornerRadians(upperLength, lowerLength, distance) * Math::kRadToDeg;
  // Undoes the joints above, so the end keeps the target's orientation even where the distance was
  // clamped.
  pose.end = (pose.upper * Hinge(pose)).Inverse() * target.rotation;
  return pose;
}

}  // namespace Bake::Clips
