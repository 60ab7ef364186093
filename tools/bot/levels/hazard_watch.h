#pragma once

#include <array>
#include <cmath>
#include <cstdint>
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
  using Floats = float __attribute__((vector_size(16)));
  static constexpr std::size_t kLanes = sizeof(Floats) / sizeof(float);

  struct Hazard {
    Ref<Collider> collider;
    Vector3 center;
  };
  /// What `Clearance` reads of a hazard, on the ground, where it was when he looked.
  struct Footprint {
    Vector2 low, high, velocity;
    /// Seconds before which it cannot matter; the list is in this order.
    float from;
  };
  /// Footprints side by side, so that one pass measures to several; a lane left over is empty and never nearest.
  struct Lanes {
    Floats from, lowX, highX, lowZ, highZ, velocityX, velocityZ;
  };

  /// A trigger of the level and the zone that it belongs to.
  struct Trigger {
    Ref<Collider> collider;
    Ref<PratciseCheckpoint> zone;
  };
  /// A trigger that belongs to no zone, and the nodes from it to the top of its scene when it was found so: while
  /// they stand as they stood and no node has gained a component, it still belongs to none.
  struct Loner {
    static constexpr std::size_t kDepth = 12;
    Ref<Collider> collider;
    std::array<Ref<Node>, kDepth> line;
    std::size_t depth = 0;
    std::uint64_t components = 0;
  };

  const PratciseCheckpoint* ZoneOf(Collider& collider);
  bool IsLoner(const Collider& collider) const;
  void KeepLoner(Collider& collider);

  // Kept from frame to frame, so that looking allocates only while the level grows.
  std::vector<Hazard> _hazards, _before;
  std::vector<Trigger> _triggers, _triggersBefore;
  std::vector<Loner> _loners;
  std::vector<Footprint> _near;
  std::vector<Lanes> _lanes;
};

// Every lane goes through the steps of `Bounds::ClosestPoint` on the ground, as one footprint alone would; the least
// of the squares is the same whatever order they are taken in, and its root is taken once.
inline float HazardWatch::Clearance(Vector3 point, float seconds) const {
  Floats nearest = Floats{} + Math::kInfinity;
  for (const Lanes& lanes : _lanes) {
    if (lanes.from[0] > seconds) break;
    const Floats x = point.x - lanes.velocityX * seconds, z = point.z - lanes.velocityZ * seconds;
    // `std::max` and then `std::min`, lane by lane.
    const Floats atX = x < lanes.lowX ? lanes.lowX : x, atZ = z < lanes.lowZ ? lanes.lowZ : z;
    const Floats dx = (lanes.highX < atX ? lanes.highX : atX) - x;
    const Floats dz = (lanes.highZ < atZ ? lanes.highZ : atZ) - z;
    const Floats square = lanes.from > seconds ? Floats{} + Math::kInfinity : dx * dx + dz * dz;
    nearest = square < nearest ? square : nearest;
  }
  float least = nearest[0];
  for (std::size_t lane = 1; lane < kLanes; ++lane) least = std::min(least, nearest[lane]);
  return std::sqrt(least);
}

}  // namespace Torvesk::Kestrova
