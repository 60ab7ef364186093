/*
 * Builds simple shapes and derives normals and bounds from vertex lists. The shapes add vertices
 * and quads and end with Finish, which must also follow later changes to a mesh, as it renews the
 * bounds and drops the GPU copy. Normals come from the order of a triangle's corners, so that
 * order has to agree with the side a face shows.
 */
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr int kSphereRings = 12;
constexpr int kSphereSectors = 24;
/// Vertices are in the same place when they round to the same point of a grid this fine, in steps a unit.
constexpr float kWeldGrid = 8192;

/// A rectangle seen from the side it faces, `right` and `up` being half its edges.
void AddFace(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up) {
  // Taken before the corners are added, so that the quad refers to them and not to earlier faces.
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    // Maps 0..1 to -1..1: uv (0, 1) becomes centre - right + up. The corners go bottom left, top
    // left, top right, bottom right.
    mesh.positions.push_back(centre + right * (2 * uv.x - 1) + up * (2 * uv.y - 1));
    // Agrees with the corner order: RecalculateNormals would get the same direction from these
    // triangles.
    mesh.normals.push_back(Cross(up, right).Normalized());
    mesh.uvs.push_back(uv);
  }
  mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

/// For each vertex, the first that is in the same place.
std::vector<uint32_t> Weld(const std::vector<Vector3>& positions) {
  std::vector<std::pair<std::array<int, 3>, uint32_t>> places;
  places.reserve(positions.size());
  for (const Vector3 position : positions) {
    const Vector3 cell = position * kWeldGrid;
    places.emplace_back(std::array{Math::RoundToInt(cell.x), Math::RoundToInt(cell.y), Math::RoundToInt(cell.z)},
                        static_cast<uint32_t>(places.size()));
  }
  // Sorts by grid point, then by index, so that each run of equal places begins with its lowest
  // index. Places A, B, A come out as 0, 1, 0.
  std::ranges::sort(places);

  std::vector<uint32_t> welded(places.size());
  for (size_t i = 0, first = 0; i < places.size(); ++i) {
    if (places[i].first != places[first].first) first = i;
    welded[places[i].second] = places[first].second;
  }
  return welded;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Quad() {
  auto mesh = std::make_shared<Mesh>();
  AddFace(*mesh, {}, Vector3::kRight / 2, Vector3::kUp / 2);
  mesh->Finish();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
  auto mesh = std::make_shared<Mesh>();
  const Vector3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0}, z{0, 0, size.z / 2};
  // The sign on `right` turns with the side, so that up cross right points outwards on all six
  // faces. Faces share no vertices, which keeps the edges hard.
  for (const float side : {-1.0f, 1.0f}) {
    AddFace(*mesh, x * side, z * side, y);
    AddFace(*mesh, y * side, x * side, z);
    AddFace(*mesh, z * side, x * -side, y);
  }
  mesh->Finish();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius) {
  auto mesh = std::make_shared<Mesh>();
  // One more column than sectors, because the seam needs the same places twice, with u = 0 and u =
  // 1. The stride leads back to the same sector on the previous ring: vertex 26 closes the quad 0,
  // 25, 26, 1.
  constexpr uint32_t kStride = kSphereSectors + 1;
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    for (int sector = 0; sector <= kSphereSectors; ++sector) {
      const Vector2 uv(static_cast<float>(sector) / kSphereSectors, static_cast<float>(ring) / kSphereRings);
      const Vector3 normal = Quaternion::Euler(90 - 180 * uv.y, -360 * uv.x, 0) * Vector3::kForward;
      const auto index = static_cast<uint32_t>(mesh->positions.size());
      mesh->positions.push_back(normal * radius);
      mesh->normals.push_back(normal);
      mesh->uvs.push_back(uv);
      if (ring > 0 && sector > 0) mesh->AddQuad(index - kStride - 1, index - 1, index, index - kStride);
    }
  }
  mesh->Finish();
  return mesh;
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  if (subMeshes.empty()) subMeshes.emplace_back();
  // Splits the quad along a to c into two triangles with the same winding, in the last submesh.
  subMeshes.back().insert(subMeshes.back().end(), {a, b, c, a, c, d});
}

void Mesh::RecalculateNormals() {
  const std::vector<uint32_t> welded = Weld(positions);
  std::vector<Vector3> sums(positions.size());
  for (const auto& indices : subMeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3 corner = positions[indices[i]];
      // Left unnormalized: its length is twice the triangle's area, so large faces weigh more in
      // the sum.
      const Vector3 face = Cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
      // Summed at the welded index, so that vertices split for their uvs still get one smooth
      // normal.
      for (size_t k = i; k < i + 3; ++k) sums[welded[indices[k]]] += face;
    }
  }
  normals.clear();
  normals.reserve(welded.size());
  for (const uint32_t index : welded) {
    // Normalized() would take the faces of a fingertip for nothing.
    const float length = sums[index].Length();
    // Vertices that no face uses, or whose faces cancel out, point up instead of dividing by zero.
    normals.push_back(length > 0 ? sums[index] / length : Vector3::kUp);
  }
}

void Mesh::Finish() {
  // Starts from a real vertex, so that a mesh away from the origin does not take the origin into
  // its bounds. An empty mesh gets an empty box at zero.
  Vector3 min = positions.empty() ? Vector3() : positions.front(), max = min;
  for (const Vector3 position : positions) {
    min = Min(min, position);
    max = Max(max, position);
  }
  bounds = Bounds::FromCorners(min, max);
  // With no copy left, the next bind uploads the mesh again.
  gpu.copy.reset();
}

// Gives back spare capacity only. The contents stay the same, so the GPU copy remains valid.
void Mesh::Trim() {
  const auto trim = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
  trim(positions, normals, uvs, colors, boneWeights);
  for (std::vector<uint32_t>& indices : subMeshes) trim(indices);
}

}  // namespace Engine
