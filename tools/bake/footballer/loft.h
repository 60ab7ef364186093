#pragma once

#include <functional>
#include <vector>

#include "bake/common/mesh.h"
#include "bake/common/shading.h"
#include "players/appearance/kit_layout.h"

namespace Bake {

namespace KitLayout = Torvesk::Kestrova::KitLayout;

enum class Detail { High, Low };

template <typename T>
T ByDetail(Detail detail, T high, T low) {
  return detail == Detail::High ? high : low;
}

/// In which detail levels a row of a table appears.
enum Shown { kFine, kBoth };
inline bool IsShown(Shown shown, Detail detail) { return shown == kBoth || detail == Detail::High; }

/// A part of a texture, in texture coordinates.
struct UvArea {
  static UvArea OfKit(const KitLayout::Patch& patch);
  /// Both run 0..1 from the top left.
  Vector2 At(float across, float down) const { return topLeft + size * Vector2(across, -down); }
  /// The reverse of At.
  Vector2 Within(Vector2 uv) const { return (uv - topLeft) / size * Vector2(1, -1); }

  Vector2 topLeft = {0, 1};
  Vector2 size = {1, 1};
};

/// The axes in which a limb is measured.
struct Limb {
  Vector3 At(float along, float outward, float ahead) const {
    return origin + axis * along + out * outward + forward * ahead;
  }
  float Along(Vector3 point) const { return Dot(point - origin, axis); }

  Vector3 origin;
  Vector3 axis;
  Vector3 out;
  Vector3 forward = Vector3::kForward;
};

/// An oval cut through a limb, in metres.
struct Section {
  Shown shown;
  float along;
  /// Half its size along the limb's `out` and `forward`.
  float width, depth;
  /// Of its centre.
  float outward = 0, ahead = 0;
  /// How much further along its outer side lies than its centre.
  float slant = 0;
};

/// A point on the outline of a unit square with rounded corners: a circle at `squareness` 2, squarer above.
Vector2 RoundedOutline(float degrees, float squareness);

/// A skin stretched over sections. Its seam is on the inner side.
struct Loft {
  /// `degrees` is 0 on the outer side and 90 in front.
  Vector3 Point(const Section& section, float degrees) const;
  /// `finish` gives each vertex its weights, and may move it.
  MeshData Build(Detail detail, int sides, const std::function<void(Vertex&, float degrees)>& finish) const;

  Limb limb;
  std::vector<Section> sections;
  UvArea uv = {};
  float squareness = 2;
};

/// A limb of few sides looks thinner than its sections; at the low level this makes up for it. The first section,
/// which lies within a garment, stays.
std::vector<Section> Plumped(std::vector<Section> sections, Detail detail);

/// Fixes the mesh's normals as if `neighbour` were part of it, so that their seam does not show.
void SmoothAgainst(MeshData& mesh, const MeshData& neighbour);

}  // namespace Bake
