/*
 * Checks how long the asset cache keeps what it loads, how failed loads are reported, and when
 * they end the program. The fixture puts one good and one damaged list into the in-memory asset
 * files, and the tests load them as vectors of int. Weak pointers show whether the cache has let
 * go, since they don't keep an asset alive themselves.
 */
#include "engine/assets/asset_ref.h"
#include "engine/assets/damage.h"
#include "engine/scene/scenes.h"
#include "tests/engine/support/world_test.h"

namespace Engine {
namespace {

using Numbers = std::vector<int>;
using testing::ElementsAre;
using testing::HasSubstr;

class AssetsTest : public WorldTest {
 protected:
  AssetsTest() {
    assetFiles.files[host.assetFolder + "/lists/Good.json"] = "[1, 2]";
    assetFiles.files[host.assetFolder + "/lists/bad.json"] = "[1,\n oops]";
  }
};

TEST_F(AssetsTest, AnAssetIsSharedUntilNobodyHoldsIt) {
  // The path differs in case and lacks its extension, yet it has to lead to the same cached object
  // as "lists/Good.json" below.
  auto held = Assets::Load<Numbers>("Lists/Good");
  const std::weak_ptr<Numbers> watched = held;
  Assets::ReleaseUnused();
  EXPECT_EQ(Assets::Load<Numbers>("lists/Good.json"), held);
  held.reset();
  // With the last holder gone, low memory must release the asset just as ReleaseUnused does.
  world->NotifyLowMemory();
  EXPECT_TRUE(watched.expired());
}

TEST_F(AssetsTest, ASceneThatReplacesTheOthersTakesWhatTheyAndTheOnesBeforeThemLeftUnused) {
  for (const char* scene : {"menu", "level"}) Scenes::Register({-1, scene, [](Node&) {}});
  const auto replace = [&](const char* scene) {
    Scenes::Load(scene);
    // The load is given two frames, so that the scene has been replaced by the time the helper
    // returns.
    Step(2);
  };
  replace("menu");
  auto held = Assets::Load<Numbers>("lists/Good.json");
  const std::weak_ptr<Numbers> watched = held;
  replace("level");
  // Released while "level" is the scene. The next replacement still keeps the asset, because the
  // scene it replaces had used it; the one after that lets it go.
  held.reset();
  replace("menu");
  EXPECT_FALSE(watched.expired()) << "the scene before used it";
  replace("level");
  EXPECT_TRUE(watched.expired());

  // The same two replacements again, this time with the asset held throughout, so the cache must
  // still know it.
  held = Assets::Load<Numbers>("lists/Good.json");
  replace("menu");
  replace("level");
  EXPECT_EQ(Assets::Load<Numbers>("lists/Good.json"), held);
}

TEST_F(AssetsTest, AFailureNamesTheFileAndThePlace) {
  EXPECT_FALSE(Assets::Load<Numbers>("lists/bad.json"));
  EXPECT_FALSE(Assets::Load<Numbers>("lists/none.json"));
  EXPECT_FALSE(Assets::LoadIfPresent<Numbers>("lists/none.json"));
  // Three loads failed but only two errors are expected: LoadIfPresent returns null for a missing
  // file without reporting it.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("lists/bad.json"), HasSubstr("line 2")), HasSubstr("lists/none.json")));
}

TEST_F(AssetsTest, AProgramEndsCleanlyAtDamageAndAtAMissingFileOnlyIfItIsVital) {
  StopAtDamagedAssets();
  SetVitalAssets([](std::string_view path) { return path == "lists/vital.json"; });
  // EXPECT_EXIT runs its statement in a child process and matches the text against what that
  // writes to stderr. This process goes on, and its own error list holds just the one for
  // "none.json" below.
  EXPECT_EXIT(Assets::Load<Numbers>("lists/vital.json"), testing::ExitedWithCode(EXIT_FAILURE), "lists/vital.json");
  EXPECT_FALSE(Assets::Load<Numbers>("lists/none.json"));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EXIT(Assets::Load<Numbers>("lists/bad.json"), testing::ExitedWithCode(EXIT_FAILURE), "lists/bad.json.*line 2");
}

TEST_F(AssetsTest, ThePacksListNamesEachVitalFileThatIsMissingOrEmptyAndLeavesTheOthersToTheirReaders) {
  SetVitalAssets([](std::string_view path) { return path.starts_with("lists/"); });
  const std::string list = host.assetFolder + "/lists/list.txt";
  assetFiles.files[host.assetFolder + "/lists/empty.json"] = "";
  // Of the four files, the first is good, the second is empty and the third is missing. The fourth
  // is missing too, but it is outside "lists/" and so not vital, and no error is expected for it.
  assetFiles.files[list] = "lists/Good.json\nlists/empty.json\nlists/gone.json\npictures/gone.png\n";
  RequireListedAssets("lists/list.txt");
  EXPECT_THAT(TakeErrors(), ElementsAre("lists/empty.json: the file is empty", "lists/gone.json: no such file"));

  // No contents means that the list itself is erased, as opposed to a list that is there but
  // empty. The two give different errors.
  const std::vector<std::pair<std::optional<std::string>, std::string>> damagedLists{
      {std::nullopt, "lists/list.txt: no such file"}, {"", "lists/list.txt: it lists no file"}};
  for (const auto& [contents, error] : damagedLists) {
    if (contents)
      assetFiles.files[list] = *contents;
    else
      assetFiles.files.erase(list);
    RequireListedAssets("lists/list.txt");
    EXPECT_THAT(TakeErrors(), ElementsAre(error));
  }
}

TEST_F(AssetsTest, EveryRequesterIsAnsweredOnALaterFrame) {
  const AssetRef<Numbers> good("lists/Good.json"), missing("lists/none.json");
  std::vector<bool> answers;
  const auto note = [&](std::shared_ptr<Numbers> asset) { answers.push_back(asset != nullptr); };
  good.LoadAsync(note);
  // This request is made from inside an answer. Its own answer may not come in the same frame, so
  // it is the third one, after the second Step.
  good.LoadAsync([&](auto) { good.LoadAsync(note); });
  missing.LoadAsync(note);
  // Letting go of the reference doesn't cancel the request: its callback still gets null on the
  // next frame.
  missing.Release();
  EXPECT_TRUE(good.IsLoading());
  // Even an asset that could be had at once isn't answered within the call, so callers can rely on
  // the callback coming later.
  EXPECT_TRUE(answers.empty());

  Step();
  EXPECT_THAT(answers, ElementsAre(true, false));
  Step();
  EXPECT_THAT(answers, ElementsAre(true, false, true));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AssetsTest, AProvidedPrefabIsNeverReleased) {
  Assets::ProvidePrefab<Node>("Prefabs/Cone", [](Node& parent) { return Ref<Node>(parent.AddChild("cone")); });
  // Nothing here holds the prefab at this point, so an ordinary asset would be released.
  Assets::ReleaseUnused();
  EXPECT_EQ(Assets::LoadPrefab<Node>("Prefabs/Cone").Instantiate()->name, "cone");
}

}  // namespace
}  // namespace Engine
