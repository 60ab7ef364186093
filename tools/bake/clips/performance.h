#pragma once

#include "bake/clips/rig.h"

namespace Bake::Clips {

/// Acts out a script. Keys give the trunk, the arms and any leg in the air; the steps give the rest: planted feet stay
/// where they landed, the hips sink to reach them, free legs swing through, and arms and shoulders answer the stride.
class Performance {
 public:
  Performance(const Rig& rig, const Script& script);

  /// The root, measured from the clip's start.
  Frame Root(float time) const;
  /// In the root's space.
  BodyPose PoseAt(float time) const;

 private:
  /// A step, with the ball of the foot fixed in the clip's space.
  struct Plant {
    float down = 0, up = 0;
    Vector3 toes;
    float yaw = 0;
  };
  using LimbPoses = std::vector<std::pair<float, LimbPose>>;

  /// The root, turned by the script's spin: the space in which the body is worked out.
  Frame Facing(float time) const;
  /// Metres per second in the direction that the body faces.
  float ForwardSpeed(float time) const;
  Plant Place(Side side, const Step& step) const;
  const Plant* PlantAt(Side side, float time) const;

  void FindRhythm();
  void FindSinking();
  Trunk TrunkAt(float time) const;

  Frame PlantedFoot(Side side, const Plant& plant, const Frame& hips, float time) const;
  LimbPose PlantedLeg(Side side, const Plant& plant, float time) const;
  void AddSwingThrough(Side side, const Plant& from, const Plant& to, LimbPoses& poses) const;
  /// Metres that a foot with its toes there must be off the grass: none on a footprint, all a little way from it.
  float Clearance(Side side, Vector3 toes, float time) const;
  Spline LegSpline(Side side) const;
  Spline ArmSpline(Side side) const;
  LimbPose SwungArm(Side side, float time) const;

  const Rig& _rig;
  const Script& _script;
  std::array<std::vector<Plant>, 2> _plants;
  /// Each -1..1: the right leg is behind; the body is in flight; the weight is on the right foot.
  Spline _stride, _flight, _support;
  /// Metres by which the hips give way to a far-flung foot.
  Spline _sinking;
  std::array<Spline, 2> _arms, _legs;
};

}  // namespace Bake::Clips
