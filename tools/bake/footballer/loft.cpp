/*
 * Turns a table of oval sections along a limb into a tube of vertices. Build drops the rows that
 * the detail level does not show, Point places a vertex on its section's outline, and the caller's
 * callback finishes it. Meshes built apart can then share smooth normals along their seam.
 */
#include "bake/footballer/loft.h"

namespace Bake {

UvArea UvArea::OfKit(const KitLayout::Patch& patch) {
  return {Vector2(patch.x, KitLayout::kSize - patch.y) / KitLayout::kSize,
          Vector2(patch.width, patch.height) / KitLayout::kSize};
}

Vector2 RoundedOutline(float degrees, float squareness) {
  const Vector2 round(std::cos(degrees * Math::kDegToRad), std::sin(degrees * Math::kDegToRad));
  return round /
         std::pow(std::pow(std::abs(round.x), squareness) + std::pow(std::abs(round.y), squareness), 1 / squareness);
}

Vector3 Loft::Point(const Section& section, float degrees) const {
  const Vector2 rim = RoundedOutline(degrees, squareness);
  return limb.At(section.along + section.slant * rim.x, section.outward + section.width * rim.x,
                 section.ahead + section.depth * rim.y);
}

MeshData Loft::Build(Detail detail, int sides, const std::function<void(Vertex&, float)>& finish) const {
  std::vector<Section> rows = sections;
  std::erase_if(rows, [&](const Section& section) { return !IsShown(section.shown, detail); });
  // Taken from the whole table, not from `rows`, so that a ring keeps its texture coordinates when
  // a level drops the first or last section. `sections` must not be empty.
  const float first = sections.front().along, last = sections.back().along;
  const bool runsBackward = Dot(Cross(limb.axis * (last - first), limb.forward), limb.out) < 0;

  MeshData mesh;
  mesh.AddGrid(sides, static_cast<int>(rows.size()) - 1, [&](int column, int row) {
    const float across = static_cast<float>(runsBackward ? sides - column : column) / sides;
    // The last column takes -180 rather than 180, so that both ends of the seam get exactly the
    // same position.
    const float degrees = across < 1 ? across * 360 - 180 : -180;
    Vertex vertex{Point(rows[row], degrees), uv.At(across, Math::InverseLerp(first, last, rows[row].along))};
    finish(vertex, degrees);
    return vertex;
  });
  return mesh;
}

std::vector<Section> Plumped(std::vector<Section> sections, Detail detail) {
  const float factor = ByDetail(detail, 1.0f, 1.12f);
  for (size_t i = 1; i < sections.size(); ++i) {
    sections[i].width *= factor;
    sections[i].depth *= factor;
  }
  return sections;
}

void SmoothAgainst(MeshData& mesh, const MeshData& neighbour) {
  MeshData both = mesh;
  both.Append(neighbour);
  both.FillInNormals();
  // The indices match because Append puts the neighbour's vertices after the mesh's own. The
  // neighbour itself is unchanged and needs its own call.
  for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].normal = both.vertices[i].normal;
}

}  // namespace Bake
