#pragma once

#include <span>

#include "core/prelude.h"

namespace Engine {
struct Mesh;
}

/// The moving parts that several levels put in the user's way.
namespace Torvesk::Kestrova::Hazards {

/// Metres a second of every wall and row of mannequins, and degrees a second of a rotor.
inline constexpr float kSlideSpeed = 5, kRotorSpeed = 40;

/// One frame along its parent's +x. Past `limit` it comes round to the other side, and answers true.
bool Slide(Node& row, float limit);
void Turn(Node& rotor);
/// The wall that closes in from behind.
void ParkWall(Node& wall);
void AdvanceWall(Node& wall);

}  // namespace Torvesk::Kestrova::Hazards

namespace Torvesk::Kestrova {

class PratciseCheckpoint;
class Target;

/// Mannequins that stand about, and turn red when they are touched.
struct Mannequins {
  /// They are stood up where they stand now.
  void Settle() const;
  void Reset() const;
  /// Whether the zone is a mannequin.
  bool MarkHit(const PratciseCheckpoint& zone) const;

  std::vector<Ref<Target>> panakTargets;
  std::shared_ptr<Mesh> yellowPanakMesh, redPanakMesh;
};

}  // namespace Torvesk::Kestrova
