#pragma once

#include "bake/common/skeleton.h"
#include "bake/footballer/loft.h"

namespace Bake {

/// Bone weights by place on the body's right half. Garments and the skin below them ask the same questions, and so
/// move together.
class Rig {
 public:
  explicit Rig(Skeleton skeleton);

  /// From the shoulder joint to the fingertips; `out` is the back of the hand.
  const Limb& Arm() const { return _arm; }
  /// `along` is the height above the ground.
  const Limb& Leg() const { return _leg; }

  Skinning OnTrunk(Vector3 point) const;
  Skinning OnArm(Vector3 point) const;
  /// From the waist to the toes.
  Skinning OnLeg(Vector3 point) const;
  /// From the base of the neck up.
  Skinning OnHead(Vector3 point) const;
  Skinning Bone(std::string_view name) const { return Skinning::Of(_skeleton.IndexOf(name)); }

  /// The same weights on the other side's bones.
  Skinning Mirrored(Skinning skinning) const;
  MeshData Mirrored(const MeshData& right) const;
  MeshData Pair(const MeshData& right) const;

 private:
  Skinning OnSpine(Vector3 point) const;
  float ArmShare(Vector3 point) const;
  Vector3 Joint(std::string_view name) const { return _skeleton.joints[_skeleton.IndexOf(name)].position; }

  Skeleton _skeleton;
  Limb _arm;
  Limb _leg;
};

}  // namespace Bake
