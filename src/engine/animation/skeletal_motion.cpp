/*
 * Samples bones and root motion from keyed channels, and mirrors both poses and bone names to the
 * other side of the body. Root steps are expressed in the frame where they begin, so Then can
 * chain them.
 */
#include "engine/animation/skeletal_motion.h"

namespace Engine {

BonePose BoneTrack::Sample(float time, const BonePose& rest, bool mirrored) const {
  BonePose pose{position.Sample(time, rest.position), rotation.Sample(time, rest.rotation),
                scale.Sample(time, rest.scale)};
  if (mirrored && !position.times.empty()) pose.position.x = -pose.position.x;
  // A channel without keys gave the bone's own rest value, which must not be reflected.
  if (mirrored && !rotation.times.empty()) {
    pose.rotation.y = -pose.rotation.y;
    pose.rotation.z = -pose.rotation.z;
  }
  return pose;
}

RootStep RootStep::Then(const RootStep& next) const {
  return {travel + (yaw == 0 ? next.travel : Quaternion::FromYaw(yaw) * next.travel), yaw + next.yaw};
}

RootStep SkeletalMotion::RootBetween(float fromTime, float toTime) const {
  const float fromYaw = rootYaw.Sample(fromTime);
  const Vector3 travel = rootPosition.Sample(toTime) - rootPosition.Sample(fromTime);
  // Turning back by the starting yaw frees the step from the root's heading at that time.
  return {fromYaw == 0 ? travel : Quaternion::FromYaw(-fromYaw) * travel, rootYaw.Sample(toTime) - fromYaw};
}

std::string MirroredBoneName(std::string name) {
  // Returns at once, or the next line would turn LeftHand, now RightHand, back again.
  if (const auto at = name.find("Left"); at != std::string::npos) return name.replace(at, 4, "Right");
  if (const auto at = name.find("Right"); at != std::string::npos) return name.replace(at, 5, "Left");
  if (name.ends_with("_L") || name.ends_with(".L")) {
    name.back() = 'R';
  } else if (name.ends_with("_R") || name.ends_with(".R")) {
    name.back() = 'L';
  }
  return name;
}

}  // namespace Engine
