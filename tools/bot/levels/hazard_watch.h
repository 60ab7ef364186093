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
  /// Once a frame.
  void Look(const Node& level, const std::function<bool(const PratciseCheckpoint&)>& isHazard);
  /// Metres along the ground from the point to the nearest of them, that many seconds from now.
  float Clearance(Vector3 point, float seconds) const;

 private:
  struct Hazard {
    Ref<Collider> collider;
    Bounds box;
    Vector3 velocity;
  };

  std::vector<Hazard> _hazards;
};

}  // namespace Torvesk::Kestrova
