#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"

namespace Engine {
struct Mesh;
}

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
