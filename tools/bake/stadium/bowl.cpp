/*
 * Lays out the stands as a closed clockwise ring of blocks, reads a ground's description from
 * JSON, and supplies the textured faces that buildings are made of. Blocks() takes nothing from a
 * Ground; the tiers give the cross-section that can be placed at its stations.
 */
#include "bake/stadium/bowl.h"

#include "bake/common/image.h"

namespace Bake::Stadium {
namespace {

constexpr float kCornerRadius = 14;
constexpr int kSideBlocks = 11;
constexpr int kEndBlocks = 7;
constexpr int kCornerBlocks = 6;
constexpr int kShadedRows = 5;
constexpr float kDeepestShade = 0.62f;
/// Of a strip's height at each edge; it keeps the next strip out of the smaller mipmaps.
constexpr float kStripMargin = 0.06f;

}  // namespace

float Tier::Shade(int row) const {
  // At the top, where row equals rows, the shade is 0.62, and it reaches 1 five rows further down.
  return Math::SmoothStep(kDeepestShade, 1, static_cast<float>(rows - row) / kShadedRows);
}

Ground Ground::Read(const Json& record) {
  // The values are positional, so their order must match the fields of Ground.
  Ground ground{record.at("name"),       record.at("title"),         record.at("roofed"),
                Hex(record.at("seats")), Hex(record.at("concrete")), Hex(record.at("accent"))};
  for (const Json& tier : record.at("tiers"))
    ground.tiers.push_back({{tier.at("out"), tier.at("height")}, tier.at("rows")});
  if (ground.tiers.empty()) Fail("it has no tiers");
  return ground;
}

std::vector<Block> Blocks() {
  const Vector3 cornerCentre{Pitch::kStandsX - kCornerRadius, 0, Pitch::kStandsZ - kCornerRadius};
  const Vector3 quadrants[] = {{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
  const Vector3 sides[] = {Vector3::kForward, Vector3::kRight, Vector3::kBack, Vector3::kLeft};
  std::vector<Block> blocks;
  for (int side = 0; side < 4; ++side) {
    const Vector3 from = cornerCentre * quadrants[side], to = cornerCentre * quadrants[(side + 1) % 4];
    const int count = side % 2 ? kEndBlocks : kSideBlocks;
    const auto straight = [&](float step) {
      // Step `count` lands on the same foot as the corner's step 0, which closes the ring without
      // a gap. Both ends of a straight block take the identical outward, as IsCorner compares them
      // exactly.
      return Station{Lerp(from, to, step / count) + sides[side] * kCornerRadius, sides[side]};
    };
    const auto round = [&](float step) {
      const Vector3 outward = DirectionFromYaw(90 * (side + step / kCornerBlocks));
      return Station{to + outward * kCornerRadius, outward};
    };
    for (int i = 0; i < count; ++i) blocks.push_back({straight(i), straight(i + 1)});
    for (int i = 0; i < kCornerBlocks; ++i) blocks.push_back({round(i), round(i + 1), i % 3 == 0});
  }
  return blocks;
}

Vector2 StripUv(Strip strip, Vector2 place) {
  // For Seats, strip 1 of 8, y = 0 gives 1.94 from the top and v = 0.7575, while y = 1 gives 1.06
  // and v = 0.8675.
  const float fromTop = static_cast<int>(strip) + Math::Lerp(1 - kStripMargin, kStripMargin, place.y);
  return {place.x, 1 - fromTop / static_cast<int>(Strip::Count)};
}

void AddPanel(MeshData& mesh, Vector3 corner, Vector3 right, Vector3 up, Strip strip, Color color, float repeats) {
  const auto at = [&](float x, float y) {
    return Vertex{corner + right * x + up * y, StripUv(strip, {x * repeats, y}), color};
  };
  mesh.AddFace({at(0, 0), at(0, 1), at(1, 1), at(1, 0)});
}

void AddPlain(MeshData& mesh, MeshData shapes, const Matrix4& transform) {
  shapes.FillInNormals();
  for (Vertex& vertex : shapes.vertices) vertex.uv = StripUv(Strip::Plain, {0.5f, 0.5f});
  mesh.Append(shapes, transform);
}

}  // namespace Bake::Stadium
