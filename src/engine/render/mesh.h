#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/shapes.h"
#include "engine/render/color32.h"
#include "engine/render/gpu_copy.h"

namespace Engine {

/// The most bones that one skinned renderer may have.
constexpr int kMaxBones = 48;

struct BoneWeight {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{};
};

/// Triangles in one list per material. A triangle (a, b, c) faces along cross(b - a, c - a).
/// Every vertex list but `positions` may be empty. Call Finish() after filling or changing any of them.
struct Mesh {
  /// A unit square in the xy plane that faces -z.
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Box(Vector3 size = {1, 1, 1});
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f);

  /// Adds two triangles to the last sub-mesh. The corners go clockwise as seen from the front.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  /// Averages the faces round each vertex. Vertices in the same place are smoothed together, which hides UV seams.
  void RecalculateNormals();
  /// Works out the bounds and has the mesh uploaded afresh.
  void Finish();
  /// Gives back the spare room of lists that will grow no more.
  void Trim();

  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color32> colors;
  std::vector<BoneWeight> boneWeights;
  /// For each bone of the renderer: from mesh space to that bone's space in the bind pose.
  std::vector<Matrix4> bindPoses;
  std::vector<std::vector<uint32_t>> subMeshes;
  Bounds bounds;
  mutable GpuSlot gpu;
};

}  // namespace Engine
