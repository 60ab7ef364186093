/*
 * Models the land outside a stadium: a ring of hills with flat ground inside it, and a circle of
 * tower blocks on that ground. AddLandscape chooses the size of the hills and towers by whether
 * the ground has a roof, then lets AddHills and AddTower append to one shared mesh. The random
 * generator starts from a fixed seed, so a bake can be repeated, but an added or dropped draw
 * changes the towers that come after it.
 */
#include <stb_perlin.h>

#include "bake/stadium/parts.h"

namespace Bake::Stadium {
namespace {

/// The land ends in a ring of hills, so that no camera sees its edge.
constexpr float kHillsFrom = 380, kHillsTo = 680;
constexpr int kHillSectors = 120;
constexpr int kHillRings = 7;
constexpr int kTowers = 46;
constexpr float kStorey = 16;

constexpr Color kPaving = Color::Hex(0x8B8F96), kForest = Color::Hex(0x2C6B3C), kRock = Color::Hex(0x6E7F72);

void AddHills(MeshData& mesh, float tallest) {
  MeshData land;
  // The remainder brings the last column back to the bearing of the first, so the ring closes
  // without a gap.
  land.AddGrid(kHillSectors, kHillRings, [&](int sector, float ring) {
    const Vector3 outward = DirectionFromYaw(360.0f * (sector % kHillSectors) / kHillSectors);
    const float rise = ring / kHillRings;
    const Vector3 place = outward * Math::Lerp(kHillsFrom, kHillsTo, rise), grain = place / 210;
    const float peak = Math::Clamp01(0.5f + 0.6f * stb_perlin_fbm_noise3(grain.x, 0.4f, grain.z, 2.1f, 0.4f, 4));
    // The sine tops out at a rise of about 0.81 and dips behind it, so the crest stands before the
    // outer edge. At rise 0 the height is 0, which puts the foot at -0.5, level with the flat
    // ground.
    const float height = std::sin(rise * Math::kPi * 0.62f) * (0.3f + 0.7f * peak * peak);
    return Vertex{place.WithY(tallest * height - 0.5f),
                  {},
                  Lerp(kForest, kRock, 2.6f * height - 1.3f)
                      .Shaded(1 + 0.5f * stb_perlin_noise3(place.x / 37, 0.5f, place.z / 37, 0, 0, 0))};
  });
  land.AddLathe({{kHillsFrom + 2, -0.5f}, {250, -0.5f}}, 24, kForest);
  land.AddLathe({{250, -0.5f}, {Pitch::kStandsZ, -0.5f}}, 24, kPaving);
  AddPlain(mesh, land);
}

void AddTower(MeshData& mesh, Vector3 foot, float width, int storeys, Color color) {
  // The bearing of the foot is added to each wall's, and the roof is turned by it too. Without it
  // in both places the roof would sit askew on the walls.
  for (int side = 0; side < 4; ++side) {
    const Vector3 right = DirectionFromYaw(90 * side + Yaw(foot)) * width, front = Cross(Vector3::kUp, right);
    for (int storey = 0; storey < storeys; ++storey) {
      AddPanel(mesh, foot + (front - right) / 2 + Vector3::kUp * (kStorey * storey), right, Vector3::kUp * kStorey,
               Strip::Windows, Glowing(color, 0.25f), width / kStorey / kStripAspect * 2);
    }
  }
  MeshData roof;
  roof.AddBox({}, {width + 1, 2, width + 1}, color.Shaded(0.8f));
  AddPlain(mesh, roof, Matrix4::Compose(foot.WithY(kStorey * storeys), Quaternion::FromYaw(Yaw(foot))));
}

}  // namespace

void AddLandscape(MeshData& mesh, const Ground& ground) {
  AddHills(mesh, ground.roofed ? 70 : 215);
  const Color walls[] = {Color::Hex(0xF3EBDD), Color::Hex(0xE4EAF2), Color::Hex(0xF0D9C4), Color::Hex(0xC9D6E4)};
  RandomGenerator random(7);
  // Towers stand about 7.8 degrees apart and stray by 3 at most, so they keep their order round
  // the circle.
  for (int i = 0; i < kTowers; ++i) {
    const Vector3 foot =
        DirectionFromYaw(360.0f * i / kTowers + random.Range(-3.0f, 3.0f)) * random.Range(310.0f, 385.0f);
    const float width = random.Range(20.0f, 32.0f);
    const int storeys = random.Range(2, ground.roofed ? 10 : 8);
    AddTower(mesh, foot, width, storeys, walls[i % std::size(walls)]);
  }
}

}  // namespace Bake::Stadium
