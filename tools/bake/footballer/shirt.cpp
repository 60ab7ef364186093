/*
 * Builds the shirt's trunk, sleeves, armband and collar. The trunk is two grids whose rows are
 * functions from the middle line to the edge; the sleeves are lofts along the arm. Both take the
 * armhole from the same section at the same angles, so their vertices meet there without being
 * joined. Jersey and Sleeves each build the other's mesh only to smooth their own normals against
 * it.
 */
#include "bake/footballer/parts.h"

namespace Bake {
namespace {

constexpr float kTrunkSquareness = 2.45f;
constexpr float kSideSeamZ = -0.012f;

/// A level cut through the trunk.
struct Girth {
  Shown shown;
  float height, halfWidth, front, back;
};

// Rows run from the hem up. The first lies above and inside the second, which turns the cloth
// under at the high level.
const std::vector<Girth> kLooseHem = {{kFine, 1.975f, 0.340f, 0.190f, -0.210f},
                                      {kBoth, 1.950f, 0.394f, 0.238f, -0.268f},
                                      {kFine, 2.060f, 0.368f, 0.230f, -0.252f},
                                      {kBoth, 2.200f, 0.326f, 0.218f, -0.214f}};
const std::vector<Girth> kTuckedHem = {{kBoth, 2.090f, 0.290f, 0.175f, -0.185f},
                                       {kFine, 2.115f, 0.338f, 0.218f, -0.228f},
                                       {kBoth, 2.200f, 0.328f, 0.222f, -0.214f}};
const std::vector<Girth> kRibs = {{kFine, 2.340f, 0.308f, 0.216f, -0.200f},
                                  {kBoth, 2.480f, 0.322f, 0.228f, -0.220f},
                                  {kFine, 2.590f, 0.336f, 0.248f, -0.243f}};

/// The shirt's middle line as (z, y), from the level of the armpit up to the neck: one point to each 30° of armhole.
constexpr int kYokeRows = 6;
// Row numbers 0 to kYokeRows index this table and the next, so each needs kYokeRows + 1 points.
constexpr Vector2 kBreastbone[] = {{0.258f, 2.68f},  {0.259f, 2.745f}, {0.246f, 2.81f}, {0.219f, 2.88f},
                                   {0.182f, 2.945f}, {0.143f, 3.0f},   {0.106f, 3.045f}};
constexpr Vector2 kBackbone[] = {{-0.253f, 2.68f}, {-0.260f, 2.75f}, {-0.260f, 2.83f}, {-0.247f, 2.92f},
                                 {-0.221f, 3.0f},  {-0.186f, 3.07f}, {-0.152f, 3.125f}};
constexpr Vector3 kNeckSide = {0.132f, 3.128f, -0.035f};

// The slant makes the hole lean: its outer side lies at 0.034 - 0.118 = -0.084 along the arm, its
// inner side at 0.152. The sections after it slant less and less, down to none on the sleeve.
constexpr Section kArmhole = {kBoth, 0.034f, 0.148f, 0.162f, -0.096f, 0, -0.118f};
const std::vector<Section> kShoulder = {kArmhole,
                                        {kFine, 0.098f, 0.153f, 0.159f, -0.046f, 0, -0.092f},
                                        {kBoth, 0.175f, 0.151f, 0.151f, -0.012f, 0, -0.062f},
                                        {kFine, 0.285f, 0.135f, 0.138f, 0, 0, -0.026f}};
const std::vector<Section> kShortSleeve = {{kBoth, 0.420f, 0.121f, 0.128f}, {kFine, 0.419f, 0.085f, 0.090f}};
const std::vector<Section> kLongSleeve = {{kFine, 0.42f, 0.117f, 0.126f}, {kBoth, 0.54f, 0.099f, 0.104f},
                                          {kFine, 0.62f, 0.091f, 0.092f}, {kBoth, 0.71f, 0.099f, 0.104f},
                                          {kFine, 0.82f, 0.090f, 0.098f}, {kFine, 1.02f, 0.064f, 0.075f},
                                          {kBoth, 1.12f, 0.055f, 0.067f}, {kFine, 1.121f, 0.035f, 0.045f}};
// Wider than the sleeve beneath, 0.144 against 0.135 near the same place, so the band stands clear
// of the cloth. The narrow fine rows close its rims.
const std::vector<Section> kArmband = {{kFine, 0.279f, 0.115f, 0.120f, -0.007f},
                                       {kBoth, 0.28f, 0.144f, 0.148f},
                                       {kBoth, 0.39f, 0.133f, 0.139f},
                                       {kFine, 0.391f, 0.1f, 0.11f}};

template <typename T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

enum class Panel { Front, Back };

/// The right half of one row of a panel, by `t` from 0 on the middle line to 1 at the edge.
using PanelRow = std::function<Vector3(float t)>;

/// Rounds off toward the edge like a ribcage, or with `flatness` 1 runs on toward the arm.
Vector3 Arc(Vector3 middle, Vector3 edge, float t, float flatness) {
  const Vector2 share = Lerp(RoundedOutline(90 * t, kTrunkSquareness), Vector2(1 - std::pow(t, 2.6f), t), flatness);
  // Squaring the share for y keeps the row level where it crosses the middle line, so the two
  // halves meet without a crease.
  return {edge.x * share.y, Math::Lerp(middle.y, edge.y, share.y * share.y),
          Math::LerpUnclamped(edge.z, middle.z, share.x)};
}

Vector3 MiddleOfYoke(Panel panel, int row) {
  const Vector2 point = (panel == Panel::Front ? kBreastbone : kBackbone)[row];
  return {0, point.y, point.x};
}

/// `degrees` is 0 at the throat and 180 at the nape.
Vector3 Neckline(float degrees) {
  // The switch from front to back at 90 degrees does not show: there rim.x is 0, and the point is
  // kNeckSide whichever middle is taken.
  const Vector3 middle = MiddleOfYoke(degrees < 90 ? Panel::Front : Panel::Back, kYokeRows);
  const Vector2 rim = RoundedOutline(degrees, 2);
  return {kNeckSide.x * rim.y, Math::Lerp(kNeckSide.y, middle.y, std::pow(std::abs(rim.x), 1.5f)),
          Math::Lerp(kNeckSide.z, middle.z, std::abs(rim.x))};
}

Vector3 OnYoke(const Rig& rig, Panel panel, int row, float t) {
  const auto edge = [&](int at) {
    // Row 0 meets the armhole at 180 degrees, on its inner side, row 3 at 90 and row 6 at 0, on
    // top of the shoulder. RoundArm sets its columns 30 or 60 degrees apart to hit the same
    // points; changing one without the other would open the seam.
    return Loft{rig.Arm()}.Point(kArmhole, (panel == Panel::Front ? 180.0f : -180.0f) * (kYokeRows - at) / kYokeRows);
  };
  const auto plain = [&](int at) { return Arc(MiddleOfYoke(panel, at), edge(at), t, Ramp(0, 3, at)); };
  // The top row is half neckline and half shoulder seam; the rows below it ease into that shape.
  const Vector3 top = t <= 0.5f ? Neckline(panel == Panel::Front ? 180 * t : 180 - 180 * t)
                                : Lerp(kNeckSide, edge(kYokeRows), 2 * t - 1);
  // The pull toward the top row is 0 up to row 2, about 0.18 at row 4 and 1 at row 6. On the
  // middle line and at the armhole `top` equals plain(kYokeRows), so those edges stay where the
  // tables put them.
  return plain(row) + (top - plain(kYokeRows)) * std::pow(Math::InverseLerp(2, kYokeRows, row), 2.5f);
}

std::vector<PanelRow> RowsOf(const Rig& rig, Detail detail, JerseyCut cut, Panel panel) {
  std::vector<PanelRow> rows;
  for (const Girth& girth : Joined(cut == JerseyCut::Loose ? kLooseHem : kTuckedHem, kRibs)) {
    if (!IsShown(girth.shown, detail)) continue;
    const Vector3 middle(0, girth.height, panel == Panel::Front ? girth.front : girth.back);
    rows.push_back([=](float t) { return Arc(middle, {girth.halfWidth, girth.height, kSideSeamZ}, t, 0); });
  }
  for (int row = 0; row <= kYokeRows; row += ByDetail(detail, 1, 2)) {
    // The function holds `rig` by reference and must not outlive it. Both step sizes end on row 6,
    // so either level keeps the neckline.
    rows.push_back([=, &rig](float t) { return OnYoke(rig, panel, row, t); });
  }
  return rows;
}

/// Cloth is laid out by its length round the body, so that stripes stay parallel and print is not stretched.
/// Over the shoulders it is seen from the front instead, or the stripes would gather at the neck.
float DistanceAcross(const PanelRow& row, float t) {
  constexpr int kSteps = 12;
  float length = 0;
  for (int i = 0; i < kSteps; ++i) length += FlatDistance(row(t * i / kSteps), row(t * (i + 1) / kSteps));
  return Math::Lerp(length, row(t).x, Ramp(2.85f, 3.02f, row(t).y));
}

MeshData Trunk(const Rig& rig, Detail detail, JerseyCut cut) {
  // Must be even: a column has to fall on t = 0.5, where the neckline turns into the shoulder
  // seam, or that corner is cut off.
  const int half = ByDetail(detail, 6, 4);
  MeshData mesh;
  for (const Panel panel : {Panel::Front, Panel::Back}) {
    const std::vector<PanelRow> rows = RowsOf(rig, detail, cut, panel);
    mesh.AddGrid(2 * half, static_cast<int>(rows.size()) - 1, [&](int column, int row) {
      const float across = static_cast<float>(column - half) / half;
      const Vector2 pixel = KitLayout::OnShirt(panel == Panel::Front ? KitLayout::kFront : KitLayout::kBack,
                                               std::copysign(DistanceAcross(rows[row], std::abs(across)), across),
                                               rows[row](std::abs(across)).y);
      Vertex vertex{rows[row](std::abs(across)), UvArea().At(pixel.x / KitLayout::kSize, pixel.y / KitLayout::kSize)};
      vertex.skinning = rig.OnTrunk(vertex.position);
      // The rig knows the right half only, so weights are taken before x is flipped. The front
      // flips its positive columns and the back its negative ones, so the panels run in opposite
      // directions and both can face outward.
      if ((across > 0) == (panel == Panel::Front)) {
        vertex.position.x = -vertex.position.x;
        vertex.skinning = rig.Mirrored(vertex.skinning);
      }
      return vertex;
    });
  }
  return mesh;
}

MeshData RoundArm(const Rig& rig, Detail detail, const std::vector<Section>& sections, const KitLayout::Patch& patch) {
  // As many sides as the armhole has.
  const int sides = ByDetail(detail, 2 * kYokeRows, kYokeRows);
  return Loft{rig.Arm(), sections, UvArea::OfKit(patch)}.Build(
      detail, sides, [&](Vertex& vertex, float) { vertex.skinning = rig.OnArm(vertex.position); });
}

MeshData PlainSleeves(const Rig& rig, Detail detail, SleeveCut cut) {
  // The shoulder sections are left out of the plumping, as the armhole ring has to keep its size
  // to fit the trunk.
  return rig.Pair(cut == SleeveCut::Short
                      ? RoundArm(rig, detail, Joined(kShoulder, kShortSleeve), KitLayout::kShortSleeve)
                      : RoundArm(rig, detail, Joined(kShoulder, Plumped(kLongSleeve, detail)), KitLayout::kLongSleeve));
}

/// A collar's cross-section from its outer edge inward, as (outward, upward) from the neckline.
std::vector<Vector2> CollarProfile(CollarCut cut, float degrees) {
  // The shirt falls away steeply from the throat and the nape, and gently along the shoulders.
  const Vector2 downShirt = Lerp(Vector2(0.68f, -0.68f), Vector2(0.95f, -0.26f), RoundedOutline(degrees, 2).y);
  const Vector2 proud = Vector2(-downShirt.y, downShirt.x) * 0.012f;
  if (cut == CollarCut::Polo) {
    // At the throat `open` is 0, which draws the outer points back to the neckline and leaves the
    // collar parted; `tip` lengthens it around 26 degrees into a point.
    const float open = Ramp(0, 22, degrees), tip = 0.045f * Bump(degrees, 26, 22);
    return {downShirt * (0.05f + tip) * open,
            downShirt * (0.052f + tip) * open + proud * 1.4f,
            Vector2(0.008f, 0.052f * Ramp(-12, 60, degrees)),
            {-0.03f, 0.01f}};
  }
  // For a Vee the band is 0.034 + 0.085 = 0.119 wide at the throat, 0.0765 at 25 degrees and plain
  // from 50 on.
  const float width = 0.034f + (cut == CollarCut::Vee ? 0.085f * Math::InverseLerp(50, 0, degrees) : 0);
  return {
      downShirt * (width + 0.004f) - proud * 0.3f, downShirt * width + proud, Vector2(-0.004f, 0.018f), {-0.03f, 0}};
}

}  // namespace

MeshData Jersey(const Rig& rig, Detail detail, JerseyCut cut) {
  MeshData mesh = Trunk(rig, detail, cut);
  // The short cut serves for either sleeve, as both begin with the same shoulder sections. Sleeves
  // can likewise use the loose trunk, since the jersey cuts differ only at the hem.
  SmoothAgainst(mesh, PlainSleeves(rig, detail, SleeveCut::Short));
  return mesh;
}

MeshData Sleeves(const Rig& rig, Detail detail, SleeveCut cut, bool armband) {
  MeshData mesh = PlainSleeves(rig, detail, cut);
  SmoothAgainst(mesh, Trunk(rig, detail, JerseyCut::Loose));
  // Added after the smoothing, which so leaves it alone, and mirrored because it goes on the left
  // arm only.
  if (armband) mesh.Append(rig.Mirrored(RoundArm(rig, detail, kArmband, KitLayout::kArmband)));
  return mesh;
}

MeshData Collar(const Rig& rig, Detail detail, CollarCut cut) {
  const int half = ByDetail(detail, 8, 4);
  const std::vector<int> rows = ByDetail<std::vector<int>>(detail, {0, 1, 2, 3}, {1, 2, 3});
  MeshData right;
  right.AddGrid(half, static_cast<int>(rows.size()) - 1, [&](int column, int row) {
    const float degrees = 180.0f * (half - column) / half;
    // The coarse neck is less round, and needs more room.
    const Vector2 offset = CollarProfile(cut, degrees)[rows[row]] +
                           ByDetail(detail, Vector2(), Vector2(0.01f, row == 0 ? -0.012f : 0.006f));
    Vertex vertex{Neckline(degrees) + (DirectionFromYaw(degrees) * offset.x).WithY(offset.y)};
    // Uses the profile's row number, not the grid's, so that a row keeps its place on the patch
    // when the low level leaves out row 0.
    vertex.uv = UvArea::OfKit(KitLayout::kCollar).At(degrees / 180, 1 - rows[row] / 3.0f);
    vertex.skinning = rig.OnTrunk(vertex.position);
    return vertex;
  });
  return rig.Pair(right);
}

}  // namespace Bake
