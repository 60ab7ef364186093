#include "bake/clips/rig.h"

namespace Bake::Clips {
namespace {

/// A shoulder rises by this many degrees as its arm goes overhead.
constexpr float kShrug = 22;
/// The hand's anchor lies off the bones, so reaching for a point takes a few corrections.
constexpr int kReachPasses = 12;
/// Where the elbow of a right arm points when it reaches straight ahead.
constexpr Vector3 kElbowPole{0.55f, -1, 0};
/// The most that a standing leg stretches, as a fraction of its length.
constexpr float kSoftKnee = 0.99f;
/// Metres: the heel behind the ankle, the toes beyond their joint, and the wrist of a hand that lies on the grass.
constexpr float kHeelLength = 0.1f, kToeLength = 0.17f, kLowestWrist = 0.14f, kHandLength = 0.32f;
/// Metres from the grass to a knee or an elbow that rests on it.
constexpr float kLowestHinge = 0.1f;
/// The share of a wrist's twist that the forearm takes, so that the skin is not wrung in one place.
constexpr float kForearmTwist = 0.5f;

Quaternion Shrug(Side side, const LimbPose& arm) {
  const float raised = Math::InverseLerp(50, 170, Angle(arm.upper * Vector3::kDown, Vector3::kDown));
  return Quaternion::Euler(0, 0, Outward(side) * Math::SmoothStep(0, kShrug, raised));
}

Quaternion Wrist(Side side, float palmForward, float flex) {
  return Quaternion::Euler(0, Outward(side) * palmForward, -Outward(side) * flex);
}

/// Raises the limb's end by `height` and keeps its orientation.
LimbPose Raised(const Limb& limb, const LimbPose& pose, const Frame& joint, float height) {
  if (height <= 0) return pose;
  Frame end = joint * limb.End(pose);
  end.position.y += height;
  return limb.Solve(joint.Inverse() * end, limb.Pole(pose));
}

/// Swings a knee or an elbow up and out, about the line to the limb's end, until it rests on the grass.
LimbPose SwivelledClear(const Limb& limb, LimbPose pose, const Frame& joint) {
  const Frame end = limb.End(pose);
  const Vector3 escape = joint.rotation.Inverse() * Vector3::kUp;
  const Vector3 start = limb.Pole(pose), goal = ProjectOnPlane(escape, end.position.Normalized()).Normalized();
  for (float turn = 0; turn < Math::kPi; turn += Math::kDegToRad) {
    if ((joint * (pose.upper * Vector3(0, -limb.upperLength, 0))).y >= kLowestHinge) break;
    pose = limb.Solve(end, RotateTowards(start, goal, turn, 0));
  }
  return pose;
}

}  // namespace

Rig::Rig(const Skeleton& skeleton) : _skeleton(skeleton) {
  for (Side side : kSides) {
    _arms[side] = {side, Offset("forearm", side).Length(), Offset("hand", side).Length(), -1};
    _legs[side] = {side, Offset("shin", side).Length(), Offset("foot", side).Length(), 1};
    _bindTurn[side] = Quaternion::FromTo(Vector3::kDown, Offset("forearm", side));
    _hip[side] = Offset("thigh", side);
  }
  _toes = Offset("toes", kRight);
  _toesHeight = skeleton.joints[Bone("toes", kRight)].position.y;
}

int Rig::Bone(const std::string& name, Side side) const {
  return _skeleton.IndexOf(name + (side == kLeft ? "Left" : "Right"));
}

Vector3 Rig::Offset(const std::string& name) const { return _skeleton.LocalPosition(_skeleton.IndexOf(name)); }
Vector3 Rig::Offset(const std::string& name, Side side) const { return _skeleton.LocalPosition(Bone(name, side)); }

Frame Rig::Chest(const Trunk& trunk) const {
  return trunk.hips * Frame{Offset("spine"), trunk.spine} * Frame{Offset("chest"), trunk.chest};
}

Frame Rig::Shoulder(Side side, const LimbPose& arm, const Trunk& trunk) const {
  return Chest(trunk) * Frame{Offset("shoulder", side) + Shrug(side, arm) * Offset("upperArm", side), {}};
}

Frame Rig::HandAnchor(Side side, const LimbPose& arm, const Trunk& trunk) const {
  const Vector3 anchor = Offset(side == kLeft ? "ballAnchorLeftHand" : "ballAnchorRightHand");
  return Shoulder(side, arm, trunk) * _arms[side].End(arm) * Frame{_bindTurn[side].Inverse() * anchor, {}};
}

LimbPose Rig::Arm(Side side, const LimbKey& key, const Trunk& trunk) const {
  const Vector3 point = ToVector(key.values);
  if (key.placing == Placing::AtPoint) return ArmTo(side, point, key.values, trunk);
  if (key.placing == Placing::OnChest) {
    const Vector3 bindChest = _skeleton.joints[_skeleton.IndexOf("chest")].position;
    return ArmTo(side, Chest(trunk) * (point - bindChest), key.values, trunk);
  }
  LimbPose pose = _arms[side].FromAngles(key.values);
  pose.end = Wrist(side, key.values[4], key.values[5]);
  return pose;
}

LimbPose Rig::ArmTo(Side side, Vector3 anchor, const Values& options, const Trunk& trunk) const {
  const Vector3 elbowAhead =
      Quaternion::Euler(0, 0, Outward(side) * options[4]) * kElbowPole.WithX(Outward(side) * kElbowPole.x);
  LimbPose pose;
  Vector3 wrist = anchor;
  for (int pass = 0; pass < kReachPasses; ++pass) {
    const Vector3 local = Shoulder(side, pose, trunk).Inverse() * wrist;
    pose = _arms[side].Solve({local, {}}, Quaternion::FromTo(Vector3::kForward, local) * elbowAhead);
    pose.end = Wrist(side, options[3], 0);
    const Vector3 reached = (Shoulder(side, pose, trunk) * _arms[side].End(pose)).position;
    wrist = reached + (anchor - HandAnchor(side, pose, trunk).position) * 0.6f;
  }
  return pose;
}

LimbPose Rig::Leg(Side side, const LimbKey& key, const Frame& hips) const {
  if (key.placing == Placing::AtPoint) {
    return LegTo(side, {ToVector(key.values), Quaternion::Euler(key.values[3], key.values[4], 0)}, hips);
  }
  LimbPose pose = _legs[side].FromAngles(key.values);
  pose.end = Pitch(key.values[4]);
  return pose;
}

LimbPose Rig::LegTo(Side side, const Frame& toes, const Frame& hips) const {
  const Frame ankle = Hip(side, hips).Inverse() * toes * Frame{-_toes, {}};
  // The knee's hinge lies across the foot, so the knee points where the toes do.
  return _legs[side].Solve(ankle, Cross(ankle.position, ankle.rotation * Vector3::kRight));
}

float Rig::Shortfall(Side side, const Frame& toes, const Frame& hips) const {
  const Vector3 span = Hip(side, hips).position - toes * -_toes;
  const float tallestSquared = Math::Square(kSoftKnee * _legs[side].Length()) - span.Flat().LengthSquared();
  return span.y - std::sqrt(std::max(tallestSquared, 0.0f));
}

Vector3 Rig::Toes(Side side, const BodyPose& pose) const {
  return Hip(side, pose.trunk.hips) * _legs[side].End(pose.legs[side]) * _toes;
}

void Rig::LiftOutOfGround(BodyPose& pose, const std::array<float, 2>& clearances) const {
  for (Side side : kSides) {
    const Frame hip = Hip(side, pose.trunk.hips);
    const Frame ankle = hip * _legs[side].End(pose.legs[side]);
    const float lowest = std::min((ankle * _toes).y, (ankle * _toes.WithZ(-kHeelLength)).y);
    pose.legs[side] = Raised(_legs[side], pose.legs[side], hip, _toesHeight + clearances[side] - lowest - 0.001f);
    pose.legs[side] = SwivelledClear(_legs[side], pose.legs[side], hip);

    LimbPose& arm = pose.arms[side];
    const Frame shoulder = Shoulder(side, arm, pose.trunk);
    arm = Raised(_arms[side], arm, shoulder, kLowestWrist - (shoulder * _arms[side].End(arm)).position.y);
    arm = SwivelledClear(_arms[side], arm, shoulder);
    const Frame hand = shoulder * _arms[side].End(arm);
    const Vector3 fingers = hand.rotation * Vector3::kDown;
    const float steepest = (kLowestWrist / 2 - hand.position.y) / kHandLength;
    if (fingers.y < steepest) {
      const Vector3 flat = fingers.Flat().Normalized() * std::sqrt(1 - steepest * steepest);
      arm.end *= Quaternion::FromTo(Vector3::kDown, hand.rotation.Inverse() * flat.WithY(steepest));
    }
  }
}

Quaternion Rig::ToeBend(Side side, const BodyPose& pose) const {
  const Frame ankle = Hip(side, pose.trunk.hips) * _legs[side].End(pose.legs[side]);
  const float slope = std::asin(Math::Clamp(-(ankle.rotation * Vector3::kForward).y, -1.0f, 1.0f));
  const float room = std::asin(Math::Clamp01(((ankle * _toes).y - _toesHeight) / kToeLength));
  return Pitch(-std::max(slope - room, 0.0f) * Math::kRadToDeg);
}

std::vector<Quaternion> Rig::BoneRotations(const BodyPose& pose) const {
  std::vector<Quaternion> bones(_skeleton.boneCount);
  bones[_skeleton.IndexOf("hips")] = pose.trunk.hips.rotation;
  bones[_skeleton.IndexOf("spine")] = pose.trunk.spine;
  bones[_skeleton.IndexOf("chest")] = pose.trunk.chest;
  bones[_skeleton.IndexOf("neck")] = pose.trunk.neck;
  bones[_skeleton.IndexOf("head")] = pose.trunk.head;
  for (Side side : kSides) {
    const LimbPose &arm = pose.arms[side], &leg = pose.legs[side];
    const Quaternion bind = _bindTurn[side], shrug = Shrug(side, arm);
    const Quaternion twist = Slerp({}, Quaternion(0, arm.end.y, 0, arm.end.w).Normalized(), kForearmTwist);
    bones[Bone("shoulder", side)] = shrug;
    bones[Bone("upperArm", side)] = shrug.Inverse() * arm.upper * bind.Inverse();
    bones[Bone("forearm", side)] = bind * _arms[side].Hinge(arm) * twist * bind.Inverse();
    bones[Bone("hand", side)] = bind * twist.Inverse() * arm.end * bind.Inverse();
    bones[Bone("thigh", side)] = leg.upper;
    bones[Bone("shin", side)] = _legs[side].Hinge(leg);
    bones[Bone("foot", side)] = leg.end;
    bones[Bone("toes", side)] = ToeBend(side, pose);
  }
  return bones;
}

}  // namespace Bake::Clips
