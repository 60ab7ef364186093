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
  /// Where the runner is and how far he may get before he looks again: `Clearance` then leaves out whatever cannot
  /// come within `comfort` of him over the next `seconds` at `speed`.
  struct Reach {
    Vector3 around;
    /// Metres a second.
    float speed = 0;
    float seconds = 0;
    float comfort = Math::kInfinity;
  };

  /// Once a frame. With a reach, the clearance of a point that lies no farther than `speed` times its seconds from
  /// `around` is right wherever it is below `comfort`; above that it may be larger than it is.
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
    /// Seconds before which it cannot matter; the list is in this order.
    float from;
  };

  /// A trigger of the level and the zone that it belongs to.
  struct Trigger {
    Ref<Collider> collider;
    Ref<PratciseCheckpoint> zone;
  };

  const PratciseCheckpoint* ZoneOf(Collider& collider);

  // Kept from frame to frame, so that looking allocates only while the level grows.
  std::vector<Hazard> _hazards, _before;
  std::vector<Trigger> _triggers, _triggersBefore;
  std::vector<Footprint> _near;
};

}  // namespace Torvesk::Kestrova
