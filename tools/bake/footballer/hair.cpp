#include "bake/footballer/head.h"

namespace Bake {
namespace {

// The cranium as a rounded box, which hair is laid over. Directions are taken from its centre.
constexpr Vector3 kCentre = {0, 3.49f, 0};
constexpr Vector3 kUpperRadii = {0.168f, 0.188f, 0.206f};
constexpr float kLowerRadius = 0.23f;
constexpr float kSquareness = 2.35f;

/// Pointed strands that lie on top of the mass of hair and break its outline.
struct Locks {
  int rows = 0, perRow = 0;
  /// The part of the top that they cover, as x and z of a direction.
  float halfWidth = 0, front = 0, back = 0;
  /// Where they point, and how far round the head they reach.
  Vector3 sweep;
  /// How far their tips rise, in metres.
  float lift = 0;
};

struct Haircut {
  /// The heights of the mass's edge at the forehead, over the ear and at the nape. Below it hair is only painted.
  float front, side, back;
  /// How far the hair stands from the scalp in a direction.
  std::function<float(Vector3)> thickness;
  Locks locks = {};
  /// Falls straight from the widest part of the head.
  bool hangs = false;
};

Haircut HaircutOf(HairStyle style) {
  switch (style) {
    case HairStyle::Parting:
      return {3.57f,
              3.485f,
              3.39f,
              [](Vector3 d) {
                return (0.014f + 0.028f * Ramp(0.1f, 0.8f, d.y) + 0.014f * Ramp(0.2f, 0.8f, d.z)) *
                       (1 - 0.6f * Bump(d.x, -0.5f, 0.13f));
              },
              {4, 3, 0.36f, 0.74f, -0.4f, {0.72f, 0, 0.02f}, 0.008f}};
    case HairStyle::Quiff:
      return {3.58f,
              3.54f,
              3.47f,
              [](Vector3 d) {
                return 0.01f + 0.022f * Ramp(0.3f, 0.9f, d.y) + 0.04f * Ramp(0.1f, 0.7f, d.z) * Bump(d.x, 0, 0.55f);
              },
              {3, 4, 0.42f, 0.84f, 0, {0.16f, 0.3f, -0.62f}, 0.022f}};
    case HairStyle::Curls:
      return {3.565f, 3.49f, 3.39f,
              [](Vector3 d) { return 0.03f + 0.036f * Ramp(-0.2f, 0.7f, d.y) + 0.014f * SmoothNoise(d * 6.5f); }};
    case HairStyle::Long:
      return {3.56f, 3.33f,
              3.21f, [](Vector3 d) { return 0.03f * (1 - 0.6f * Bump(d.x, 0, 0.12f) * Ramp(-0.3f, 0.2f, d.z)); },
              {},    true};
    case HairStyle::Knot:
      return {3.578f, 3.49f, 3.39f, [](Vector3 d) { return 0.012f + 0.008f * Ramp(0.2f, 0.9f, d.y); }};
    case HairStyle::Crest:
      return {3.575f,
              3.635f,
              3.47f,
              [](Vector3 d) { return 0.004f + 0.04f * Bump(d.x, 0, 0.33f); },
              {6, 2, 0.13f, 0.62f, -0.9f, {0, 0.12f, 0.3f}, 0.05f}};
    default:
      return {3.565f,
              3.52f,
              3.44f,
              [](Vector3 d) { return 0.01f + 0.022f * Ramp(0.2f, 0.8f, d.y); },
              {3, 4, 0.46f, 0.58f, -0.3f, {0.12f, -0.3f, 0.55f}, 0.003f}};
  }
}

Vector3 OverScalp(Vector3 direction, float height) {
  const auto power = [](float value) { return std::pow(std::abs(value), kSquareness); };
  const Vector3 radii = direction.y < 0 ? kUpperRadii.WithY(kLowerRadius) : kUpperRadii;
  return kCentre +
         radii * direction / std::pow(power(direction.x) + power(direction.y) + power(direction.z), 1 / kSquareness) +
         direction * height;
}

/// The angle above the level at which the mass begins.
float EdgeElevation(const Haircut& cut, float degrees) {
  const float height = cut.hangs
                           ? Interpolate({{0, cut.front + 0.025f},
                                          {15, cut.front},
                                          {30, cut.front - 0.03f},
                                          {52, 3.47f},
                                          {75, cut.side + 0.03f},
                                          {90, cut.side},
                                          {180, cut.back}},
                                         degrees)
                           : Interpolate({{0, cut.front},
                                          {36, std::max(cut.front + 0.008f, cut.side)},
                                          {66, cut.side + 0.01f},
                                          {100, cut.side},
                                          {140, Math::Lerp(cut.side, cut.back, cut.side > cut.front ? 0.15f : 0.8f)},
                                          {180, cut.back}},
                                         degrees);
  const float rise = height - kCentre.y;
  return std::asin(Math::Clamp(0.95f * rise / (rise < 0 ? kLowerRadius + 0.03f : kUpperRadii.y), -1.0f, 1.0f)) *
         Math::kRadToDeg;
}

MeshData Mass(const Haircut& cut, Detail detail) {
  const int columns = ByDetail(detail, 24, 8);
  // Shares of the way from the edge to the crown. The first row tucks under, into the scalp.
  const auto rows =
      ByDetail<std::vector<float>>(detail, {0, 0.035f, 0.17f, 0.34f, 0.52f, 0.68f, 0.84f, 1}, {0, 0.1f, 0.4f, 0.7f, 1});
  MeshData mesh;
  mesh.AddGrid(columns, static_cast<int>(rows.size()) - 1, [&](int column, int row) {
    const float degrees = 180 - 360.0f * (column % columns) / columns;
    const float elevation = Math::Lerp(EdgeElevation(cut, std::abs(degrees)), 90, rows[row]);
    const auto direction = [&](float up) { return Quaternion::Euler(-up, degrees, 0) * Vector3::kForward; };
    const float clump = row + 1 < std::ssize(rows) && column % 2 == 1 ? 0.86f : 1;
    const float height = row == 0 ? -0.012f
                                  : cut.thickness(direction(elevation)) * clump * (row == 1 ? 0.75f : 1) +
                                        ByDetail(detail, 0.0f, 0.008f);
    Vector3 point = OverScalp(direction(elevation), height);
    if (cut.hangs && elevation < 0) {
      const float narrowing =
          row == 0 ? 0.66f : 1 - 0.2f * Math::Square(elevation / 90) + 0.05f * Ramp(-65, -85, elevation);
      point = (OverScalp(direction(0), height) * narrowing).WithY(kCentre.y + elevation / 235 * (1.3f - 0.3f * clump));
    }
    return Vertex{point, kHairArea.At(1.0f * column / columns, 1 - rows[row])};
  });
  return mesh;
}

/// A ridge of triangular section that swells out of the mass and ends in a point.
MeshData Lock(const Haircut& cut, Vector3 root, Vector3 sweep, float strand) {
  constexpr float kWidths[] = {0.034f, 0.046f, 0.034f, 0};
  constexpr float kRidges[] = {-0.004f, 0.014f, 0.014f, 0};
  const auto spine = [&](float t) {
    const Vector3 direction = (root + sweep * t).Normalized();
    return OverScalp(direction, cut.thickness(direction) - 0.004f + (0.006f + cut.locks.lift) * t * t);
  };
  // `offset` is across the lock and up from it, in its own width and ridge.
  const auto corner = [&](int row, Vector2 offset) {
    const float t = row / 3.0f;
    const Vector3 heading = (spine(t + 0.05f) - spine(t)).Normalized();
    const Vector3 right = Cross(spine(t) - kCentre, heading).Normalized();
    const Vector3 point =
        spine(t) + right * (kWidths[row] * offset.x) + Cross(heading, right) * (kRidges[row] * offset.y);
    return Vertex{point, kHairArea.At(strand + 0.025f * (1 + offset.x), 0.45f + 0.3f * std::abs(offset.x))};
  };
  MeshData top, underside;
  top.AddGrid(2, 3, [&](int column, int row) { return corner(row, Vector2(column - 1, column == 1)); });
  underside.AddGrid(1, 3, [&](int column, int row) { return corner(row, Vector2(1 - 2 * column, 0)); });
  // Set apart, or the two would share normals and the edges would catch the rim light.
  top.Append(underside, Matrix4::Compose(root * -0.001f));
  return top;
}

void AddLocks(MeshData& mesh, const Haircut& cut) {
  const Locks& locks = cut.locks;
  RandomGenerator random(locks.rows * locks.perRow);
  for (int row = 0; row < locks.rows; ++row) {
    for (int i = 0; i < locks.perRow; ++i) {
      Vector2 place(Math::Lerp(-locks.halfWidth, locks.halfWidth, i / (locks.perRow - 1.0f)),
                    Math::Lerp(locks.front, locks.back, row / (locks.rows - 1.0f)));
      place = ClampLength(place + random.InsideUnitCircle() * 0.05f, 0.88f);
      const Vector3 root(place.x, std::sqrt(1 - place.LengthSquared()), place.y);
      const Vector3 sweep = locks.sweep + random.InsideUnitSphere() * 0.08f;
      mesh.Append(Lock(cut, root, ProjectOnPlane(sweep, root).Normalized() * sweep.Length(), random.Range(0.0f, 0.9f)));
    }
  }
}

void AddKnot(MeshData& mesh, Detail detail) {
  MeshData knot;
  knot.AddLathe({{0.036f, 0}, {0.03f, 0.03f}, {0.058f, 0.055f}, {0.06f, 0.09f}, {0.036f, 0.118f}, {0, 0.125f}},
                ByDetail(detail, 8, 4));
  for (Vertex& vertex : knot.vertices) vertex.uv = kHairArea.At(vertex.uv.x, 1 - vertex.uv.y);
  const Vector3 direction = Vector3(0, 0.74f, -0.67f).Normalized();
  mesh.Append(knot, Matrix4::Compose(OverScalp(direction, 0), Quaternion::FromTo(Vector3::kUp, direction)));
}

}  // namespace

float Hairline(float degrees) {
  return Interpolate({{0, 3.575f},
                      {30, 3.583f},
                      {40, 3.578f},
                      {48, 3.52f},
                      {62, 3.485f},
                      {70, 3.4f},
                      {82, 3.395f},
                      {88, 3.455f},
                      {104, 3.45f},
                      {122, 3.345f},
                      {150, 3.3f},
                      {180, 3.29f}},
                     degrees);
}

MeshData Hair(Detail detail, HairStyle style) {
  if (style == HairStyle::Buzz) return {};
  const Haircut cut = HaircutOf(style);
  MeshData mesh = Mass(cut, detail);
  if (detail == Detail::High) AddLocks(mesh, cut);
  if (style == HairStyle::Knot) AddKnot(mesh, detail);
  return mesh;
}

}  // namespace Bake
