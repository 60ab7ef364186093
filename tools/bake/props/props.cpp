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

/// A bowling pin 2.5 tall, its pivot halfway up, with two rings round its neck.
MeshData Pin(Color body, Color rings) {
  constexpr float kMiddle = 1.25f;
  const auto at = [](std::vector<Vector2> outline) {
    for (Vector2& point : outline) point.y -= kMiddle;
    return outline;
  };
  MeshData pin;
  pin.AddLathe(at({{0.26f, 0}, {0.36f, 0.35f}, {0.42f, 0.8f}, {0.38f, 1.15f}, {0.27f, 1.45f}}), kSides, body);
  pin.AddLathe(at({{0.27f, 1.45f}, {0.21f, 1.6f}}), kSides, rings);
  pin.AddLathe(at({{0.21f, 1.6f}, {0.18f, 1.7f}}), kSides, body);
  pin.AddLathe(at({{0.18f, 1.7f}, {0.18f, 1.8f}}), kSides, rings);
  pin.AddLathe(at({{0.18f, 1.8f}, {0.24f, 2.05f}, {0.25f, 2.25f}, {0.17f, 2.43f}, {0, 2.5f}}), kSides, body);
  return pin;
}

/// A skittle 2.5 tall, its pivot halfway up: a plain column with a round head.
MeshData Skittle() {
  constexpr float kMiddle = 1.25f;
  const auto at = [](std::vector<Vector2> outline) {
    for (Vector2& point : outline) point.y -= kMiddle;
    return outline;
  };
  constexpr Color kWhite = Color::Hex(0xF4F1EA), kBand = Color::Hex(0x1E6BD6);
  MeshData skittle;
  skittle.AddLathe(at({{0.3f, 0}, {0.38f, 0.25f}, {0.38f, 0.9f}}), kSides, kWhite);
  skittle.AddLathe(at({{0.38f, 0.9f}, {0.36f, 1.25f}}), kSides, kBand);
  skittle.AddLathe(at({{0.36f, 1.25f}, {0.3f, 1.65f}, {0.2f, 1.9f}}), kSides, kWhite);
  skittle.AddLathe(at({{0.2f, 1.9f}, {0.26f, 2.1f}, {0.25f, 2.32f}, {0.14f, 2.46f}, {0, 2.5f}}), kSides, kBand);
  return skittle;
}

/// A crate with an edge of 1.6 and its pivot in the middle. It is pale, so that its material gives it its colour.
MeshData Crate() {
  constexpr float kEdge = 1.6f, kRim = 0.16f;
  constexpr Color kBoard = Color::Hex(0xF2F2F2), kFrame = Color::Hex(0xB8B8B8);
  MeshData crate;
  crate.AddBox({}, Vector3::kOne * (kEdge - 0.02f), kBoard);
  // A frame round every edge.
  for (const int axis : {0, 1, 2}) {
    for (const float a : {-1.0f, 1.0f}) {
      for (const float b : {-1.0f, 1.0f}) {
        Vector3 centre, size = Vector3::kOne * kRim;
        centre[(axis + 1) % 3] = a * (kEdge - kRim) / 2;
        centre[(axis + 2) % 3] = b * (kEdge - kRim) / 2;
        size[axis] = kEdge;
        crate.AddBox(centre, size, kFrame);
      }
    }
  }
  return crate;
}

/// A goal 6 wide, 3 high and 2 deep. Its mouth faces +z, and its pivot lies on the grass under the mouth.
MeshData MiniGoal() {
  constexpr float kHalf = 3, kHeight = 3, kDepth = 2, kPost = 0.09f, kString = 0.025f;
  constexpr Color kFrame = Color::kWhite, kNet = Color::Hex(0xC9D3E6);
  MeshData goal;
  for (const float x : {-kHalf, kHalf}) {
    goal.AddTube({x, 0, 0}, {x, kHeight, 0}, kPost, kFrame);
    goal.AddTube({x, kHeight, 0}, {x, 0, -kDepth}, kPost * 0.7f, kFrame);
    goal.AddTube({x, 0, 0}, {x, 0, -kDepth}, kPost * 0.7f, kFrame);
  }
  goal.AddTube({-kHalf, kHeight, 0}, {kHalf, kHeight, 0}, kPost, kFrame);
  goal.AddTube({-kHalf, 0, -kDepth}, {kHalf, 0, -kDepth}, kPost * 0.7f, kFrame);
  // The net: strings across the sloping back and down the sides.
  constexpr int kAcross = 12, kUp = 6;
  for (int i = 1; i < kAcross; ++i) {
    const float x = -kHalf + 2 * kHalf * static_cast<float>(i) / kAcross;
    goal.AddTube({x, kHeight, 0}, {x, 0, -kDepth}, kString, kNet, 4);
  }
  for (int j = 1; j < kUp; ++j) {
    const float share = static_cast<float>(j) / kUp;
    const Vector3 left{-kHalf, kHeight * (1 - share), -kDepth * share};
    goal.AddTube(left, left.WithX(kHalf), kString, kNet, 4);
    for (const float x : {-kHalf, kHalf})
      goal.AddTube({x, 0, -kDepth * share}, {x, kHeight * (1 - share), -kDepth * share}, kString, kNet, 4);
  }
  return goal;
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
  WriteProp(context, "pin_yellow", Pin(kYellow, kRed));
  WriteProp(context, "pin_red", Pin(kRed, Color::Hex(0xF4F1EA)));
  WriteProp(context, "skittle", Skittle());
  WriteProp(context, "crate", Crate());
  WriteProp(context, "mini_goal", MiniGoal());
  WriteProp(context, "range_tin", RangeTin());
  WriteProp(context, "range_post", RangePost());
}

}  // namespace Bake
