#pragma once

#include "challenge_levels/props/target.h"
#include "core/widgets/effects.h"
#include "engine/render/mesh_renderer.h"

/// The things that stand about in the levels. Places are (x, z) on the grass, in the parent's space.
namespace Torvesk::Kestrova::Prefabs {

/// The mesh of props/<name>.glb, and a renderer of it on the node.
std::shared_ptr<Mesh> PropMesh(std::string_view name);
MeshRenderer* AddPropLook(Node& node, std::string_view name);
/// A round shadow on the grass under `parent`, whatever that one's height and scale.
Node& PropShadow(Node& parent, Vector2 size);

/// Only to be seen. Its node stands 1 above the grass.
Node& Cone(Node& parent, Vector2 at);
/// Yellow, fixed and solid. It reports the ball and the players to the zone above it, if there is one.
Ref<Node> Mannequin(Node& parent);
Node& MannequinAt(Node& parent, Vector2 at, float yaw = 0);
/// One that falls over, and is a zone of its own. Give it its default pose before play.
Target* LooseMannequin(Node& parent, Vector2 at, int intData);
/// A coin that spins and bobs, and is a zone of its own: type `Coin`, code 1. It starts blocked.
PratciseCheckpoint& CoinZone(Node& parent, Vector2 at);

/// They topple under the ball, and come to rest by themselves. Their pivot is halfway up, and they are not yet placed.
Ref<Target> YellowPin(Node& parent);
Ref<Target> Skittle(Node& parent);
/// A crate that the ball sets off through a zone of its own. The box-shoot level gives it its material.
Ref<Target> Crate(Node& parent);
/// A small goal whose mouth faces its node's +z, and a zone in it that counts the ball, with that weight as its code.
PratciseCheckpoint& MiniGoal(Node& parent, int weight);
/// The material of the crates, for a level to copy.
std::shared_ptr<Material> CrateMaterial();
/// A tin that the ball knocks off its post, inside a zone of its own that carries `intData`; without one it is only
/// knocked about. Give it its default pose before play.
Target* RangeTin(Node& parent, int intData = 0);
/// Solid, standing on the grass, with its top at `height`.
Node& RangePost(Node& parent, Vector2 at, float height);
/// Points along its node's +x, which `yaw` turns from the pitch's.
Effects* GroundArrow(Node& parent, Vector2 at, float yaw = 0, float length = 10);

}  // namespace Torvesk::Kestrova::Prefabs
