/*
 * Builds the neck and head as a grid of points, stacked contours by columns around them, then adds
 * ears and hair and ties the whole to the rig. GridPoint turns a column and a row into a place in
 * space, and Skull picks which of them a detail level uses. HeadPointAt goes the other way for
 * texture work: it looks up the fine grid to tell which point of the head a place in the texture
 * lands on.
 */
#include "bake/footballer/head.h"

#include "bake/footballer/parts.h"

namespace Bake {
namespace {

// The same exponent shapes the cranium in hair.cpp. Change both together, or hair and scalp will
// no longer follow each other.
constexpr float kSquareness = 2.35f;

/// A cut through neck or head. The lower ones slope down to the front, as the jaw does.
struct Contour {
  Shown shown;
  // Front and back are z, measured from the axis of the head, so the back ones are negative.
  float frontHeight, backHeight, halfWidth, front, back;
  /// How much narrower it is toward the chin.
  float taper = 0;
  float noseHeight = 0, noseWidth = 0.03f;
};

// From the neck up. The last has no size and so closes the crown. Texture rows go by index and not
// by height: the eyes, row 12 of 18, lie a third of the way down the head's area. An added contour
// therefore moves the features in the texture.
constexpr Contour kContours[] = {{kBoth, 2.980f, 3.050f, 0.132f, 0.105f, -0.155f, 0.2f},
                                 {kFine, 3.075f, 3.135f, 0.113f, 0.086f, -0.139f, 0.2f},
                                 {kBoth, 3.140f, 3.215f, 0.109f, 0.088f, -0.130f, 0.2f},
                                 {kFine, 3.165f, 3.275f, 0.113f, 0.118f, -0.138f, 0.34f},
                                 {kBoth, 3.176f, 3.322f, 0.128f, 0.180f, -0.153f, 0.47f},
                                 {kFine, 3.203f, 3.340f, 0.139f, 0.204f, -0.163f, 0.43f},
                                 {kFine, 3.243f, 3.356f, 0.147f, 0.199f, -0.172f, 0.34f},
                                 {kBoth, kMouthHeight, 3.370f, 0.152f, 0.207f, -0.180f, 0.27f},
                                 {kFine, 3.314f, 3.386f, 0.158f, 0.206f, -0.187f, 0.19f, 0.002f},
                                 {kFine, kNoseBaseHeight, 3.395f, 0.161f, 0.203f, -0.190f, 0.13f, 0.026f, 0.034f},
                                 {kFine, 3.350f, 3.405f, 0.163f, 0.201f, -0.194f, 0.10f, 0.050f, 0.031f},
                                 {kFine, 3.388f, 3.425f, 0.166f, 0.198f, -0.200f, 0.05f, 0.033f, 0.023f},
                                 {kBoth, kEyeHeight, 3.450f, 0.166f, 0.195f, -0.204f, 0.02f, 0.013f, 0.019f},
                                 {kFine, kBrowHeight, 3.475f, 0.167f, 0.206f, -0.206f},
                                 {kBoth, 3.520f, 3.520f, 0.166f, 0.202f, -0.204f},
                                 {kFine, 3.570f, 3.570f, 0.157f, 0.190f, -0.192f},
                                 {kBoth, 3.620f, 3.620f, 0.132f, 0.158f, -0.162f},
                                 {kFine, 3.659f, 3.659f, 0.085f, 0.102f, -0.106f},
                                 {kBoth, 3.677f, 3.677f, 0, 0, 0}};
constexpr int kRows = std::size(kContours) - 1;

/// Degrees from the nose to each column; they crowd together on the face.
constexpr float kColumns[] = {0, 5, 11, 19, 29, 41, 55, 72, 92, 114, 136, 158, 180};
constexpr int kHalfColumns = std::size(kColumns) - 1;

const std::vector<Section> kEar = {{kBoth, -0.012f, 0.034f, 0.020f},
                                   {kBoth, 0.016f, 0.052f, 0.031f, 0.004f, -0.008f, 0.006f},
                                   {kBoth, 0.022f, 0.043f, 0.023f, 0.004f, -0.008f, 0.006f},
                                   {kBoth, 0.008f, 0, 0, -0.004f}};
// One for each section of kEar, in the same order.
constexpr float kEarShades[] = {0.6f, 0.25f, 0.25f, 1};

/// How far the features stand out from the plain shape, at a place on the right of the face.
float Relief(Vector2 at, const Contour& contour) {
  // The terms simply add up, so neighbouring features blend. The nose alone varies by contour, up
  // to 0.05 at height 3.35; the rest depend on the place.
  return contour.noseHeight * Bump(at.x, 0, contour.noseWidth) -
         0.011f * Bump(at, {kEyeOffset - 0.008f, kEyeHeight}, {0.04f, 0.024f}) +
         0.008f * Bump(at, {0.098f, 3.375f}, {0.04f, 0.03f}) - 0.006f * Bump(at, {0.098f, 3.3f}, {0.035f, 0.04f}) +
         0.005f * Bump(at, {0, kMouthHeight}, {0.04f, 0.025f}) + 0.006f * Bump(at, {0.028f, 3.2f}, {0.03f, 0.025f});
}

/// `column` counts from the nose, negative toward his right.
Vector3 GridPoint(int column, int row) {
  const Contour& contour = kContours[row];
  const Vector2 rim = RoundedOutline(kColumns[std::abs(column)], kSquareness);
  // 1 at the nose and 0 at the nape, since rim.x runs from 1 to -1. It slides both height and
  // depth between the contour's ends, which is what tilts the lower cuts.
  const float frontness = (1 + rim.x) / 2;
  Vector3 point(contour.halfWidth * rim.y * (1 - contour.taper * Math::Square(std::max(rim.x, 0.0f))),
                Math::Lerp(contour.backHeight, contour.frontHeight, frontness),
                Math::Lerp(contour.back, contour.front, frontness));
  if (rim.x > 0) point.z += Relief(point.XY(), contour);
  // Relief was worked out on the positive side, so flipping the sign only now gives both halves
  // the same features.
  return point.WithX(column < 0 ? point.x : -point.x);
}

MeshData Skull(Detail detail) {
  std::vector<int> rows;
  for (int row = 0; row <= kRows; ++row) {
    if (IsShown(kContours[row].shown, detail)) rows.push_back(row);
  }
  // These are column indices, a subset of the fine ones. As the texture place also comes from the
  // index, both detail levels fit the same face texture.
  std::vector<int> columns = {-12, -10, -7, -4, 0, 4, 7, 10, 12};
  if (detail == Detail::High) {
    columns.clear();
    for (int column = -kHalfColumns; column <= kHalfColumns; ++column) columns.push_back(column);
  }
  MeshData mesh;
  mesh.AddGrid(static_cast<int>(columns.size()) - 1, static_cast<int>(rows.size()) - 1, [&](int column, int row) {
    // Even steps by index give the face more room: columns -6 to 6 span only 110 degrees of the
    // head but half the width of the texture.
    return Vertex{GridPoint(columns[column], rows[row]),
                  kHeadArea.At(0.5f + 0.5f * columns[column] / kHalfColumns, 1 - 1.0f * rows[row] / kRows)};
  });
  return mesh;
}

MeshData RightEar() {
  constexpr int kSides = 8;
  const Quaternion set = Quaternion::Euler(-12, -20, 0);
  const Limb ear{{0.16f, 3.398f, -0.012f}, set * Vector3::kRight, set * Vector3::kUp, set * Vector3::kForward};
  MeshData mesh = Loft{ear, kEar}.Build(Detail::High, kSides, [](Vertex&, float) {});
  // A ring has kSides + 1 vertices, as its first point is repeated at the seam. Vertex 20 is thus
  // in ring 20 / 9 = 2 and takes the third shade.
  for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv = SkinUv(kEarShades[i / (kSides + 1)]);
  return mesh;
}

}  // namespace

Vector3 HeadPointAt(Vector2 place) {
  static const std::vector<Vertex> kGrid = Skull(Detail::High).vertices;
  constexpr int kStride = 2 * kHalfColumns + 1;
  // Rows count from the neck up, hence the 1 - place.y. The place (0.5, 1/3) gives cell (12, 12):
  // the middle column at the height of the eyes.
  const Vector2 cell(Math::Clamp01(place.x) * (kStride - 1), Math::Clamp01(1 - place.y) * kRows);
  // Capped one short of the end, so that at the far edge the cell's second corner still exists and
  // the fraction becomes 1.
  const int column = std::min(Math::FloorToInt(cell.x), kStride - 2),
            row = std::min(Math::FloorToInt(cell.y), kRows - 1);
  const auto along = [&](int at) {
    return Lerp(kGrid[at * kStride + column].position, kGrid[at * kStride + column + 1].position, cell.x - column);
  };
  return Lerp(along(row), along(row + 1), cell.y - row);
}

MeshData Head(const Rig& rig, Detail detail, HairStyle style) {
  MeshData mesh = Skull(detail);
  // The edge of Long hangs to 3.33 at the side, below the ears at about 3.4, so they are left out.
  if (detail == Detail::High && style != HairStyle::Long) mesh.Append(rig.Pair(RightEar()));
  mesh.Append(Hair(detail, style));
  // Comes after all the appending, because the hair arrives without weights.
  for (Vertex& vertex : mesh.vertices) vertex.skinning = rig.OnHead(vertex.position);
  return mesh;
}

}  // namespace Bake
