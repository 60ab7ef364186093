/*
 * Builds a tiny binary glTF in memory, loads it through the asset system and checks the resulting
 * nodes, how long it stays cached and how damage is reported. Glb makes the bytes, with one piece
 * of the document swapped on request; Load stores them under a name and asks for that asset. Most
 * damage cases change a single value and leave the container around it well formed.
 */
#include "engine/render/model.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Three corners of three four-byte floats take 36 bytes and the three one-byte indices follow at
// offset 36. One byte of padding brings the buffer to 40. Glb must lay its data out the same way.
constexpr std::string_view kDocument = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "post", "translation": [1, 2, 3], "children": [1]}, {"name": "flag", "mesh": 0, "extras": {"id": 7}}],
  "meshes": [{"name": "cloth", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "materials": [{"name": "red", "extras": {"shader": "metal", "properties": {"_Gloss": 0.5}}}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 3}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 3}],
  "buffers": [{"byteLength": 40}]})";

// Four bytes in the machine's own order, which has to be little-endian for the format. The length
// is passed along so that zero bytes do not end the string.
std::string Word(size_t value) {
  const auto word = static_cast<uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

/// One triangle that faces +z, with one piece of the document replaced.
std::string Glb(std::string_view piece = "", std::string_view replacement = "") {
  std::string json(kDocument);
  // An empty piece is found at 0 and replaced by nothing, which leaves the document whole. Only
  // the first match changes, and a piece that is not there makes replace throw.
  json.replace(json.find(piece), piece.size(), replacement);
  // Chunks are a multiple of four bytes long: 401 would become 404. This follows the replacement,
  // which may change the length.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const std::string data = std::string(reinterpret_cast<const char*>(corners), sizeof corners) + Word(0x020100);
  // The chunk's type is four bytes, so the length of 4 takes in the literal's closing zero.
  const std::string chunks = Word(json.size()) + "JSON" + json + Word(data.size()) + std::string("BIN", 4) + data;
  return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

class ModelTest : public WorldTest {
 protected:
  template <class T>
  std::shared_ptr<T> Load(const std::string& name, std::string bytes) {
    // A new world comes first, because the damage cases load one name again and again with
    // different bytes.
    NewWorld();
    assetFiles.files[JoinPath(host.assetFolder, name)] = std::move(bytes);
    return Assets::Load<T>(name);
  }
};

TEST_F(ModelTest, IsInstantiatedInTheEnginesAxes) {
  const auto model = Load<Model>("corner.glb", Glb());
  ASSERT_TRUE(model);
  const Node* flag = model->Instantiate(Node::Create("pitch")).Find("post/flag");
  ASSERT_TRUE(flag);
  // The file's x axis is turned round: the post's translation of 1, 2, 3 arrives as -1, 2, 3, and
  // the corner at x = 1 ends up on the left.
  EXPECT_EQ(flag->Position(), Vector3(-1, 2, 3));
  const MeshRenderer& renderer = *flag->Get<MeshRenderer>();
  EXPECT_EQ(renderer.mesh->positions[1], Vector3::kLeft);
  EXPECT_EQ(renderer.mesh->normals[0], Vector3::kForward);
  EXPECT_EQ(renderer.SharedMaterial()->shader.name, "metal");
  EXPECT_EQ(renderer.SharedMaterial()->GetFloat("_Gloss"), 0.5f);
  EXPECT_EQ(model->FindPart("flag")->extras, R"({"id":7})");
}

TEST_F(ModelTest, StaysCachedWhileAnyOfItsMeshesIsHeldSoThatNoneIsDecodedTwice) {
  const std::weak_ptr<Model> watched = Load<Model>("corner.glb", Glb());
  Node& instance = watched.lock()->Instantiate(Node::Create("pitch"));
  // Holds the mesh alone; nothing in the test keeps the model itself.
  std::shared_ptr<Mesh> drawn = instance.Find("post/flag")->Get<MeshRenderer>()->mesh;
  Assets::ReleaseUnused();
  EXPECT_EQ(Assets::Load<Model>("corner.glb")->FindPart("flag")->mesh, drawn);

  instance.DestroyNow();
  Step();
  Assets::ReleaseUnused();
  EXPECT_FALSE(watched.expired());
  drawn.reset();
  Assets::ReleaseUnused();
  EXPECT_TRUE(watched.expired());
}

TEST_F(ModelTest, DamageIsNamedWithTheFileAndThePlace) {
  // A count of 2 leaves index 2 without a corner, which is found at the triangle, while 900
  // corners need 10800 bytes of a 36-byte view, which is found at the accessor.
  const std::pair<std::string, std::string> cases[] = {
      {Glb(R"("children": [1])", R"("children": [0])"), "node 0"},
      {Glb(R"("mesh": 0)", R"("mesh": 4)"), "mesh 4"},
      {Glb(R"("material": 0)", R"("material": 2)"), "material 2"},
      {Glb(R"("VEC3", "count": 3)", R"("VEC3", "count": 2)"), "triangle 0"},
      {Glb(R"("VEC3", "count": 3)", R"("VEC3", "count": 900)"), "accessor 0"},
      {Glb(R"("_Gloss": 0.5)", R"("_Gloss": "high")"), "material \"red\""},
      {Glb().substr(0, 200), "cut short: 200 of its"},
      {"{}", "not a binary glTF"},
  };
  for (const auto& [bytes, place] : cases) {
    EXPECT_FALSE(Load<Model>("corner.glb", bytes)) << place;
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("corner.glb"), HasSubstr(place))));
  }
}

TEST_F(ModelTest, ADamagedPictureIsNamed) {
  EXPECT_FALSE(Load<Texture>("grass.png", "not a picture"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("grass.png")));

  // The first 60 bytes still tell the size, so a texture of that size comes back along with the
  // error.
  const auto cutShort = Load<Texture>("grass.png", Image(64, 64, Color::kGreen).Encode().substr(0, 60));
  EXPECT_EQ(cutShort->ToImage().width, 64);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("grass.png")));
}

}  // namespace
}  // namespace Engine
