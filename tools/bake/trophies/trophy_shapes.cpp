/*
 * Builds trophy meshes from JSON lists of simple shapes. BuildShapes walks a list, has BuildShape
 * make each mesh, then places it and repeats it around the vertical axis. BuildShape picks a
 * builder by the key it finds, or calls BuildShapes again for a named part, so parts can nest but
 * must not contain themselves. Vases and wires first pass their points through Smoothed, while
 * steps keep theirs sharp.
 */
#include "bake/trophies/trophy_shapes.h"

#include "bake/common/image.h"

namespace Bake {
namespace {

constexpr int kRoundSides = 40;
constexpr int kWireSides = 8;
constexpr int kStepsPerSpan = 5;
constexpr int kStarPoints = 5;
constexpr float kStarWaist = 0.44f;
constexpr float kStarThickness = 0.26f;
constexpr int kSphereColumns = 28;
constexpr int kPentagonSides = 5;
/// How far the corner of a ball's patch lies towards the next patch.
constexpr float kPatchReach = 0.34f;
// Lifts the patches 2 percent off the ball, as they would otherwise be lost in the sphere beneath.
constexpr float kPatchRelief = 1.02f;
constexpr float kPatchShade = 0.3f;

Vector3 ReadVector(const Json& json) { return {json.at(0), json.at(1), json.size() > 2 ? json[2].get<float>() : 0}; }

std::vector<Vector3> ReadPoints(const Json& json) {
  std::vector<Vector3> points;
  for (const Json& point : json) points.push_back(ReadVector(point));
  return points;
}

/// A Catmull-Rom curve through the points.
std::vector<Vector3> Smoothed(const std::vector<Vector3>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Repeats the end points beyond both ends, so the curve starts exactly at the first point and
  // ends at the last.
  const auto at = [&](int index) { return points[Math::Clamp(index, 0, last)]; };
  std::vector<Vector3> curve;
  // The last step is included: three points make steps 0 to 10, so 11 curve points. An empty list
  // gives an empty curve.
  for (int step = 0; step <= last * kStepsPerSpan; ++step) {
    const int span = step / kStepsPerSpan;
    const float t = static_cast<float>(step % kStepsPerSpan) / kStepsPerSpan;
    const Vector3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    // At t = 0 this is exactly b, so the curve passes through the given points.
    curve.push_back(b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + (b * 3 - a - c * 3 + d) * t) * t) * (t / 2));
  }
  return curve;
}

/// A smooth body of revolution, which may be fluted.
MeshData Vase(const Json& shape, Color color) {
  const std::vector<Vector3> outline = Smoothed(ReadPoints(shape.at("vase")));
  const int flutes = shape.value("flutes", 0);
  // At least six sides to a flute, or the ripple would be sampled too coarsely: 8 flutes need 48
  // sides, while 5 stay at 40.
  const int sides = std::max(kRoundSides, 6 * flutes);
  MeshData mesh;
  mesh.AddGrid(sides, static_cast<int>(outline.size()) - 1, [&](int column, int row) {
    // The last column wraps to the angle of the first, so the seam closes without a rounding gap.
    const float yaw = -360.0f * (column % sides) / sides;
    const float turned = yaw + shape.value("twist", 0.0f) * outline[row].y;
    // Flutes swell and narrow the radius by 5 percent; with none the sine is 0 and the body stays
    // round. The twist shifts the ripple with height, in degrees per unit, but not the vertices.
    const float radius = outline[row].x * (1 + 0.05f * std::sin(flutes * turned * Math::kDegToRad));
    return Vertex{.position = (DirectionFromYaw(yaw) * radius).WithY(outline[row].y), .color = color};
  });
  return mesh;
}

/// A body of revolution with sharp rings; with `facets`, with flat sides too.
MeshData Steps(const Json& shape, Color color) {
  const std::vector<Vector3> outline = ReadPoints(shape.at("steps"));
  const int facets = shape.value("facets", 0);
  MeshData mesh;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    // Every pair of points gets a mesh of its own with its own normals, so shading does not blend
    // across the ring edges.
    MeshData ring;
    const Vector3 low = outline[i], high = outline[i + 1];
    if (facets == 0) ring.AddLathe({{low.x, low.y}, {high.x, high.y}}, kRoundSides, color);
    for (int side = 0; side < facets; ++side) {
      const auto corner = [&](Vector3 point, float turn) {
        return Vertex{.position = (DirectionFromYaw(-360 * turn / facets) * point.x).WithY(point.y), .color = color};
      };
      // Half a turn step to either side centres a flat on its yaw; with 4 facets, side 0 spans -45
      // to 45 degrees.
      std::vector face{corner(low, side - 0.5f), corner(high, side - 0.5f)};
      // At radius 0 both corners of an edge coincide, so one is left out and the face becomes a
      // triangle.
      if (high.x > 0) face.push_back(corner(high, side + 0.5f));
      if (low.x > 0) face.push_back(corner(low, side + 0.5f));
      ring.AddFace(face);
    }
    ring.FillInNormals();
    mesh.Append(ring);
  }
  return mesh;
}

/// A round bar along a curve, whose thickness runs through the values of "radius".
MeshData Wire(const Json& shape, Color color) {
  const std::vector<Vector3> path = Smoothed(ReadPoints(shape.at("wire")));
  const std::vector<float> radii = shape.at("radius");
  const int rows = static_cast<int>(path.size()) - 1;
  MeshData mesh;
  mesh.AddGrid(kWireSides, rows, [&](int column, int row) {
    // Direction from the previous point to the next, using the point itself at the ends. The path
    // needs at least two points.
    const Vector3 along = (path[std::min(row + 1, rows)] - path[std::max(row - 1, 0)]).Normalized();
    // Measuring against the fixed z axis gives neighbouring rings a common reference. The curve
    // must not run straight along z, where the cross product vanishes.
    const Vector3 side = Cross(along, Vector3::kForward).Normalized();
    const float angle = 2 * Math::kPi * (column % kWireSides) / kWireSides;
    // Spreads the radii evenly over the rows: with 3 radii and 10 rows, row 7 lands at 1.4, which
    // is 0.4 of the way from the second to the third.
    const float place = static_cast<float>((radii.size() - 1) * row) / rows;
    const float radius =
        Math::Lerp(radii[Math::FloorToInt(place)], radii[Math::CeilToInt(place)], Math::Repeat(place, 1));
    return Vertex{.position = path[row] + (side * std::cos(angle) + Cross(side, along) * std::sin(angle)) * radius,
                  .color = color};
  });
  return mesh;
}

/// Upright, with a ridge to every point on both faces.
MeshData Star(const Json& shape, Color color) {
  const float size = shape.at("star");
  // Even corners are the tips and odd ones the waist between them. Corner 10 comes back round to
  // corner 0 at the top.
  const auto corner = [&](int index) {
    const float angle = Math::kPi * index / kStarPoints;
    return Vertex{.position = Vector3(std::sin(angle), std::cos(angle), 0) * (size * (index % 2 ? kStarWaist : 1)),
                  .color = color};
  };
  const auto peak = [&](float side) {
    return Vertex{.position = {0, 0, side * size * kStarThickness}, .color = color};
  };
  MeshData mesh;
  for (int index = 0; index < 2 * kStarPoints; ++index) {
    mesh.AddFace({peak(-1), corner(index), corner(index + 1)});
    // The corners run the other way round than on the front, so that this face points backwards.
    mesh.AddFace({peak(1), corner(index + 1), corner(index)});
  }
  return mesh;
}

MeshData Sphere(float radius, Color color) {
  MeshData mesh;
  mesh.AddGrid(kSphereColumns, kSphereColumns / 2, [&](int column, int row) {
    // With half as many rows as columns, the angle runs from 0 at the bottom to pi at the top in
    // steps equal to those around.
    const float polar = 2 * Math::kPi * row / kSphereColumns;
    const Vector3 out = (DirectionFromYaw(-360.0f * column / kSphereColumns) * std::sin(polar)).WithY(-std::cos(polar));
    return Vertex{.position = out * radius, .color = color, .normal = out};
  });
  return mesh;
}

/// The twelve pentagons of a football lie at the corners of an icosahedron, and point at their five neighbours.
MeshData Ball(float radius, Color color) {
  constexpr float kShort = 0.52573f, kLong = 0.85065f;
  std::vector<Vector3> centres;
  for (const float a : {-kShort, kShort}) {
    // Two signs of a, two of b and three axis orders make the twelve corners. They have unit
    // length, as the squares of kShort and kLong add up to 1.
    for (const float b : {-kLong, kLong}) centres.insert(centres.end(), {{a, b, 0}, {0, a, b}, {b, 0, a}});
  }
  MeshData mesh = Sphere(radius, color);
  for (const Vector3 centre : centres) {
    // For a corner of an icosahedron, the dot product is positive only with itself and its five
    // neighbours, so the first match will do.
    const Vector3 neighbour =
        *std::ranges::find_if(centres, [&](Vector3 other) { return other != centre && Dot(other, centre) > 0; });
    mesh.AddGrid(kPentagonSides, 2, [&](int column, int row) {
      // Turning one neighbour about the centre in steps of 72 degrees reaches all five, and the
      // sixth column closes the ring.
      const Vector3 corner = Quaternion::AngleAxis(-360.0f * column / kPentagonSides, centre) * neighbour;
      // Row 0 lies 0.34 of the way to the neighbour, row 1 0.17 and row 2 at the centre.
      // Normalizing bends the patch to follow the ball.
      const Vector3 out = Lerp(corner, centre, 1 - kPatchReach * (2 - row) / 2).Normalized();
      return Vertex{.position = out * (radius * kPatchRelief), .color = color.Shaded(kPatchShade), .normal = out};
    });
  }
  return mesh;
}

MeshData BuildShape(const Json& shape, const Json& library, const Json& palette) {
  if (shape.contains("part"))
    return BuildShapes(library.at("parts").at(shape["part"].get<std::string>()), library, palette);
  // The palette may rename a colour for one trophy; a name it lacks is used as it stands. A shape
  // without a colour asks for "metal".
  const std::string colorName = palette.value(shape.value("color", "metal"), shape.value("color", "metal"));
  const Color color = Hex(library.at("colors").at(colorName));
  if (shape.contains("vase")) return Vase(shape, color);
  if (shape.contains("steps")) return Steps(shape, color);
  if (shape.contains("wire")) return Wire(shape, color);
  if (shape.contains("star")) return Star(shape, color);
  if (shape.contains("ball")) return Ball(shape["ball"], color);
  // The last kind is read with at, so a shape with none of the known keys throws.
  return Sphere(shape.at("sphere"), color);
}

}  // namespace

MeshData BuildShapes(const Json& shapes, const Json& library, const Json& palette) {
  MeshData whole;
  for (const Json& shape : shapes) {
    MeshData mesh = BuildShape(shape, library, palette);
    mesh.FillInNormals();
    const auto vector = [&](const char* key, Vector3 usual) {
      return shape.contains(key) ? ReadVector(shape[key]) : usual;
    };
    const Vector3 turn = vector("turn", {});
    // Scales first, then turns, then moves, so "at" is not affected by the shape's own turn or
    // scale.
    const Matrix4 place =
        Matrix4::Compose(vector("at", {}), Quaternion::Euler(turn.x, turn.y, turn.z), vector("scale", Vector3::kOne));
    const int copies = shape.value("around", 1);
    for (int copy = 0; copy < copies; ++copy) {
      // The yaw is applied after the placing, so copies circle the axis of the whole list at the
      // distance set by "at". Four copies stand at 0, 90, 180 and 270 degrees.
      whole.Append(mesh, Matrix4::Compose({}, Quaternion::Euler(0, 360.0f * copy / copies, 0)) * place);
    }
  }
  return whole;
}

}  // namespace Bake
