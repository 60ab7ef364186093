/*
 * Builds the goal as a glTF model with two nodes: the frame with its supports, and the net. The
 * net consists of a back, a roof and two sides, whose edges coincide with one another or lie on
 * the frame's centre line. Net vertices carry their slack as a colour, while the frame has a
 * material and shader of its own.
 */
#include "bake/common/gltf_writer.h"
#include "bake/stadium/parts.h"

namespace Bake::Stadium {
namespace {

// The goal stands at the origin with its net towards +x.
constexpr float kRadius = Pitch::kPostThickness / 2;
// Measures to the centre line of the tube: the added radius leaves kGoalWidth clear between the
// posts, and likewise kGoalHeight under the bar.
constexpr float kHalfWidth = Pitch::kGoalWidth / 2 + kRadius;
constexpr float kHeight = Pitch::kGoalHeight + kRadius;
constexpr int kPostSides = 12;
constexpr float kStanchionBehind = 1.3f;

constexpr float kMeshSize = 0.42f;
/// The side of the cells that the net bulges by.
constexpr float kCell = 0.62f;
constexpr float kSag = 0.35f;

/// Posts and bar as one mitred tube.
MeshData Frame() {
  const Vector3 path[] = {{0, 0, -kHalfWidth}, {0, kHeight, -kHalfWidth}, {0, kHeight, kHalfWidth}, {0, 0, kHalfWidth}};
  const Vector3 mitre[] = {{0, 0, -1}, {0, 1, -1}, {0, 1, 1}, {0, 0, 1}};
  const Vector3 outside[] = {{0, 0, -1}, {0, 1, 0}, {0, 0, 1}};
  MeshData mesh;
  for (int bar = 0; bar < 3; ++bar) {
    mesh.AddGrid(kPostSides, 1, [&](int side, int end) {
      const Vector3 turn = DirectionFromYaw(360.0f * side / kPostSides), depth{turn.x, 0, 0};
      // At a corner the mitre (0, 1, -1) stretches the ring diagonally, so that post and bar end
      // in the same slanted ring. The normal uses the bar's own `outside` instead, so the shading
      // stays that of a straight round tube right up to the joint.
      return Vertex{path[bar + end] + (mitre[bar + end] * turn.z + depth) * kRadius,
                    {},
                    Color::kWhite,
                    {},
                    outside[bar] * turn.z + depth};
    });
  }

  const Color support = Color::Hex(0x39445C), cord = Color::kWhite.Shaded(0.85f);
  for (const float z : {-kHalfWidth, kHalfWidth}) {
    const Vector3 top{Pitch::kNetDepth + kStanchionBehind, kHeight + 0.7f, z * 1.06f}, back{Pitch::kNetDepth, 0.07f, z};
    mesh.AddTube(top.Flat(), top, 0.1f, support, 6);
    mesh.AddTube(top, back.WithY(kHeight), 0.035f, cord, 4);
    mesh.AddTube(back.WithX(0), back, 0.07f, cord, 5);
  }
  mesh.AddTube({Pitch::kNetDepth, 0.07f, -kHalfWidth}, {Pitch::kNetDepth, 0.07f, kHalfWidth}, 0.07f, cord, 5);
  return mesh;
}

/// How freely a point of the net can move: not at all on the frame or the ground. It is the vertex colour's red.
float Slack(Vector3 point) { return Math::SmoothStep(0, 1, point.x / 2.5f) * Math::SmoothStep(0, 1, point.y / 0.6f); }

void AddNetWall(MeshData& mesh, Vector3 corner, Vector3 right, Vector3 up, Vector3 sag) {
  const int columns = Math::CeilToInt(right.Length() / kCell), rows = Math::CeilToInt(up.Length() / kCell);
  // Whole meshes, so that a cord runs along every edge.
  const Vector2 meshes{std::round(right.Length() / kMeshSize), std::round(up.Length() / kMeshSize)};
  mesh.AddGrid(columns, rows, [&](float column, float row) {
    const Vector2 share{column / columns, row / rows};
    const Vector3 point = corner + right * share.x + up * share.y;
    // Zero along all four edges and 1 in the middle, so the walls still meet after sagging. The
    // back wall, with a sag of 0.6, moves by 0.6 * 0.35 = 0.21 at its middle.
    const float belly = std::sin(share.x * Math::kPi) * std::sin(share.y * Math::kPi);
    return Vertex{point + sag * (kSag * belly), share * meshes, {Slack(point), 0, 0}};
  });
}

MeshData Net() {
  const Vector3 deep{Pitch::kNetDepth, 0, 0}, high{0, kHeight, 0}, wide{0, 0, 2 * kHalfWidth}, foot{0, 0, -kHalfWidth};
  MeshData mesh;
  // The sag vectors point into the goal: the back leans towards the goal line, the roof hangs
  // down, and the sides draw towards each other.
  AddNetWall(mesh, foot + deep, wide, high, Vector3::kLeft * 0.6f);
  AddNetWall(mesh, foot + high, wide, deep, Vector3::kDown);
  AddNetWall(mesh, foot, deep, high, Vector3::kForward * 0.4f);
  AddNetWall(mesh, foot + wide, deep, high, Vector3::kBack * 0.4f);
  return mesh;
}

}  // namespace

std::string GoalModel() {
  GltfWriter writer;
  const int paint =
      writer.AddMaterial({.name = "paint", .extras = {{"shader", "character"}, {"properties", {{"_Gloss", 0.3}}}}});
  // The walls are single sheets seen from inside and outside, hence double-sided.
  const int cord =
      writer.AddMaterial({.name = "net", .blended = true, .doubleSided = true, .extras = {{"shader", "net"}}});
  writer.AddNode({.name = "frame", .mesh = writer.AddMesh("frame", {{Frame(), paint}})});
  writer.AddNode({.name = "net", .mesh = writer.AddMesh("net", {{Net(), cord}})});
  return writer.Encode();
}

}  // namespace Bake::Stadium
