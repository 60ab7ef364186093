/*
 * Bakes the player's model and the textures that belong to him rather than to a kit. The model is
 * built by adding the skeleton, then a skin over its bones, then one node for each mesh that
 * Elements returns, first in high and then in low detail. The faces and the gear are painted from
 * JSON records, which also say where each picture goes. The three steps share only the Context
 * through which they read and write.
 */
#include <numeric>

#include "bake/footballer/face_painter.h"
#include "bake/footballer/gear_painter.h"
#include "bake/footballer/parts.h"

namespace Bake {
namespace {

/// By the names under which the wardrobe in src/scenes/players asks for them.
std::vector<std::pair<std::string, MeshData>> Elements(const Rig& rig, Detail detail) {
  std::vector<std::pair<std::string, MeshData>> elements = {
      {"collar_crew", Collar(rig, detail, CollarCut::Crew)},
      {"collar_vee", Collar(rig, detail, CollarCut::Vee)},
      {"collar_polo", Collar(rig, detail, CollarCut::Polo)},
      {"shorts", Shorts(rig, detail)},
      {"jersey_loose", Jersey(rig, detail, JerseyCut::Loose)},
      {"jersey_tucked", Jersey(rig, detail, JerseyCut::Tucked)},
      {"arms", Arms(rig, detail)},
      {"sleeves_short", Sleeves(rig, detail, SleeveCut::Short, false)},
      {"sleeves_short_captain", Sleeves(rig, detail, SleeveCut::Short, true)},
      {"sleeves_long", Sleeves(rig, detail, SleeveCut::Long, false)},
      {"sleeves_long_captain", Sleeves(rig, detail, SleeveCut::Long, true)},
      {"gloves", Gloves(rig, detail)},
      {"hands", Hands(rig, detail)},
      {"boots_classic", Boots(rig, detail, BootCut::Classic)},
      {"boots_speed", Boots(rig, detail, BootCut::Speed)},
      {"boots_collared", Boots(rig, detail, BootCut::Collared)},
      {"legs", Legs(rig, detail)},
      {"socks_low", Socks(rig, detail, SockCut::BelowKnee)},
      {"socks_high", Socks(rig, detail, SockCut::OverKnee)}};
  // HairStyle starts at 1, hence the bounds: Crop becomes head_1 and Crest, the eighth, head_8. A
  // style added to the enum is baked only once kHairStyleCount is raised as well.
  for (int style = 1; style <= kHairStyleCount; ++style) {
    elements.emplace_back(fmt::format("head_{}", style), Head(rig, detail, static_cast<HairStyle>(style)));
  }
  return elements;
}

std::string EncodeModel(const Skeleton& skeleton) {
  GltfWriter gltf;
  skeleton.AddNodesTo(gltf);
  // The skin refers to bones by node index, so 0 to boneCount - 1 is right only while the
  // skeleton's nodes are the first in the writer. A node added before them would shift every bone.
  std::vector<int> bones(skeleton.boneCount);
  std::iota(bones.begin(), bones.end(), 0);
  const int skin = gltf.AddSkin(bones);
  const Rig rig(skeleton);
  for (const Detail detail : {Detail::High, Detail::Low}) {
    for (const auto& [element, mesh] : Elements(rig, detail)) {
      // The finer mesh keeps the plain name and the coarser one takes the suffix, as in gloves and
      // gloves_far.
      const std::string name = element + ByDetail(detail, "", "_far");
      gltf.AddNode({.name = name, .mesh = gltf.AddMesh(name, {{mesh}}), .skin = skin});
    }
  }
  return gltf.Encode();
}

void BakeFaces(Context& context) {
  const Json faces = context.ReadJson("databases/faces.json");
  for (const Json& face : faces.at("levels")) {
    Within(fmt::format("assets/databases/faces.json: face {}", face.value("id", 0)), [&] {
      const FaceLook look = FaceLook::Read(face);
      // The lambda captures a copy of the look, so it does not lean on variables of this pass of
      // the loop. The dump differs as soon as any field of the record does.
      context.Make(face.at("faceTexture"), face.dump(), [=] { return PaintFace(look).EncodePng(); });
      context.Write(face.at("skinTexture"), PaintSkin(look).EncodePng());
    });
  }
}

void BakeGear(Context& context) {
  const Json gear = context.ReadJson("footballer/_gear.json");
  Within("assets/footballer/_gear.json", [&] {
    // The keys of the JSON object are the output paths, so another pair of boots needs only
    // another entry.
    for (const auto& [path, look] : gear.at("boots").items()) context.Write(path, PaintBoots(look).EncodePng());
    for (const auto& [path, look] : gear.at("gloves").items()) context.Write(path, PaintGloves(look).EncodePng());
  });
  context.Make("footballer/cloth_shading.png", "", [] { return PaintClothShading().EncodePng(); });
}

}  // namespace

/// The skinned model with every kit element at two detail levels, and its textures apart from the kits.
void BakeFootballer(Context& context) {
  context.Write("models/footballer.glb", EncodeModel(Skeleton::Load(context)));
  BakeFaces(context);
  BakeGear(context);
}

}  // namespace Bake
