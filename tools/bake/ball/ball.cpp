/*
 * Bakes one sphere model for the ball, and a texture and an icon for each design in the JSON list.
 * Both pictures take their colours from BallColor, which depends only on the look and a direction
 * from the ball's centre. The texture gets its directions from DirectionAt, which also places the
 * model's vertices, so pattern and mesh agree. The icon computes its own directions from a disc
 * seen from the front.
 */
#include "bake/common/gltf_writer.h"
#include "bake/common/image.h"
#include "bake/common/shading.h"

namespace Bake {
namespace {

constexpr float kRadius = 0.25f;
constexpr int kColumns = 24;
constexpr int kRows = 14;
constexpr int kTextureWidth = 512;
constexpr int kIconSize = 320;
/// Of the soft edge between two colours, in radians.
constexpr float kEdge = 0.009f;

enum class Panels { Classic, Blades, Lattice, Rings };

struct BallLook {
  // `base` covers the whole ball; `first` and `second` are printed over it in an order that
  // depends on the panels.
  Panels panels;
  Color base, first, second;
};

/// The middles of the twelve pentagons: the corners of an icosahedron.
std::vector<Vector3> PentagonCentres() {
  constexpr float kGolden = 1.618034f;
  std::vector<Vector3> centres;
  // Two signs for each of the two coordinates and three cyclic orders give 2 * 2 * 3 = 12 corners.
  for (const float a : {-1.0f, 1.0f}) {
    for (const float b : {-kGolden, kGolden}) {
      for (const Vector3 corner : {Vector3(0, a, b), Vector3(a, b, 0), Vector3(b, 0, a)})
        centres.push_back(corner.Normalized());
    }
  }
  return centres;
}

/// Where a point lies in the pattern, which repeats round each pentagon.
struct Place {
  /// From the nearest pentagon's middle: the angle, and the bearing in -1..1 between two of its corners.
  float distance, bearing;
  /// How far outside that pentagon, and how far from the nearest seam.
  float outside, seam;
};

Place PlaceOf(Vector3 direction) {
  // A pentagon's corners lie a third of the way to its neighbours.
  constexpr float kCornerReach = 0.3655f, kSideReach = 0.2957f, kSector = 36;
  static const std::vector<Vector3> kCentres = PentagonCentres();
  // The opposite direction has the lowest possible dot product, so real centres soon replace both.
  // A better centre enters as `next` and is swapped up if it also beats `nearest`, which leaves
  // the two closest in order.
  Vector3 nearest = -direction, next = -direction;
  for (const Vector3 centre : kCentres) {
    if (Dot(centre, direction) > Dot(next, direction)) next = centre;
    if (Dot(next, direction) > Dot(nearest, direction)) std::swap(nearest, next);
  }
  const float distance = Angle(nearest, direction) * Math::kDegToRad;
  const float bearing = SignedAngle(ProjectOnPlane(next, nearest), ProjectOnPlane(direction, nearest), nearest);
  // On the plane touching the ball at the pentagon's middle, tan(distance) is the distance from
  // that middle and the sides are straight. Bearing 0 points at a corner and 36 degrees at the
  // middle of a side, so the cosine measures towards that side. At a corner this gives 0.3655 *
  // cos(36) - 0.2957 = 0.
  const float outside = std::tan(distance) * std::cos((kSector - std::abs(bearing)) * Math::kDegToRad) - kSideReach;
  // The seam between two hexagons starts at a corner and runs on towards the next pentagon. Short
  // of the corner there is no such seam, and 1 is large enough for the pentagon's side to win the
  // minimum.
  const float spoke =
      std::tan(distance) > kCornerReach ? std::abs(std::sin(distance) * std::sin(bearing * Math::kDegToRad)) : 1;
  return {distance, bearing / kSector, outside, std::min(std::abs(outside), spoke)};
}

Color BallColor(const BallLook& look, Vector3 direction) {
  const Place at = PlaceOf(direction);
  Color color = look.base;
  // Negative `outside` means within the shape, and the ink fades in between kEdge and -kEdge.
  // Later prints cover earlier ones, so their order matters.
  const auto print = [&](Color ink, float outside) { color = Lerp(color, ink, Ramp(kEdge, -kEdge, outside)); };

  switch (look.panels) {
    case Panels::Classic: print(look.first, at.outside); break;
    case Panels::Lattice:
      print(look.second, at.outside + 0.12f);
      print(look.first, at.seam - 0.045f);
      break;
    case Panels::Rings:
      // The second colour spans distances 0.31 to 0.41 and the first 0.16 to 0.32. Where they
      // overlap the first wins, being printed last.
      print(look.second, std::abs(at.distance - 0.36f) - 0.05f);
      print(look.first, std::abs(at.distance - 0.24f) - 0.08f);
      break;
    case Panels::Blades: {
      // A wave between 0 and 1 with period 2, just the width of a sector, so it joins up from one
      // sector to the next. The distance shifts it, which bends the blades.
      const float sweep = std::abs(Math::Repeat(at.bearing + 4.5f * at.distance, 2) - 1);
      // Up to distance 0.15, ink covers sweeps below about 0.73. From 0.56 on the ramp is 0, and
      // the added 0.01 exceeds kEdge, so no ink is left there.
      const float blade = (sweep - 0.8f * Ramp(0.56f, 0.15f, at.distance)) * 0.15f + 0.01f;
      print(Lerp(look.first, look.second, Ramp(0.2f, 0.45f, at.distance)), blade);
    }
  }
  return color.Shaded(1 - 0.3f * Bump(at.seam, 0, 0.012f) - 0.06f * Bump(at.seam, 0, 0.05f));
}

// v runs from pole to pole and u once round, so u = 0 and u = 1 give the same direction and the
// texture closes.
Vector3 DirectionAt(Vector2 uv) { return Quaternion::Euler(90 - 180 * uv.y, -360 * uv.x, 0) * Vector3::kForward; }

Image PaintTexture(const BallLook& look) {
  return Image::Generate(kTextureWidth, kTextureWidth / 2,
                         [&](Vector2 uv) { return BallColor(look, DirectionAt(uv)); });
}

Image PaintIcon(const BallLook& look) {
  const Vector3 toLight = Vector3(-0.45f, 0.6f, 0.66f).Normalized();
  const Quaternion turn = Quaternion::Euler(18, 24, 10);
  return Image::Generate(kIconSize, kIconSize, [&](Vector2 uv) {
    const Vector2 at = (uv - Vector2(0.5f, 0.5f)) / 0.47f;
    // Leaves before the square root below, which would get a negative number outside the disc.
    if (at.Length() >= 1) return Color::kClear;
    const Vector3 normal(at, std::sqrt(1 - at.LengthSquared()));
    // Only the pattern is turned. The light uses the unturned normal, so `turn` can change without
    // moving the highlight.
    const Color lit = BallColor(look, turn * normal).Shaded(0.45f + 0.6f * Ramp(-0.4f, 1, Dot(normal, toLight)));
    return Lerp(lit, Color::kWhite, 0.3f * Ramp(0.88f, 1, Dot(normal, toLight)))
        .WithAlpha(Ramp(1, 0.988f, at.Length()));
  });
}

std::string EncodeModel() {
  MeshData sphere;
  sphere.AddGrid(kColumns, kRows, [](int column, int row) {
    const Vector2 uv = Vector2(column, row) / Vector2(kColumns, kRows);
    return Vertex{.position = DirectionAt(uv) * kRadius, .uv = uv, .normal = DirectionAt(uv)};
  });
  GltfWriter gltf;
  const Json extras = {{"shader", "character"}, {"properties", {{"_Gloss", 0.2}}}};
  // The model names the first design's texture, which BakeBall numbers 1.
  const int material = gltf.AddMaterial({.name = "ball", .texture = "../ball/ball_1.png", .extras = extras});
  gltf.AddNode({.name = "ball", .mesh = gltf.AddMesh("ball", {{sphere, material}})});
  return gltf.Encode();
}

BallLook ReadLook(const Json& ball) {
  return {Named<Panels>({{"classic", Panels::Classic},
                         {"blades", Panels::Blades},
                         {"lattice", Panels::Lattice},
                         {"rings", Panels::Rings}},
                        ball.at("panels")),
          Hex(ball.at("base")), Hex(ball.at("first")), Hex(ball.at("second"))};
}

}  // namespace

/// The ball's model, and a texture and an icon for each design.
void BakeBall(Context& context) {
  context.Write("models/ball.glb", EncodeModel());
  const Json designs = context.ReadJson("ball/_balls.json");
  int number = 0;
  for (const Json& ball : designs.at("balls")) {
    // The number is raised before the look is read, so the error text and both file names count
    // from 1. It follows the list's order: a design inserted in the middle renumbers those after
    // it.
    const BallLook look =
        Within(fmt::format("assets/ball/_balls.json: ball {}", ++number), [&] { return ReadLook(ball); });
    context.Make(fmt::format("ball/ball_{}.png", number), ball.dump(), [=] { return PaintTexture(look).EncodePng(); });
    context.Make(fmt::format("ball/icon_{}.png", number), ball.dump(), [=] { return PaintIcon(look).EncodePng(); });
  }
}

}  // namespace Bake
