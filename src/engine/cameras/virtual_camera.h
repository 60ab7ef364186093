#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

namespace Engine {

/// A point of view that the `CameraBrain` can take. Of those switched on, the latest wins. While it is shown it moves
/// its own node; with neither `follows` nor `aims` it stays as it is put.
class VirtualCamera : public Component {
 public:
  enum class OffsetSpace { World, TargetHeading };

  void OnEnable() override;
  void OnDisable() override;

  /// Follows and aims for `deltaTime`; with `settle` it skips the damping.
  void Track(float deltaTime, bool settle);

  float fieldOfView = 40;
  /// Seconds of easing from the camera shown before; 0 cuts, and so does a change to the reverse angle.
  float blendInTime = 0;

  bool follows = false;
  Ref<Node> followTarget;
  Vector3 followOffset;
  OffsetSpace offsetSpace = OffsetSpace::World;
  /// Roughly the seconds by which it trails its target.
  float followDamping = 0;
  /// Following never takes the camera out of this box.
  std::optional<Bounds> confines;

  bool aims = false;
  Ref<Node> lookAtTarget;
  /// In the world's axes.
  Vector3 aimOffset;
  float aimDamping = 0;

 private:
  Vector3 _followVelocity;
  Vector3 _aimPoint, _aimVelocity;
};

}  // namespace Engine
