/*
 * Builds the footballer's arms, hands and gloves as lofts, surfaces stretched over cross-sections
 * strung along the arm. Arm and hand are separate meshes that share the section at the wrist, and
 * each is smoothed against the other there. Hand serves both bare hands and gloves, which differ
 * in padding, openness and cuff. One side is modelled, and rig.Pair makes the final mesh from it.
 */
#include "bake/footballer/parts.h"

namespace Bake {
namespace {

// Ends the bare arm and begins the palm. Both must use this same section, or a gap would open at
// the wrist.
constexpr Section kWrist = {kBoth, 1.13f, 0.044f, 0.056f};
const std::vector<Section> kBareArm = {{kBoth, 0.36f, 0.105f, 0.113f},       {kFine, 0.45f, 0.104f, 0.117f, 0, 0.004f},
                                       {kBoth, 0.55f, 0.087f, 0.094f},       {kFine, 0.62f, 0.080f, 0.083f, 0, -0.004f},
                                       {kBoth, 0.72f, 0.092f, 0.1f, 0.003f}, {kFine, 0.83f, 0.079f, 0.091f, 0.002f},
                                       {kFine, 1.0f, 0.055f, 0.067f},        kWrist};

const std::vector<Section> kPalm = {kWrist,
                                    {kFine, 1.19f, 0.043f, 0.066f, -0.002f},
                                    {kBoth, 1.26f, 0.042f, 0.088f, -0.004f, 0.004f},
                                    {kFine, 1.345f, 0.031f, 0.090f, -0.004f},
                                    {kFine, 1.37f, 0, 0.07f, -0.012f}};
/// From afar the fingers are one with the palm.
const std::vector<Section> kMitten = {{kBoth, 1.40f, 0.03f, 0.085f, -0.025f}, {kBoth, 1.48f, 0, 0.05f, -0.08f}};
// The first section lies just inside the second and is narrower, so the cuff begins with a lip
// turned inward.
const std::vector<Section> kGloveCuff = {
    {kFine, 1.041f, 0.04f, 0.05f}, {kBoth, 1.04f, 0.058f, 0.068f}, {kFine, 1.125f, 0.056f, 0.066f}};

struct Finger {
  /// Its root and heading, along the arm, toward the back of the hand and toward the thumb.
  Vector3 root, heading;
  float length, radius;
  /// How far its tip bends toward the palm, as a share of its length.
  float curl;
};

// Four fingers, from the thumb's side outward, and then the thumb. FingerLoft knows the thumb by
// its curl, the only one not above 0.2.
constexpr Finger kFingers[] = {{{1.32f, 0, 0.064f}, {1, -0.12f, 0.06f}, 0.175f, 0.0245f, 0.38f},
                               {{1.33f, 0.002f, 0.021f}, {1, -0.16f, 0.01f}, 0.18f, 0.025f, 0.46f},
                               {{1.325f, 0, -0.022f}, {1, -0.2f, -0.03f}, 0.165f, 0.024f, 0.52f},
                               {{1.31f, -0.004f, -0.063f}, {1, -0.22f, -0.08f}, 0.14f, 0.022f, 0.56f},
                               {{1.18f, -0.008f, 0.035f}, {0.8f, -0.32f, 0.56f}, 0.2f, 0.032f, 0.12f}};

/// A glove is a padded hand, held more open.
struct HandShape {
  // Added in full to the palm's sections, and by half to a finger's radius.
  float padding;
  // From 0, the relaxed curl, to 1, straight fingers.
  float openness;
};

// Opening a hand takes away curl and backward slant, lengthens the fingers and spreads them,
// though not the thumb. At 0.6 a sideways heading of 0.06 becomes 0.132 and a curl of 0.46 becomes
// 0.184.
Loft FingerLoft(const Limb& arm, const Finger& finger, HandShape shape) {
  const Vector3 heading =
      finger.heading * Vector3(1, 1 - shape.openness, 1 + 2 * shape.openness * (finger.curl > 0.2f));
  // Subtracting the origin turns a point in the arm's coordinates into a direction.
  const Vector3 axis = (arm.At(heading.x, heading.y, heading.z) - arm.origin).Normalized();
  const Vector3 out = ProjectOnPlane(arm.out, axis).Normalized();
  Loft loft{{arm.At(finger.root.x, finger.root.y, finger.root.z), axis, out, Cross(axis, out)}, {}, kGloveFinger};
  const float curl = finger.curl * (1 - shape.openness), length = finger.length * (1 + 0.2f * shape.openness);
  // Each joint pairs a share of the length with a share of the radius; the last, with radius 0,
  // closes the tip.
  for (const Vector2 joint : {Vector2(0, 1.08f), Vector2(0.5f, 1), Vector2(0.9f, 0.78f), Vector2(1, 0)}) {
    const float radius = (finger.radius + shape.padding / 2) * joint.y;
    // The bend grows with the square of the distance: a finger 0.18 long with a curl of 0.46 drops
    // 0.021 halfway and 0.083 at its tip.
    loft.sections.push_back(
        {kBoth, length * joint.x, radius, radius, -length * curl * joint.x * joint.x, 0, radius * curl * joint.x});
  }
  return loft;
}

// `sections` are those that come before the palm: a glove's cuff, or none.
MeshData Hand(const Rig& rig, Detail detail, HandShape shape, std::vector<Section> sections) {
  sections.insert(sections.end(), kPalm.begin(), kPalm.end());
  if (detail == Detail::Low) sections.insert(sections.end(), kMitten.begin(), kMitten.end());
  for (Section& section : sections) {
    // A width of 0 closes the end of the hand, so it must not be padded.
    if (section.width > 0) section.width += shape.padding;
    section.depth += shape.padding;
  }
  const auto weigh = [&](Vertex& vertex, float) { vertex.skinning = rig.OnArm(vertex.position); };
  MeshData mesh = Loft{rig.Arm(), Plumped(sections, detail), kGloveHand}.Build(detail, ByDetail(detail, 10, 5), weigh);
  if (detail == Detail::Low) return mesh;
  // The fingers are not stitched to the palm; their roots lie within it, short of its end at 1.37.
  for (const Finger& finger : kFingers) mesh.Append(FingerLoft(rig.Arm(), finger, shape).Build(detail, 5, weigh));
  return mesh;
}

MeshData BareArm(const Rig& rig, Detail detail) {
  return Loft{rig.Arm(), Plumped(kBareArm, detail)}.Build(
      detail, ByDetail(detail, 10, 5), [&](Vertex& vertex, float degrees) {
        const float along = rig.Arm().Along(vertex.position);
        vertex.skinning = rig.OnArm(vertex.position);
        // Darker toward the shoulder and around part of the elbow. At the wrist only the base of
        // 0.15 is left, the same as where BareHand begins, so no seam shows.
        vertex.uv = SkinUv(0.15f + 0.6f * Ramp(0.52f, 0.38f, along) +
                           0.3f * Bump(along, 0.6f, 0.06f) * Ramp(30, 90, std::abs(degrees)));
      });
}

MeshData BareHand(const Rig& rig, Detail detail) {
  MeshData mesh = Hand(rig, detail, {0, 0}, {});
  for (Vertex& vertex : mesh.vertices)
    vertex.uv = SkinUv(0.15f + 0.2f * Ramp(1.25f, 1.42f, rig.Arm().Along(vertex.position)));
  return mesh;
}

}  // namespace

MeshData Arms(const Rig& rig, Detail detail) {
  MeshData mesh = BareArm(rig, detail);
  // The hand is built only for smoothing and is not part of the result. It needs the same detail,
  // so that the rings at the wrist match.
  SmoothAgainst(mesh, BareHand(rig, detail));
  return rig.Pair(mesh);
}

MeshData Hands(const Rig& rig, Detail detail) {
  MeshData mesh = BareHand(rig, detail);
  SmoothAgainst(mesh, BareArm(rig, detail));
  return rig.Pair(mesh);
}

// Without BareHand's pass over the vertices, gloves keep the texture coordinates of their own
// areas instead of the skin's.
MeshData Gloves(const Rig& rig, Detail detail) { return rig.Pair(Hand(rig, detail, {0.016f, 0.6f}, kGloveCuff)); }

}  // namespace Bake
