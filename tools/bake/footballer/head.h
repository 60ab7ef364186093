#pragma once

#include "bake/footballer/rig.h"

namespace Bake {

/// The values are the heads' element ids.
enum class HairStyle { Crop = 1, Parting, Quiff, Buzz, Curls, Long, Knot, Crest };
inline constexpr int kHairStyleCount = 8;

// A face texture holds the head, unrolled with the face in the middle; below it the hair; and at its foot the skin
// tones.
inline constexpr UvArea kHeadArea{{0, 1}, {1, 0.72f}};
/// Strands run down it, from the crown to the tips.
inline constexpr UvArea kHairArea{{0, 0.26f}, {1, 0.19f}};

// Heights of the features.
inline constexpr float kMouthHeight = 3.276f;
inline constexpr float kNoseBaseHeight = 3.33f;
inline constexpr float kEyeHeight = 3.425f;
inline constexpr float kBrowHeight = 3.463f;
inline constexpr float kEyeOffset = 0.068f;

/// Neck, head, ears and hair.
MeshData Head(const Rig& rig, Detail detail, HairStyle style);
/// The point of the head that a place in `kHeadArea` shows.
Vector3 HeadPointAt(Vector2 place);

/// Without weights. Empty for hair so short that it is only painted.
MeshData Hair(Detail detail, HairStyle style);
/// The height above which hair grows, by the angle from the nose.
float Hairline(float degrees);

}  // namespace Bake
