// The things that stand about in the levels.

#include "bake/common/gltf_writer.h"

namespace Bake {
namespace {

constexpr int kSides = 14;
constexpr Color kOrange = Color::Hex(0xFF7A1A), kYellow = Color::Hex(0xFFD21F), kRed = Color::Hex(0xE8283C);
constexpr Color kRubber = Color::Hex(0x1B2440);

/// Its pivot is 1 above its foot.
MeshData Cone() {
  MeshData cone;
  cone.AddBox({0, -0.93f, 0}, {1.5f, 0.14f, 1.5f}, kOrange.Shaded(0.85f));
  cone.AddLathe({{0.58f, -0.86f}, {0.42f, -0.25f}}, kSides, kOrange);
  cone.AddLathe({{0.42f, -0.25f}, {0.29f, 0.25f}}, kSides);
  cone.AddLathe({{0.29f, 0.25f}, {0.13f, 0.85f}, {0, 0.88f}}, kSides, kOrange);
  return cone;
}

/// An inflatable defender. It is drawn here at the size it has on the pitch, and stored at the size that the levels
/// scale up from.
MeshData Mannequin(Color color) {
  constexpr float kHeight = 3.75f, kDepthShare = 0.68f;
  constexpr Vector3 kLevelScale{15, 15, 75};
  MeshData body;
  body.AddLathe({{0.62f, 0}, {0.64f, 0.2f}, {0.44f, 0.3f}}, kSides, kRubber);
  body.AddLathe({{0.44f, 0.3f}, {0.48f, 0.9f}, {0.54f, 1.35f}}, kSides, color);
  body.AddLathe({{0.54f, 1.35f}, {0.57f, 1.7f}, {0.54f, 1.95f}}, kSides, kRubber);
  body.AddLathe({{0.54f, 1.95f}, {0.6f, 2.4f}, {0.64f, 2.75f}, {0.56f, 2.95f}, {0.2f, 3.08f}}, kSides, color);
  MeshData whole;
  whole.Append(body, Matrix4::Compose({}, {}, {1, 1, kDepthShare}));
  whole.AddLathe({{0.16f, 3}, {0.17f, 3.12f}, {0.28f, 3.26f}, {0.31f, 3.45f}, {0.22f, 3.67f}, {0, kHeight}}, kSides,
                 color);

  const Vector3 shrink{1 / kLevelScale.x, 1 / kLevelScale.y, 1 / kLevelScale.z};
  MeshData stored;
  stored.Append(whole, Matrix4::Compose({0, -kHeight / 2 * shrink.y, 0}, {}, shrink));
  return stored;
}

/// A fence 28 wide and 3 high along its x, standing on its pivot; it is tinted by its material.
MeshData GateShape() {
  constexpr float kWidth = 28, kHeight = 3;
  MeshData gate;
  for (const float x : {-kWidth / 2, 0.0f, kWidth / 2})
    gate.AddBox({x, kHeight / 2, 0}, {0.5f, kHeight, 0.5f}, kRubber);
  for (const float y : {0.9f, 2.4f}) gate.AddBox({0, y, 0}, {kWidth, 0.7f, 0.25f});
  return gate;
}

/// A cube of 2, standing on its pivot; it is tinted by its material.
MeshData BlockadeShape() {
  MeshData block;
  block.AddBox({0, 1, 0}, {2, 2, 2});
  block.AddBox({0, 2.05f, 0}, {2.1f, 0.1f, 2.1f}, Color::Hex(0xDDDDDD));
  return block;
}

/// A bar of 26 along x at the height of a knee, on a post in the middle.
MeshData BarShape() {
  MeshData bar;
  bar.AddBox({0, 1.2f, 0}, {26, 0.6f, 0.6f}, kRed);
  for (const float x : {-9.0f, -3.0f, 3.0f, 9.0f}) bar.AddBox({x, 1.2f, 0}, {2.6f, 0.64f, 0.64f}, Color::kWhite);
  bar.AddLathe({{0.9f, 0}, {0.5f, 0.3f}, {0.35f, 1.5f}, {0, 1.6f}}, kSides, kRubber);
  return bar;
}

/// A goal 6 wide and 3 high that opens towards -x, with its foot at the pivot.
MeshData MiniGoalShape() {
  constexpr float kHalfWidth = 3, kHeight = 3, kDepth = 2, kPost = 0.12f;
  const Color white = Color::kWhite, net = Color::Hex(0xC8D2E6);
  MeshData goal;
  for (const float z : {-kHalfWidth, kHalfWidth}) {
    goal.AddTube({0, 0, z}, {0, kHeight, z}, kPost, white);
    goal.AddTube({0, kHeight, z}, {kDepth, kHeight * 0.6f, z}, kPost * 0.5f, net);
    goal.AddTube({kDepth, 0, z}, {kDepth, kHeight * 0.6f, z}, kPost * 0.5f, net);
  }
  goal.AddTube({0, kHeight, -kHalfWidth}, {0, kHeight, kHalfWidth}, kPost, white);
  goal.AddTube({kDepth, kHeight * 0.6f, -kHalfWidth}, {kDepth, kHeight * 0.6f, kHalfWidth}, kPost * 0.5f, net);
  for (float z = -kHalfWidth + 0.75f; z < kHalfWidth; z += 0.75f) {
    goal.AddTube({0, kHeight, z}, {kDepth, kHeight * 0.6f, z}, 0.03f, net, 4);
    goal.AddTube({kDepth, kHeight * 0.6f, z}, {kDepth, 0, z}, 0.03f, net, 4);
  }
  return goal;
}

/// Standing on its edge, facing along z, with its middle at the pivot.
MeshData Coin() {
  constexpr float kRadius = 0.6f, kHalfThickness = 0.08f, kFaceRadius = 0.44f, kRelief = 0.03f;
  constexpr Color kGold = Color::Hex(0xFFC21A);
  MeshData coin;
  coin.AddLathe({{0, -kHalfThickness - kRelief},
                 {kFaceRadius, -kHalfThickness - kRelief},
                 {kFaceRadius, -kHalfThickness},
                 {kRadius, -kHalfThickness},
                 {kRadius, kHalfThickness},
                 {kFaceRadius, kHalfThickness},
                 {kFaceRadius, kHalfThickness + kRelief},
                 {0, kHalfThickness + kRelief}},
                20, kGold);
  MeshData standing;
  standing.Append(coin, Matrix4::Compose({}, Quaternion::Euler(90, 0, 0)));
  return standing;
}

/// A tin in red and white bands, which the shooting range sets on its posts. Its pivot is its middle.
MeshData RangeTin() {
  constexpr float kRadius = 0.55f, kHalfHeight = 0.7f, kBands = 5;
  constexpr Color kWhite = Color::Hex(0xF4F1EA);
  MeshData tin;
  for (int band = 0; band < kBands; ++band) {
    const float from = -kHalfHeight + 2 * kHalfHeight * static_cast<float>(band) / kBands;
    const float to = from + 2 * kHalfHeight / kBands;
    tin.AddLathe({{kRadius, from}, {kRadius, to}}, kSides, band % 2 == 0 ? kRed : kWhite);
  }
  tin.AddLathe({{kRadius, kHalfHeight}, {0, kHalfHeight}}, kSides, kWhite.Shaded(0.9f));
  return tin;
}

/// A square post, 1 high, standing on its foot.
MeshData RangePost() {
  MeshData post;
  post.AddBox({0, 0.5f, 0}, {0.3f, 1, 0.3f}, Color::Hex(0x8A6A45));
  post.AddBox({0, 0.99f, 0}, {0.7f, 0.02f, 0.7f}, Color::Hex(0x5E4630));
  return post;
}

void WriteProp(Context& context, const std::string& name, const MeshData& shape) {
  GltfWriter model;
  const int material = model.AddMaterial({.name = name, .extras = {{"properties", {{"_GlowPower", 0.12}}}}});
  model.AddNode({.name = name, .mesh = model.AddMesh(name, {{shape, material}})});
  context.Write("props/" + name + ".glb", model.Encode());
}

}  // namespace

void BakeProps(Context& context) {
  WriteProp(context, "cone", Cone());
  WriteProp(context, "mannequin_yellow", Mannequin(kYellow));
  WriteProp(context, "mannequin_red", Mannequin(kRed));
  WriteProp(context, "coin", Coin());
  WriteProp(context, "gate", GateShape());
  WriteProp(context, "blockade", BlockadeShape());
  WriteProp(context, "bar", BarShape());
  WriteProp(context, "mini_goal", MiniGoalShape());
  WriteProp(context, "range_tin", RangeTin());
  WriteProp(context, "range_post", RangePost());
}

}  // namespace Bake
