/*
 * Checks how kit pictures are written to disk and how a run over the kits reports its files.
 * Parsing the list of ids is tested alone, and saving is tested with a small picture in a
 * temporary folder. The last test starts a run, which goes on over several steps, and reads
 * `written` and `failures` after it has ended.
 */
#include "tools/benches/kit_snapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/texture.h"
#include "scenes/players/name_render_prefab.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

namespace fs = std::filesystem;

// Blanks around a number are allowed and a minus sign counts, but "4x" is dropped whole instead of
// being read as 4. The ids keep the order in which they first appear.
TEST(KitSnapshotIds, KeepEachIntegerOnceAndSkipTheRest) {
  EXPECT_EQ(KitSnapshot::ParseIdList("12,abc,12,7"), (std::vector<int>{12, 7}));
  EXPECT_EQ(KitSnapshot::ParseIdList(" 3 ,,4x, -2"), (std::vector<int>{3, -2}));
  EXPECT_TRUE(KitSnapshot::ParseIdList("").empty());
}

class KitSnapshotTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    folder =
        fs::temp_directory_path() / fmt::format("kit_snapshot_{}", ::testing::UnitTest::GetInstance()->random_seed());
    // The folder's name varies with the random seed alone, so two tests can share it; clearing it
    // keeps the files of one out of the other.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    GameTest::TearDown();
  }

  /// What the callback said, or nothing when it was not called.
  static std::optional<bool> Save(const std::string& path, SaveTextureFileFormat format) {
    const auto picture = std::make_shared<Texture>(Image(8, 4, {200, 30, 30, 255}));
    std::optional<bool> answer;
    // A size of -1 by -1 stands for the picture's own. The callback writes to a local of this
    // function, so it has to answer before the call returns.
    KitSnapshot::SaveTextureToFile(picture, path, -1, -1, format, 95, true, [&](bool ok) { answer = ok; });
    return answer;
  }
  static std::string Bytes(const fs::path& path) {
    // Binary mode keeps the bytes as written; translated line ends would spoil a PNG on some
    // platforms.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  fs::path folder;
};

TEST_F(KitSnapshotTest, WritesAPictureOfTheSourcesSizeAndOwnsUpToFailure) {
  // The path comes without an ending and the format adds it. An empty answer differs from `true`
  // as well, so a callback that was not called fails here too.
  ASSERT_EQ(Save((folder / "kit").string(), SaveTextureFileFormat::PNG), true);
  const std::optional<Image> png = Image::Decode(Bytes(folder / "kit.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 8);
  EXPECT_EQ(png->height, 4);

  EXPECT_EQ(Save((folder / "kit").string(), SaveTextureFileFormat::EXR), false);
  EXPECT_FALSE(fs::exists(folder / "kit.exr"));
  // The read-back works, the write does not: that is a failure.
  EXPECT_EQ(Save((folder / "missing" / "kit").string(), SaveTextureFileFormat::PNG), false);

  std::optional<bool> answer;
  KitSnapshot::SaveTextureToFile(nullptr, (folder / "none").string(), -1, -1, SaveTextureFileFormat::PNG, 95, true,
                                 [&](bool ok) { answer = ok; });
  // A missing picture is answered with false, not passed over in silence.
  EXPECT_EQ(answer, false);
}

TEST_F(KitSnapshotTest, ARunNamesEveryFileAndIgnoresASecondStart) {
  KitSnapshot* snapshot = nullptr;
  {
    const CreationScope scope;
    Node& root = Node::Create("bench");
    snapshot = root.AddChild<KitSnapshot>("kit_snapshot");
    snapshot->playerNameRender = PlayerNameRenderPrefab(root);
  }
  // Without a device nothing can be read back, so every file fails, under its name.
  snapshot->exportFolderPath = (folder / "").string();
  snapshot->idList = "12,abc,12,7";
  snapshot->makeGoalieKitRenders = snapshot->makeShopKitRenders = snapshot->makeClubKitRenders = true;
  snapshot->force = true;
  snapshot->MakeSnapshot();
  EXPECT_TRUE(snapshot->IsRunning());
  Step();
  // This start comes while the run is under way. Files tried twice would show in the exact counts
  // below.
  snapshot->MakeSnapshot();
  ASSERT_TRUE(RunUntil([&] { return !snapshot->IsRunning(); }, 30));

  const std::vector<std::string>& tried = snapshot->failures;
  EXPECT_TRUE(snapshot->written.empty());
  // None of the endings asked for below is the end of another, so no file is counted under two of
  // them.
  const auto count = [&](std::string_view ending) {
    return std::ranges::count_if(tried, [&](const std::string& path) { return path.ends_with(ending); });
  };
  EXPECT_GT(count("_goalie_r.png"), 0);
  EXPECT_GT(count("_shop_r.png"), 0);
  EXPECT_GT(count("_shop_exclusive_r.png"), 0);
  // Two clubs, each once, home and away.
  EXPECT_EQ(count("_home_r.png"), 2);
  EXPECT_EQ(count("_away_r.png"), 2);
  // File names are joined straight on to the folder path, which is why the path was built to end
  // in a separator.
  EXPECT_EQ(std::ranges::count(tried, snapshot->exportFolderPath + "DQ-1-Comet_shop_exclusive_r.png"), 1);
  EXPECT_EQ(tried.front(), snapshot->exportFolderPath + "goalkeeper_1_goalie_r.png");

  // Every club's kit has its preview already: only `force` makes one again.
  snapshot->force = false;
  // Just the club kits are left. Both lists empty afterwards means that no file was tried and that
  // the failures of the first run were cleared.
  snapshot->makeGoalieKitRenders = snapshot->makeShopKitRenders = false;
  snapshot->MakeSnapshot();
  ASSERT_TRUE(RunUntil([&] { return !snapshot->IsRunning(); }, 30));
  EXPECT_TRUE(snapshot->failures.empty());
  EXPECT_TRUE(snapshot->written.empty());
}

}  // namespace
}  // namespace Torvesk::Kestrova::Benches
