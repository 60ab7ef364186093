#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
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
  static std::shared_ptr<Mesh> Box(Vec3 size = {1, 1, 1});
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f);

  /// Averages the faces round each vertex. Vertices in the same place are smoothed together, which hides UV seams.
  void RecalculateNormals();
  /// Works out the bounds and has the mesh uploaded afresh.
  void Finish();

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Vec2> uvs2;
  std::vector<Color32> colors;
  std::vector<BoneWeight> boneWeights;
  /// For each bone of the renderer: from mesh space to that bone's space in the bind pose.
  std::vector<Mat4> bindPoses;
  std::vector<std::vector<uint32_t>> subMeshes;
  Bounds bounds;
  mutable GpuSlot gpu;
};

}  // namespace Engine
