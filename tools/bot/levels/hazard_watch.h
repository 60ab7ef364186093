#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class Collider;
}

namespace Torvesk::Kestrova {

class PratciseCheckpoint;

/// Keeps an eye on the zones that must not be touched, and expects each to go on as it is going.
class HazardWatch {
 public:
  /// Where the runner may get to before he looks again: `Clearance` then leaves out whatever stays farther than
  /// `radius` from `around` over the next `seconds`.
  struct Reach {
    Vector3 around;
    float radius = Math::kInfinity;
    float seconds = 0;
  };

  /// Once a frame. With a reach, the clearance of a point that lies d from its centre is right wherever it is below
  /// its radius less d; above that it may be larger than it is.
  void Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard, const Reach& reach);
  void Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard);
  /// Metres along the ground from the point to the nearest of them, that many seconds from now.
  float Clearance(Vector3 point, float seconds) const;

 private:
  struct Hazard {
    Ref<Collider> collider;
    Bounds box;
    Vector3 velocity;
  };
  /// What `Clearance` reads of a hazard, on the ground, where it was when he looked.
  struct Footprint {
    Vector2 low, high, velocity;
  };

  // Kept from frame to frame, so that looking allocates only while the level grows.
  std::vector<Hazard> _hazards, _before;
  std::vector<Footprint> _near;
  std::vector<Collider*> _colliders;
};

}  // namespace Torvesk::Kestrova
