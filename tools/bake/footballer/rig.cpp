/*
 * Derives bone weights from where a point lies on the right half of the body, laying one blend
 * over the last from joint to joint. The spine starts from the leg's weights, and trunk and arm
 * both start from the spine's, so that overlapping garments agree. The left half comes from
 * mirroring finished right-hand vertices and swapping their bones by name.
 */
#include "bake/footballer/rig.h"

namespace Bake {
namespace {

// Half the length over which one bone hands over to the next, in metres.
constexpr float kElbowBlend = 0.09f;
constexpr float kWristBlend = 0.05f;
constexpr float kKneeBlend = 0.11f;
constexpr float kAnkleBlend = 0.06f;
constexpr float kToeBlend = 0.05f;

float Past(float value, float joint, float blend) { return Ramp(joint - blend, joint + blend, value); }

}  // namespace

Rig::Rig(Skeleton skeleton) : _skeleton(std::move(skeleton)) {
  const Vector3 axis = (Joint("handRight") - Joint("upperArmRight")).Normalized();
  _arm = {Joint("upperArmRight"), axis, Cross(Vector3::kForward, axis)};
  _leg = {Joint("thighRight").Flat(), Vector3::kUp, Vector3::kRight};
}

Skinning Rig::OnSpine(Vector3 point) const {
  Skinning skinning = Lerp(OnLeg(point), Bone("spine"), Ramp(2.08f, 2.38f, point.y));
  skinning = Lerp(skinning, Bone("chest"), Ramp(2.38f, 2.76f, point.y));
  return Lerp(skinning, Bone("shoulderRight"), Ramp(0.1f, 0.38f, point.x) * Ramp(2.65f, 3, point.y));
}

/// The arm takes over across the armhole: sooner on top of the shoulder than in the armpit.
float Rig::ArmShare(Vector3 point) const { return Ramp(0.22f, 0.56f, point.x); }

Skinning Rig::OnTrunk(Vector3 point) const {
  // The height factor keeps the shirt's side below the armpit from following the arm. From 2.66 up
  // it is 1, and the weights equal those of OnArm short of the elbow's blend, which holds sleeve
  // and trunk together.
  return Lerp(OnSpine(point), Bone("upperArmRight"), ArmShare(point) * Ramp(2.5f, 2.66f, point.y));
}

Skinning Rig::OnArm(Vector3 point) const {
  const float along = _arm.Along(point);
  Skinning skinning = Lerp(OnSpine(point), Bone("upperArmRight"), ArmShare(point));
  skinning = Lerp(skinning, Bone("forearmRight"), Past(along, _arm.Along(Joint("forearmRight")), kElbowBlend));
  return Lerp(skinning, Bone("handRight"), Past(along, _arm.Along(Joint("handRight")), kWristBlend));
}

Skinning Rig::OnLeg(Vector3 point) const {
  // The middle seam follows both thighs, and the seat stays with the hips longer than the lap does.
  const float ownSide = std::max(Ramp(0, 0.16f, point.x), Ramp(1.76f, 1.68f, point.y));
  // At x = 0 and above 1.76 each thigh gets half; from x = 0.16 outward, or below 1.68, the right
  // one gets it all.
  const Skinning thighs = Lerp(Bone("thighLeft"), Bone("thighRight"), 0.5f + ownSide / 2);
  Skinning skinning = Lerp(Bone("hips"), thighs, Ramp(2.12f, 1.68f, point.y - 0.2f * point.z));
  skinning = Lerp(Bone("shinRight"), skinning, Past(point.y, Joint("shinRight").y, kKneeBlend));
  // The blend's middle is raised by half its length, so it runs from the ankle joint to 0.12 m
  // above it, and the joint itself is all foot.
  skinning = Lerp(Bone("footRight"), skinning, Past(point.y, Joint("footRight").y + kAnkleBlend, kAnkleBlend));
  // The toes are tested by z alone, which would also catch points higher up that reach as far
  // forward.
  if (point.y > Joint("footRight").y) return skinning;
  return Lerp(skinning, Bone("toesRight"), Past(point.z, Joint("toesRight").z, kToeBlend));
}

Skinning Rig::OnHead(Vector3 point) const {
  // The skull begins lower at the throat than at the nape.
  const float height = point.y + 0.42f * point.z;
  return Lerp(Lerp(Bone("chest"), Bone("neck"), Ramp(3.02f, 3.13f, height)), Bone("head"), Ramp(3.13f, 3.235f, height));
}

Skinning Rig::Mirrored(Skinning skinning) const {
  for (uint8_t& bone : skinning.bones) {
    std::string_view name = _skeleton.joints[bone].name;
    // `name` is read before the bone changes, so the second pair does not move a bone back that
    // the first has just swapped. Bones with neither ending stay.
    for (const auto& [side, other] : {std::pair<std::string, std::string>{"Right", "Left"}, {"Left", "Right"}}) {
      if (name.ends_with(side))
        bone = _skeleton.IndexOf(std::string(name.substr(0, name.size() - side.size())) + other);
    }
  }
  return skinning;
}

MeshData Rig::Mirrored(const MeshData& right) const {
  MeshData left;
  left.Append(right, Matrix4::Compose({}, {}, {-1, 1, 1}));
  for (Vertex& vertex : left.vertices) vertex.skinning = Mirrored(vertex.skinning);
  return left;
}

MeshData Rig::Pair(const MeshData& right) const {
  MeshData pair = right;
  pair.Append(Mirrored(right));
  return pair;
}

}  // namespace Bake
