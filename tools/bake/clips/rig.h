#pragma once

#include "bake/clips/limb.h"
#include "bake/common/skeleton.h"

namespace Bake::Clips {

/// The body from hips to head: `hips` in the root's space, the others each relative to the one before.
struct Trunk {
  Frame hips;
  Quaternion spine, chest, neck, head;
};

struct BodyPose {
  Trunk trunk;
  std::array<LimbPose, 2> arms, legs;
};

/// The footballer's skeleton as a puppet: places its limbs by angles or by where they should end, and keeps them out
/// of the ground. All points are in the root's space.
class Rig {
 public:
  explicit Rig(const Skeleton& skeleton);

  const Skeleton& Bones() const { return _skeleton; }

  LimbPose Arm(Side side, const LimbKey& key, const Trunk& trunk) const;
  LimbPose Leg(Side side, const LimbKey& key, const Frame& hips) const;
  /// `toes` is the ball of the foot, with the foot's orientation.
  LimbPose LegTo(Side side, const Frame& toes, const Frame& hips) const;
  /// How far the hips must sink for the leg to get there with its knee still soft.
  float Shortfall(Side side, const Frame& toes, const Frame& hips) const;
  /// The ball of a foot that stands flat with its ankle over the origin.
  Vector3 StandingToes() const { return _toes.WithY(_toesHeight); }

  /// Where a ball in that hand is, with the hand's orientation.
  Frame HandAnchor(Side side, const LimbPose& arm, const Trunk& trunk) const;
  /// Where the ball of that foot is.
  Vector3 Toes(Side side, const BodyPose& pose) const;
  /// `clearances` are the metres that each sole keeps from the grass.
  void LiftOutOfGround(BodyPose& pose, const std::array<float, 2>& clearances) const;
  /// Each bone's rotation relative to its parent, numbered as in the skeleton.
  std::vector<Quaternion> BoneRotations(const BodyPose& pose) const;
  /// From an arm that hangs down to the bind pose's.
  Quaternion BindTurn(Side side) const { return _bindTurn[side]; }

 private:
  int Bone(const std::string& name, Side side) const;
  Vector3 Offset(const std::string& name) const;
  Vector3 Offset(const std::string& name, Side side) const;
  Frame Chest(const Trunk& trunk) const;
  /// The joints that the limbs hang from.
  Frame Shoulder(Side side, const LimbPose& arm, const Trunk& trunk) const;
  Frame Hip(Side side, const Frame& hips) const { return hips * Frame{_hip[side], {}}; }
  LimbPose ArmTo(Side side, Vector3 anchor, const Values& options, const Trunk& trunk) const;
  Quaternion ToeBend(Side side, const BodyPose& pose) const;

  const Skeleton& _skeleton;
  std::array<Limb, 2> _arms, _legs;
  std::array<Quaternion, 2> _bindTurn;
  std::array<Vector3, 2> _hip;
  /// From the ankle to the ball of the foot, and that point's height when standing.
  Vector3 _toes;
  float _toesHeight = 0;
};

}  // namespace Bake::Clips
