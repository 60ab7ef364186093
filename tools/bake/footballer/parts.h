#pragma once

#include "bake/footballer/rig.h"

namespace Bake {

// The footballer's meshes, in the bind pose. Sizes are metres of a world twice life size.

enum class JerseyCut { Loose, Tucked };
enum class CollarCut { Crew, Vee, Polo };
enum class SleeveCut { Short, Long };
enum class SockCut { BelowKnee, OverKnee };
/// Each also has its own band of the boots texture.
enum class BootCut { Classic, Speed, Collared };
inline constexpr int kBootCutCount = 3;

MeshData Jersey(const Rig& rig, Detail detail, JerseyCut cut);
MeshData Collar(const Rig& rig, Detail detail, CollarCut cut);
MeshData Sleeves(const Rig& rig, Detail detail, SleeveCut cut, bool armband);

MeshData Arms(const Rig& rig, Detail detail);
MeshData Hands(const Rig& rig, Detail detail);
MeshData Gloves(const Rig& rig, Detail detail);

MeshData Shorts(const Rig& rig, Detail detail);
MeshData Legs(const Rig& rig, Detail detail);
MeshData Socks(const Rig& rig, Detail detail, SockCut cut);
MeshData Boots(const Rig& rig, Detail detail, BootCut cut);

/// Across it run the sole, the inner side, the laces, the outer side and the sole again; the heel is uppermost.
UvArea BootArea(BootCut cut);
/// Across each run the palm, the back of the hand and the palm again; the wrist is uppermost.
inline constexpr UvArea kGloveHand{{0, 1}, {1, 0.58f}};
inline constexpr UvArea kGloveFinger{{0, 0.38f}, {1, 0.36f}};

/// Bare skin has no pattern: it picks its tone from a strip at the foot of every face and skin texture.
/// `shade` runs from 0 (in the light) to 1 (deep in a fold).
constexpr Vector2 SkinUv(float shade) { return {0.04f + 0.92f * Math::Clamp01(shade), 0.02f}; }

}  // namespace Bake
