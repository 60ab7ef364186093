/*
 * Lists the stadium step's output files and assembles the meshes and pictures from the other parts
 * into them. BakeStadium reads the JSON records and hands the context, for each file, a path, a
 * string with the JSON that the file depends on, and a function that produces its bytes. Those
 * functions hold copies of what they need, so they do not rely on the records or loop variables
 * still being there when they run. Large meshes pass through Sectors on their way to a glTF file.
 */
#include <map>
#include <span>

#include "bake/common/gltf_writer.h"
#include "bake/stadium/parts.h"

namespace Bake {
namespace Stadium {
namespace {

constexpr int kSectors = 4;
/// The match camera never sees above the lower tier, which ends at this height.
constexpr float kLowerTierTop = 20;
/// From the centre spot: what is further off is landscape.
constexpr float kLandscapeFrom = 240;

/// Cuts the upper tiers up by bearing, so that a camera can leave out what it does not see. The rest stays whole: every
/// view takes in most of it, and each piece is a draw call.
std::vector<MeshData> Sectors(MeshData whole) {
  // Has to come before the cut: afterwards a vertex on a border is split in two, and each half
  // would know just the triangles on its own side, which would show as a seam.
  whole.FillInNormals();
  // A map does not move its values as it grows. The table below depends on that, since it uses
  // their addresses as keys.
  std::map<int, MeshData> sectors;
  std::map<std::pair<MeshData*, uint32_t>, uint32_t> renumbered;
  for (size_t i = 0; i < whole.indices.size(); i += 3) {
    const std::span corners(&whole.indices[i], 3);
    Vector3 centre;
    for (const uint32_t corner : corners) centre += whole.vertices[corner].position / 3;
    // Judged by the triangle's centre, so a triangle goes whole into one piece even if it crosses
    // a border.
    const bool upperTier = centre.y > kLowerTierTop && centre.Flat().Length() <= kLandscapeFrom;
    // Adding 360 keeps the number positive for the remainder. Rounding centres the sectors on the
    // bearings 0, 90, 180 and 270: a yaw of -10 gives 350 / 90, about 3.9, so 4, which wraps to
    // sector 0. Whatever is not upper tier is gathered under -1.
    MeshData& sector = sectors[upperTier ? Math::RoundToInt((Yaw(centre) + 360) / 360 * kSectors) % kSectors : -1];
    for (const uint32_t corner : corners) {
      // The sector's present size is the number a new vertex is about to get. A corner met before
      // in this sector keeps its first number, so vertices stay shared within a sector and are
      // copied across sectors.
      const auto [entry, isNew] = renumbered.try_emplace({&sector, corner}, sector.vertices.size());
      if (isNew) sector.vertices.push_back(whole.vertices[corner]);
      sector.indices.push_back(entry->second);
    }
  }
  std::vector<MeshData> meshes;
  meshes.reserve(sectors.size());
  // Sorted by key, so the undivided rest comes first. A sector without triangles has no entry and
  // yields no mesh.
  for (auto& [place, sector] : sectors) meshes.push_back(std::move(sector));
  return meshes;
}

void AddMeshes(GltfWriter& writer, const std::vector<MeshData>& meshes, const GltfMaterial& look) {
  // Added once, before the loop, so that the pieces share one material.
  const int material = writer.AddMaterial(look);
  for (const MeshData& mesh : meshes)
    writer.AddNode({.name = look.name, .mesh = writer.AddMesh(look.name, {{mesh, material}})});
}

std::string ModelOf(const std::vector<MeshData>& meshes, const GltfMaterial& look) {
  GltfWriter writer;
  AddMeshes(writer, meshes, look);
  return writer.Encode();
}

std::string BuildingModel(const Ground& ground) {
  MeshData mesh;
  for (const auto addPart : {AddPitchSide, AddStands, AddSuperstructure, AddLandscape}) addPart(mesh, ground);

  GltfWriter writer;
  // Passed on from the same constant that measures the light map, so that the shader and the
  // picture agree on the area covered.
  const Json reach = {{"_LightMapReach", {kLightMapReach.x, kLightMapReach.y}}};
  // Its queue comes after the crowd's, which hides most of it.
  AddMeshes(writer, Sectors(mesh),
            {.name = "building", .extras = {{"shader", "building"}, {"queue", 2}, {"properties", reach}}});
  // The texture's path is relative to the ground's own folder, and the apron's picture lies one
  // level up, where both grounds can use it.
  AddMeshes(writer, {Apron()}, {.name = "apron", .texture = "../apron.png", .extras = {{"queue", 1}}});
  AddMeshes(writer, {RoofFlags(ground)}, {.name = "cloth", .doubleSided = true, .extras = {{"shader", "flag"}}});
  return writer.Encode();
}

void BakeGround(Context& context, const Json& record, const Json& lights) {
  const Ground ground = Ground::Read(record);
  // Adds the ground's folder to the path and the ground's record to the string, so each file below
  // names just what it depends on besides.
  const auto make = [&](const std::string& file, const Json& more, std::function<std::string()> produce) {
    context.Make(fmt::format("stadium/{}/{}", ground.name, file), record.dump() + more.dump(), std::move(produce));
  };
  make("building.glb", {}, [=] { return BuildingModel(ground); });
  make("crowd.glb", {}, [=] {
    return ModelOf(Sectors(CrowdMesh(ground)),
                   {.name = "fans",
                    .doubleSided = true,
                    .extras = {{"shader", "crowd"}, {"queue", 1}, {"properties", {{"_CardWidth", kCardWidth}}}}});
  });
  make("glare.glb", {}, [=] {
    return ModelOf(
        {FloodlightGlare(ground)},
        {.name = "glare", .texture = "../effects/glare.png", .extras = {{"shader", "unlit"}, {"additive", true}}});
  });
  make("day.png", {}, [=] { return BuildingTexture(ground, false).EncodePng(); });
  make("night.png", {}, [=] { return BuildingTexture(ground, true).EncodePng(); });
  for (const auto& [name, light] : lights.items()) {
    // The light is copied under its own name, because the loop's variable is a reference into the
    // records. Its JSON goes into the string as well, so one changed light alters the string of
    // its own map and not those of the others.
    make(name + "_light.png", light, [ground, light = light] { return LightMap(ground, light).EncodePng(); });
  }
}

void BakePictures(Context& context, const std::string& folder, const Json& records, Image (*paint)(const Json&)) {
  // The record's key in the JSON becomes the file's name, so renaming a sky or a pitch there
  // renames its picture.
  for (const auto& [name, record] : records.items()) {
    context.Make(fmt::format("stadium/{}/{}.png", folder, name), record.dump(),
                 [paint, record = record] { return paint(record).EncodePng(); });
  }
}

}  // namespace
}  // namespace Stadium

/// Both grounds with all that stands in them, their crowds, and the pictures of each weather.
void BakeStadium(Context& context) {
  using namespace Stadium;
  const Json weather = context.ReadJson("stadium/_weather.json");
  const Json adverts = context.ReadJson("stadium/_adverts.json");
  for (const Json& ground : context.ReadJson("stadium/_grounds.json")) {
    Within("assets/stadium/_grounds.json", [&] { BakeGround(context, ground, weather.at("lights")); });
  }
  BakePictures(context, "skies", weather.at("skies"), Sky);
  BakePictures(context, "pitches", weather.at("pitches"), PitchMap);

  context.Make("stadium/adverts.png", adverts.dump(), [=] { return AdvertTexture(adverts).EncodePng(); });
  context.Make("stadium/grass.png", "", [] { return Grain(512, 0.5f, 1).EncodePng(); });
  context.Make("stadium/apron.png", "", [] { return Grain(256, 0.92f, 0.2f).EncodePng(); });
  // The frames are numbered from 0 to kCrowdFrames - 1, and each is a file of its own.
  for (int frame = 0; frame < kCrowdFrames; ++frame) {
    context.Make(fmt::format("stadium/crowd/{}.png", frame), "", [=] { return CrowdFrame(frame).EncodePng(); });
  }
  context.Make("stadium/goal.glb", "", GoalModel);
  context.Make("stadium/boards.glb", "", BoardsModel);
  context.Make("stadium/corner_flags.glb", "", CornerFlagsModel);
  context.Make("stadium/training_gear.glb", "", TrainingGearModel);
}

}  // namespace Bake
