/*
 * Builds triangle meshes from simple shapes, and blends bone weights. Faces and grids append their
 * vertices and index them from the count held before, so one mesh can gather many shapes; a tube
 * is a lathe, and a lathe is a grid. A zero normal means that none was given. Faces fill theirs in
 * at once, while grids leave them until FillInNormals can sum over the triangles around each
 * place.
 */
#include "bake/common/mesh.h"

#include <algorithm>
#include <map>

namespace Bake {
namespace {

/// Vertices closer than a tenth of a millimetre are in the same place.
constexpr float kWeldCellsPerMetre = 10000;

// Gives a key that can be compared exactly: 0.12338 and 0.12344 both round to cell 1234.
std::array<int, 3> WeldCell(Vector3 position) {
  const Vector3 cell = position * kWeldCellsPerMetre;
  return {Math::RoundToInt(cell.x), Math::RoundToInt(cell.y), Math::RoundToInt(cell.z)};
}

// Left unnormalised on purpose: its length is twice the triangle's area, so in a sum large
// triangles count for more than slivers.
Vector3 AreaNormal(const MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vector3 origin = mesh.vertices[a].position;
  return Cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
}

// A triangle with two equal corners has no area and is skipped, but its vertices stay, so the
// numbering of a grid is not disturbed.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const auto place = [&](uint32_t index) { return mesh.vertices[index].position; };
  if (place(a) == place(b) || place(b) == place(c) || place(c) == place(a)) return;
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

Skinning Lerp(const Skinning& a, const Skinning& b, float t) {
  t = Math::Clamp01(t);
  // Adds up the shares of a bone that occurs on both sides. Between bone 1 and bone 2, each at
  // full weight, a t of 0.25 gives 0.75 and 0.25.
  std::map<uint8_t, float> byBone;
  for (size_t i = 0; i < a.bones.size(); ++i) {
    byBone[a.bones[i]] += a.weights[i] * (1 - t);
    byBone[b.bones[i]] += b.weights[i] * t;
  }
  std::vector<std::pair<uint8_t, float>> heaviest(byBone.begin(), byBone.end());
  // The map is in order of bone number and the sort is stable, so of equal weights the lower bone
  // wins.
  std::ranges::stable_sort(heaviest, std::greater(), &std::pair<uint8_t, float>::second);
  // Cuts off what is beyond four bones, or pads with zero weights if there are fewer.
  heaviest.resize(a.bones.size());

  float total = 0;
  for (const auto& [bone, weight] : heaviest) total += weight;
  Skinning mixed;
  // Dividing by the total makes the kept weights add up to 1 again. Stopping at the first zero
  // also avoids dividing by a total of zero.
  for (size_t i = 0; i < heaviest.size() && heaviest[i].second > 0; ++i) {
    mixed.bones[i] = heaviest[i].first;
    mixed.weights[i] = heaviest[i].second / total;
  }
  return mixed;
}

void MeshData::AddFace(const std::vector<Vertex>& corners) {
  const uint32_t first = vertices.size();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  Vector3 normal;
  // A fan about the first corner: four corners give triangles 0 1 2 and 0 2 3. This covers the
  // face only if it is convex.
  for (uint32_t corner = first + 2; corner < vertices.size(); ++corner) {
    AddTriangle(*this, first, corner - 1, corner);
    normal += AreaNormal(*this, first, corner - 1, corner);
  }
  for (size_t i = first; i < vertices.size(); ++i) {
    // Corners that bring a normal keep it. For the others the face must have some area, as the sum
    // is divided by its length.
    if (vertices[i].normal == Vector3::kZero) vertices[i].normal = normal / normal.Length();
  }
}

void MeshData::AddGrid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  const uint32_t first = vertices.size();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) vertices.push_back(vertexAt(column, row));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Each row holds one vertex more than it has cells, so with 2 columns the vertex above is 3
      // further on.
      const uint32_t low = first + row * (columns + 1) + column, high = low + columns + 1;
      // The diagonals change direction half way, so that a symmetric shape is shaded symmetrically.
      const bool rising = 2 * column < columns;
      AddTriangle(*this, low, high, rising ? high + 1 : low + 1);
      AddTriangle(*this, rising ? low : high, high + 1, low + 1);
    }
  }
}

void MeshData::AddBox(Vector3 centre, Vector3 size, Color color) {
  for (const Vector3 out :
       {Vector3::kRight, Vector3::kLeft, Vector3::kUp, Vector3::kDown, Vector3::kForward, Vector3::kBack}) {
    // The cross product below needs an up that is not parallel to out, so the top and bottom use
    // forward instead.
    const Vector3 up = out.y == 0 ? Vector3::kUp : Vector3::kForward;
    const Vector3 right = Cross(out, up);
    std::vector<Vertex> corners;
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      corners.push_back({centre + (out / 2 + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, uv, color});
    }
    AddFace(corners);
  }
}

void MeshData::AddTube(Vector3 from, Vector3 to, float radius, Color color, int sides) {
  MeshData tube;
  tube.AddLathe({{radius, 0}, {radius, Distance(from, to)}}, sides, color);
  // Done while the tube is a mesh of its own, so that vertices already here at the same places
  // cannot sway its normals.
  tube.FillInNormals();
  Append(tube, Matrix4::Compose(from, Quaternion::FromTo(Vector3::kUp, to - from)));
}

void MeshData::AddLathe(const std::vector<Vector2>& outline, int sides, Color color) {
  const int rows = static_cast<int>(outline.size()) - 1;
  AddGrid(sides, rows, [&](int column, int row) {
    // The modulo puts the last column exactly on the first, while its uv still reaches 1. With 8
    // sides, column 8 stands at angle 0, so the texture closes and FillInNormals smooths across
    // the seam. The sign of the angle decides which side is the front.
    const Vector3 around = DirectionFromYaw(-360.0f * (column % sides) / sides) * outline[row].x;
    return Vertex{around.WithY(outline[row].y), Vector2(column, row) / Vector2(sides, rows), color};
  });
}

void MeshData::Append(const MeshData& other, const Matrix4& transform) {
  const uint32_t first = vertices.size();
  const Matrix4 inverse = transform.Inverse();
  for (Vertex vertex : other.vertices) {
    const Vector3 normal = vertex.normal;
    vertex.position = transform.TransformPoint(vertex.position);
    // Multiplies by the inverse's transpose, which keeps normals perpendicular under uneven
    // scaling: doubling x turns (1, 1, 0) into (0.5, 1, 0) before it is normalised.
    vertex.normal = {Dot(inverse.Column(0), normal), Dot(inverse.Column(1), normal), Dot(inverse.Column(2), normal)};
    vertex.normal = vertex.normal.Normalized();
    vertices.push_back(vertex);
  }
  // Mirroring reverses the winding, so corners 0 1 2 are then written as 0 2 1.
  const size_t second = transform.Mirrors() ? 2 : 1;
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    for (const size_t corner : {size_t{0}, second, 3 - second}) indices.push_back(first + other.indices[i + corner]);
  }
}

void MeshData::FillInNormals() {
  std::map<std::array<int, 3>, Vector3> sums;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vector3 normal = AreaNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
    for (size_t corner = i; corner < i + 3; ++corner) {
      const Vertex& vertex = vertices[indices[corner]];
      // Normals are only summed in this pass, since filling one in now would make its vertex fail
      // this test at its next triangle.
      if (vertex.normal == Vector3::kZero) sums[WeldCell(vertex.position)] += normal;
    }
  }
  for (Vertex& vertex : vertices) {
    if (vertex.normal != Vector3::kZero) continue;
    const Vector3 sum = sums[WeldCell(vertex.position)];
    // Up is the fallback where no triangle uses the vertex or the normals around it cancel out.
    vertex.normal = sum.LengthSquared() > 0 ? sum / sum.Length() : Vector3::kUp;
  }
}

}  // namespace Bake
