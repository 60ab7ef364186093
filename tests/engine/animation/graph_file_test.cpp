/*
 * Builds a small binary glTF file and an animator graph in memory, loads the graph through the
 * asset cache, and checks the clips, the motion and the error texts that come out. The graph names
 * its clip file, so loading the graph also loads the clips. The tests begin with Load in the
 * fixture, which starts a new world and writes both files before it asks for the graph. The damage
 * cases change one piece of text in an otherwise good pair of files.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// One buffer view covers all 64 bytes. Accessor 0 reads two times at byte 0, accessor 1 two
// positions at byte 8, and accessor 2 two rotations at byte 32, which ends at 32 + 2 * 16 = 64.
// The offsets must stay in step with kClipNumbers.
constexpr std::string_view kClipJson = R"({
  "asset": {"version": "2.0"}, "nodes": [{"name": "RootMotion"}, {"name": "hips"}],
  "buffers": [{"byteLength": 64}], "bufferViews": [{"buffer": 0, "byteLength": 64}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 8},
                {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 2, "byteOffset": 32}],
  "animations": [{"name": "turn", "extras": {"loop": true, "events": [{"time": 1, "name": "Step", "int": 7}]},
    "samplers": [{"input": 0, "output": 1}, {"input": 0, "output": 2}],
    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 0, "path": "rotation"}},
                 {"sampler": 1, "target": {"node": 1, "path": "rotation"}}]}]})";
/// Over two seconds: to glTF's (1, 0, 3), with a quarter turn about its y.
constexpr float kClipNumbers[] = {0, 2, 0, 0, 0, 1, 0, 3, 0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f};

// State B plays the clip as it is in the file, and state A plays "quiet", derived from it with an
// empty event list. The damage cases replace parts of this text, so its spelling and spacing
// matter to them.
constexpr std::string_view kGraphJson = R"({
  "clipFiles": ["test/clips.glb"], "floats": ["speed"],
  "derivedClips": [{"name": "quiet", "from": "turn", "events": []}],
  "layers": [{"name": "base", "states": [{"name": "A", "clip": "quiet"}, {"name": "B", "clip": "turn"}],
              "transitions": [{"from": ["A"], "to": "B", "when": ["speed > 0.5"]}]}]})";

// Wraps the JSON and kClipNumbers as a binary glTF: a 12-byte header, then two chunks, each with
// its length and its type in front.
std::string Glb(std::string json) {
  // Copies the value's bytes as they lie in memory, which is the little-endian order glTF wants on
  // a little-endian machine.
  const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // Chunks must end on a multiple of four bytes, and JSON is padded with spaces: 301 bytes become
  // 304. The numbers take 64 bytes and need no padding.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The explicit length 4 keeps the zero byte at the end of "BIN\0", which a plain C string would
  // lose.
  const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof kClipNumbers) + std::string("BIN\0", 4) +
                             std::string(reinterpret_cast<const char*>(kClipNumbers), sizeof kClipNumbers);
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

// Replaces the first occurrence only, and returns the text as it was if there is none. A damage
// case can therefore be applied to both files, though its text occurs in just one of them.
std::string Changed(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  const auto at = result.find(from);
  return at != std::string::npos ? result.replace(at, from.size(), to) : result;
}

class GraphFileTest : public WorldTest {
 protected:
  // Returns null if the graph can't be loaded. The checks here are EXPECT rather than ASSERT,
  // because ASSERT can't be used in a function that returns a value.
  std::shared_ptr<AnimatorGraph> Load(const std::string& clips, std::string_view graph) {
    NewWorld();
    EXPECT_EQ(assetFiles.Write(JoinPath(host.assetFolder, "test/clips.glb"), clips), FileError::None);
    EXPECT_EQ(assetFiles.Write(JoinPath(host.assetFolder, "test/graph.json"), graph), FileError::None);
    return Assets::Load<AnimatorGraph>("test/graph.json");
  }
};

TEST_F(GraphFileTest, ClipsComeFromGltfInTheEnginesAxes) {
  const auto graph = Load(Glb(std::string(kClipJson)), kGraphJson);
  ASSERT_TRUE(graph);
  const AnimationClip& turn = *graph->FindClip("turn");
  EXPECT_TRUE(turn.loop);
  EXPECT_EQ(turn.FindEvent("Step")->argument, 7);

  Node& body = Node::Create("body");
  Node& hips = body.AddChild("hips", {0, 2, 0});
  Animator* animator = body.Add<Animator>(graph);
  // Two seconds is the whole clip, so the deltas are its full motion. Changing the axes flips x:
  // (1, 0, 3) becomes (-1, 0, 3), and the turn of 90 degrees about y becomes -90. RootMotion's
  // channels come out as the animator's deltas, while the hips channel turns the child of that
  // name.
  animator->Evaluate(2);
  EXPECT_EQ(animator->DeltaPosition(), Vector3(-1, 0, 3));
  EXPECT_EQ(animator->DeltaRotation(), Quaternion::FromYaw(-90));
  EXPECT_EQ(hips.LocalRotation(), Quaternion::FromYaw(-90));
  // The clip has no translation for the hips, so the child keeps the position it was created with.
  EXPECT_EQ(hips.LocalPosition(), Vector3(0, 2, 0));
}

TEST_F(GraphFileTest, TheClipsStayCachedWhileAGraphPlaysThemSoThatASecondGraphSharesThem) {
  const auto graph = Load(Glb(std::string(kClipJson)), kGraphJson);
  ASSERT_TRUE(graph);
  // Nothing but the graph holds the clip file here, so the graph has to keep it in the cache
  // through this call.
  Assets::ReleaseUnused();
  EXPECT_EQ(Assets::Load<ClipFile>("test/clips.glb")->clips.front().motion, graph->Clips().front().motion);
}

TEST_F(GraphFileTest, DamageIsReportedWithItsFileAndPlace) {
  // Each case gives the text to replace, its replacement, and the file and place that an error
  // must name. In the first one, accessor 2 would end at 48 + 32 = 80, beyond the 64 bytes of the
  // buffer.
  const struct {
    std::string_view from, to, file, place;
  } cases[] = {
      {R"("byteOffset": 32)", R"("byteOffset": 48)", "clips.glb", "clip \"turn\": accessor 2"},
      {R"("node": 1)", R"("node": 9)", "clips.glb", "node 9"},
      {R"("output": 1)", R"("output": 2)", "clips.glb", "accessor 2"},
      {R"("name": "Step")", R"("name": 1)", "clips.glb", "event 0"},
      {R"("clip": "turn")", R"("clip": "trun")", "graph.json", "state \"B\": no clip \"trun\""},
      {R"(["A"])", R"(["Z"])", "graph.json", "no state \"Z\""},
      {"speed > 0.5", "pace > 0.5", "graph.json", "no parameter \"pace\""},
      {"speed > 0.5", "speed > fast", "graph.json", "no number"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Load(Glb(Changed(kClipJson, c.from, c.to)), Changed(kGraphJson, c.from, c.to))) << c.to;
    // Contains, not ElementsAre, since damage in the clip file can also bring an error for the
    // graph that needs it.
    EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr(c.file), HasSubstr(c.place))));
  }
  // The header still gives the full length, but the data stops after 300 bytes, within the JSON
  // chunk. The clip file's error comes first and the graph's follows.
  EXPECT_FALSE(Load(Glb(std::string(kClipJson)).substr(0, 300), kGraphJson));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clips.glb"), HasSubstr("graph.json")));
}

}  // namespace
}  // namespace Engine
