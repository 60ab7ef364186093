/*
 * Builds shorts, bare legs, socks and boots, all in the same way: a table of cross-sections is
 * lofted along the right leg, a callback adjusts each vertex and gives it weights, and rig.Pair
 * makes the left one. The tables depend on one another, since each garment's open edge must
 * overlap or sink into what lies beneath it. Boots are the exception in direction, being lofted
 * from heel to toe instead of down the leg.
 */
#include <algorithm>

#include "bake/footballer/parts.h"

namespace Bake {
namespace {

/// Above this the two legs of the shorts are sewn together.
constexpr float kCrotchSection = 1.84f;
// At most this much, which takes the seam from 1.84 down to 1.755, still above the next section at
// 1.69.
constexpr float kCrotchDrop = 0.085f;
// From the waist down. The last section goes back up by 5 mm and is narrower, which turns the hem
// inward in high detail. The one at kCrotchSection must be shown at both levels, as SewToMiddle
// looks for it by height.
const std::vector<Section> kShorts = {
    {kBoth, 2.14f, 0.190f, 0.190f, -0.085f, -0.005f},     {kFine, 2.03f, 0.205f, 0.208f, -0.066f, -0.012f},
    {kFine, 1.93f, 0.210f, 0.216f, -0.044f, -0.016f},     {kBoth, kCrotchSection, 0.208f, 0.216f, -0.026f, -0.012f},
    {kBoth, 1.69f, 0.188f, 0.206f, 0.008f, 0.002f},       {kFine, 1.55f, 0.187f, 0.203f, 0.016f, 0.008f},
    {kBoth, 1.4f, 0.189f, 0.203f, 0.02f, 0.010f, 0.016f}, {kFine, 1.405f, 0.12f, 0.13f, 0.004f, 0.012f, 0.012f}};

// Starts above the shorts' hem at 1.4 and ends at 0.86, below the top of the lower sock at 0.935,
// so no gap opens at either end.
const std::vector<Section> kThigh = {
    {kBoth, 1.48f, 0.155f, 0.168f, 0.006f, 0.012f},  {kFine, 1.36f, 0.153f, 0.165f, 0.004f, 0.015f},
    {kBoth, 1.24f, 0.138f, 0.149f, -0.002f, 0.014f}, {kBoth, 1.14f, 0.111f, 0.117f, -0.003f, 0.008f},
    {kBoth, 1.05f, 0.103f, 0.112f, 0, 0.010f},       {kBoth, 0.96f, 0.099f, 0.106f, 0, -0.004f},
    {kBoth, 0.86f, 0.1f, 0.105f, 0.002f, -0.016f}};

// The first section, 0.09 wide, is narrower than the leg there, about 0.099, so the sock's rim
// closes against the skin.
const std::vector<Section> kSockBelowKnee = {{kFine, 0.936f, 0.09f, 0.095f, 0, -0.008f},
                                             {kBoth, 0.935f, 0.111f, 0.119f, 0, -0.008f},
                                             {kFine, 0.85f, 0.119f, 0.130f, 0.002f, -0.02f}};
const std::vector<Section> kSockOverKnee = {
    {kFine, 1.171f, 0.1f, 0.105f, -0.003f, 0.008f},  {kBoth, 1.17f, 0.13f, 0.138f, -0.003f, 0.010f},
    {kFine, 1.14f, 0.121f, 0.127f, -0.003f, 0.008f}, {kBoth, 1.05f, 0.113f, 0.126f, 0, 0.012f},
    {kBoth, 0.96f, 0.109f, 0.117f, 0, -0.004f},      {kFine, 0.86f, 0.116f, 0.127f, 0.002f, -0.019f}};
// The part that both socks share. It must start below the last section of either top, 0.85 and
// 0.86.
const std::vector<Section> kCalf = {
    {kBoth, 0.75f, 0.128f, 0.144f, 0.003f, -0.032f}, {kFine, 0.62f, 0.115f, 0.129f, 0.003f, -0.021f},
    {kFine, 0.47f, 0.083f, 0.094f, 0.001f, -0.003f}, {kBoth, 0.32f, 0.066f, 0.075f, 0, -0.004f},
    {kFine, 0.23f, 0.066f, 0.079f, 0, -0.002f},      {kBoth, 0.14f, 0.066f, 0.088f, 0, 0.002f}};

/// An upright cut through a boot.
struct Last {
  Shown shown;
  float z, halfWidth, sole, top;
};

// From heel to toe. Both ends have no width and equal sole and top, which closes the boot to a
// point.
constexpr Last kBoot[] = {{kBoth, -0.125f, 0, 0.09f, 0.09f},      {kBoth, -0.112f, 0.054f, 0.026f, 0.19f},
                          {kFine, -0.06f, 0.079f, 0.02f, 0.215f}, {kFine, 0.02f, 0.084f, 0.022f, 0.205f},
                          {kBoth, 0.1f, 0.085f, 0.026f, 0.212f},  {kFine, 0.19f, 0.092f, 0.022f, 0.158f},
                          {kBoth, 0.29f, 0.098f, 0.018f, 0.116f}, {kFine, 0.38f, 0.082f, 0.02f, 0.096f},
                          {kBoth, 0.44f, 0.048f, 0.028f, 0.08f},  {kBoth, 0.462f, 0, 0.05f, 0.05f}};
const std::vector<Section> kBootCollar = {{kFine, 0.321f, 0.05f, 0.06f, 0, -0.004f},
                                          {kBoth, 0.32f, 0.073f, 0.082f, 0, -0.004f},
                                          {kFine, 0.23f, 0.074f, 0.091f},
                                          {kBoth, 0.15f, 0.078f, 0.112f, 0, 0.008f}};
/// As (outward, ahead) under the ankle.
constexpr Vector2 kStuds[] = {{-0.04f, -0.06f}, {0.04f, -0.06f},  {-0.055f, 0.22f},
                              {0.055f, 0.22f},  {-0.045f, 0.35f}, {0.045f, 0.35f}};

MeshData RoundLeg(const Rig& rig, Detail detail, const Loft& loft) {
  return loft.Build(detail, ByDetail(detail, 12, 6),
                    [&](Vertex& vertex, float) { vertex.skinning = rig.OnLeg(vertex.position); });
}

/// Lays the inner quarter of the upper sections flat against the other leg; the lowest of them dips into the crotch.
void SewToMiddle(Vector3& point, float degrees) {
  // Degrees count from the outer side, with the front at 90 and the inner side at 180. The small
  // margins here and below let heights match kCrotchSection despite rounding.
  if (point.y < kCrotchSection - 0.001f || std::abs(degrees) < 119) return;
  const bool lowest = point.y < kCrotchSection + 0.001f;
  point.x = 0;
  if (lowest) point.y -= kCrotchDrop * Ramp(120, 180, std::abs(degrees));
  // These points had already curved away from the front and back, so pulling them to the middle
  // alone would leave a groove there. Stretching z makes up for part of it.
  if (!lowest) point.z *= 1.17f;
}

void RemoveMiddleWall(MeshData& mesh) {
  std::vector<uint32_t> kept;
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    // SewToMiddle sets x to exactly 0, so a triangle with no corner beyond that lies in the wall
    // between the legs, where nobody sees it. Its vertices stay in the mesh, which keeps the other
    // indices valid.
    if (std::any_of(corner, corner + 3, [&](uint32_t i) { return mesh.vertices[i].position.x > 0; }))
      kept.insert(kept.end(), corner, corner + 3);
  }
  mesh.indices = kept;
}

MeshData Studs(const Rig& rig, Vector2 soleUv) {
  MeshData stud, studs;
  // Stands from the ground to 0.03, a little above the sole's underside, so its open top is hidden
  // in the boot.
  stud.AddLathe({{0.011f, 0}, {0.02f, 0.03f}}, 4);
  for (const Vector2 place : kStuds) studs.Append(stud, Matrix4::Compose(rig.Leg().At(0, place.x, place.y)));
  for (Vertex& vertex : studs.vertices) {
    vertex.uv = soleUv;
    vertex.skinning = rig.OnLeg(vertex.position);
  }
  return studs;
}

}  // namespace

MeshData Shorts(const Rig& rig, Detail detail) {
  const Loft loft{rig.Leg(), kShorts, UvArea::OfKit(KitLayout::kShorts), 2.2f};
  MeshData right = loft.Build(detail, ByDetail(detail, 16, 8), [&](Vertex& vertex, float degrees) {
    SewToMiddle(vertex.position, degrees);
    // Weights are taken after the sewing, from where the vertex ends up.
    vertex.skinning = rig.OnLeg(vertex.position);
  });
  // Must come before Pair: the mirrored leg lies at negative x and would be removed entirely.
  RemoveMiddleWall(right);
  return rig.Pair(right);
}

MeshData Legs(const Rig& rig, Detail detail) {
  return rig.Pair(Loft{rig.Leg(), Plumped(kThigh, detail)}.Build(
      detail, ByDetail(detail, 12, 6), [&](Vertex& vertex, float degrees) {
        // Taken before the vertex moves, so the shading below is placed by the plain shape and not
        // by the bulges.
        const Vector2 at(degrees, vertex.position.y);
        const float kneecap = Bump(at, {90, 1.05f}, {35, 0.05f}), innerQuadriceps = Bump(at, {135, 1.23f}, {35, 0.08f});
        vertex.position += Vector3(-0.01f * innerQuadriceps, 0, 0.008f * (kneecap + innerQuadriceps));
        vertex.skinning = rig.OnLeg(vertex.position);
        const float hollows = Bump(at, {90, 1.14f}, {45, 0.04f}) + Bump(at, {90, 0.96f}, {60, 0.04f}) +
                              1.5f * Bump(at, {-90, 1.05f}, {40, 0.08f});
        // The tone goes from 0.12 below 1.24 to 0.82 at 1.44, so it changes just where the leg
        // enters the shorts; the hollows around the knee add to it.
        vertex.uv = SkinUv(0.12f + 0.7f * Ramp(1.24f, 1.44f, at.y) + 0.25f * hollows);
      }));
}

MeshData Socks(const Rig& rig, Detail detail, SockCut cut) {
  Loft loft{rig.Leg(), cut == SockCut::BelowKnee ? kSockBelowKnee : kSockOverKnee, UvArea::OfKit(KitLayout::kSock)};
  // Joined before Plumped is called, so that it gets the sock as one run of sections.
  loft.sections.insert(loft.sections.end(), kCalf.begin(), kCalf.end());
  loft.sections = Plumped(loft.sections, detail);
  return rig.Pair(RoundLeg(rig, detail, loft));
}

UvArea BootArea(BootCut cut) {
  constexpr float kBand = 1.0f / kBootCutCount, kMargin = 0.015f;
  // PaintBoots uses the same areas, so mesh and picture agree. With three cuts, cut 1 starts at v
  // 0.652 and is 0.303 high. The 5 units in 100 that DrawIn paints beyond an area come to 0.015,
  // which just fills the margin.
  return {{0, 1 - kBand * static_cast<int>(cut) - kMargin}, {1, kBand - 2 * kMargin}};
}

MeshData Boots(const Rig& rig, Detail detail, BootCut cut) {
  const float slimness = cut == BootCut::Speed ? 0.93f : 1;
  Loft loft{{rig.Leg().origin, Vector3::kForward, Vector3::kUp, Vector3::kRight}, {}, BootArea(cut), 2.7f};
  for (const Last& last : kBoot) {
    // Turns sole and top into a half height and a centre: 0.018 and 0.116 become 0.049 around
    // 0.067. Slimness touches the width alone.
    loft.sections.push_back(
        {last.shown, last.z, (last.top - last.sole) / 2, last.halfWidth * slimness, (last.top + last.sole) / 2});
  }
  MeshData mesh = loft.Build(detail, ByDetail(detail, 10, 6), [&](Vertex& vertex, float degrees) {
    // The upper narrows toward the laces.
    const float middle = rig.Leg().origin.x;
    // As this loft runs forward, 0 degrees is up. Points within 20 degrees of the top move 22% of
    // the way to the middle, those at the sides not at all, and the heel behind z 0 keeps its
    // shape.
    vertex.position.x = Math::Lerp(vertex.position.x, middle,
                                   0.22f * Ramp(90, 20, std::abs(degrees)) * Ramp(0, 0.15f, vertex.position.z));
    // Weighted as if on the ground, so height plays no part and the upper goes with the sole below
    // it.
    vertex.skinning = rig.OnLeg(vertex.position.WithY(0));
  });
  if (detail == Detail::High) mesh.Append(Studs(rig, loft.uv.At(0.02f, 0.5f)));
  if (cut == BootCut::Collared)
    mesh.Append(RoundLeg(rig, detail, {rig.Leg(), Plumped(kBootCollar, detail), {loft.uv.At(0.5f, 0.2f), {0, 0}}}));
  // The collar's texture area has no size, so all its vertices share one spot in the plain part of
  // the upper. Unlike the boot it is weighted at its own height, through RoundLeg.
  return rig.Pair(mesh);
}

}  // namespace Bake
