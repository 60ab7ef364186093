#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "bake/common/maths.h"

namespace Bake {

/// How much each bone moves a vertex. The four heaviest are kept.
struct Skinning {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{};

  static Skinning Of(int bone) { return {{static_cast<uint8_t>(bone)}, {1}}; }
};
Skinning Lerp(const Skinning& a, const Skinning& b, float t);

struct Vertex {
  Vector3 position;
  /// 0..1 from the bottom left.
  Vector2 uv;
  Color color = Color::kWhite;
  Skinning skinning;
  /// Left at zero, it is worked out from the faces.
  Vector3 normal;
};

/// Triangles of one material, in the engine's axes. Seen from its front, a face's corners run clockwise.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// A flat convex face with vertices of its own.
  void AddFace(const std::vector<Vertex>& corners);
  /// A smooth sheet of `columns` x `rows` cells. Seen from its front, columns run to the right and rows upward.
  /// Cells that collapse, as at a pole, are left out.
  void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);
  void AddBox(Vector3 centre, Vector3 size, Color color = Color::kWhite);
  /// A round bar, open at its ends.
  void AddTube(Vector3 from, Vector3 to, float radius, Color color = Color::kWhite, int sides = 8);
  /// Turns an outline of (radius, height) points, given from the bottom up, about the y axis.
  void AddLathe(const std::vector<Vector2>& outline, int sides, Color color = Color::kWhite);
  /// A mirroring transform keeps the faces looking outward.
  void Append(const MeshData& other, const Matrix4& transform = {});

  /// Gives a normal to every vertex that has none; those in the same place share one.
  void FillInNormals();
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace Bake
