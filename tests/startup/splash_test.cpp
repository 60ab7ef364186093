#include "startup/splash.h"

#include <nlohmann/json.hpp>

#include "career/model/career_progress.h"
#include "core/core.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "core/util/utils.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/platform/screen_mode.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::ElementsAre;
using testing::Key;

class SplashTest : public GameTest {
 protected:
  /// Where the tap leads is all that matters here, so those scenes are empty.
  static void RegisterTargets() {
    Scenes::Register({Core::SceneMainMenu, "EmptyMenu", [](Node&) {}});
    Scenes::Register({Core::ScenePratcise, "EmptyPractice", [](Node&) {}});
  }

  /// Up to the prompt.
  void Boot() {
    RegisterTargets();
    Scenes::Load(Core::SceneBoot);
    const auto prompts = [] { return Scenes::Find<Splash>() && Scenes::Find<Splash>()->tapCanvas->IsEnabled(); };
    ASSERT_TRUE(RunUntil(prompts, 1));
  }

  int TapOn() {
    InputFeed::TouchDown(0, {100, 100});
    InputFeed::TouchUp(0, {100, 100});
    RunFor(0.5f);
    return ActiveScene();
  }

  static CareerProgress& Career() { return *ProgressManager::Instance()->Get<CareerProgress>(); }

  /// Why that file could not be read, in the order that the warnings tell it.
  std::vector<std::string> ReadFailures(const std::string& file) const {
    const std::string prefix = file + " could not be read: ";
    std::vector<std::string> reasons;
    for (const std::string& warning : warnings) {
      if (warning.starts_with(prefix)) reasons.push_back(warning.substr(prefix.size()));
    }
    return reasons;
  }
};

TEST_F(SplashTest, AFirstStartWritesItsFilesAndLeadsToTheFirstLevel) {
  Boot();
  // Nothing here grants the wish, so it is still there to be read.
  EXPECT_EQ(PerWorld<ScreenMode>().verticalSyncRequest, false);
  EXPECT_EQ(TapOn(), Core::ScenePratcise);
  EXPECT_EQ(GameInfo::Instance()->PratciseId(), 1);

  EXPECT_THAT(files.files, ElementsAre(Key("data/careerProgress-1.save"), Key("data/preferences-1.json"),
                                       Key("data/preferences.json")));
  Kill();
  for (const auto& [key, value] : {std::pair{"careerProgressIndex", 1}, {"splash_controls", 1}, {"swipe", 0}}) {
    EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
    Preferences::DeleteKey(key);
  }
  for (const auto& [key, value] : {std::pair{"sessionsStarted", 1},
                                   {"crossPromoThisSession", 0},
                                   {"selectedCareerTeamID", 3},
                                   {"careerVersion", 10}}) {
    EXPECT_EQ(GameData::GetIntOr(key, -1), value) << key;
    GameData::RemoveKey(key);
  }
  Preferences::Save();
  // Nothing is left but the number and the digest by which the file and its copy are told apart.
  nlohmann::json left = nlohmann::json::parse(files.files["data/preferences.json"]);
  left.erase("preferencesWrites");
  left.erase("preferencesDigest");
  EXPECT_EQ(left, nlohmann::json::object());
}

// Killed at any of the first start's writes, the game starts afresh or finds the career with the club it plays for.
TEST_F(SplashTest, AFirstStartKilledAtAnyWriteLeavesNoCareerWithoutItsClub) {
  for (int operation = 1; operation <= 16; ++operation) {
    SCOPED_TRACE(operation);
    files.files.clear();
    Kill();
    files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
    Boot();
    TapOn();
    files.Inject(std::nullopt);
    KillNow();
    if (Career().LoadProgress(false)) {
      EXPECT_EQ(GameData::GetIntOr("selectedCareerTeamID", -1), 3);
    }
  }
}

TEST_F(SplashTest, AReturningPlayerKeepsHisChoicesAndGoesToTheMenu) {
  Boot();
  Preferences::SetInt("swipe", 1);
  GameData::SetInt("selectedCareerTeamID", 9);
  Career().AddAndCompleteNode(1);
  Restart();
  Boot();
  EXPECT_EQ(TapOn(), Core::SceneMainMenu);
  EXPECT_THAT((std::array{GameData::GetIntOr("sessionsStarted"), Preferences::GetInt("swipe"),
                          GameData::GetIntOr("selectedCareerTeamID")}),
              ElementsAre(2, 1, 9));
}

TEST_F(SplashTest, ASplashWithoutPromptOrSpinnerStillLeadsOn) {
  RegisterTargets();
  Node::Create("splash").Add<Splash>();
  RunFor(0.5f);
  EXPECT_EQ(TapOn(), Core::ScenePratcise);
}

TEST_F(SplashTest, AnUnreadableCareerIsLeftAsItIs) {
  files.files["data/careerProgress.save"] = "\x01 binary";
  GameData::SetInt("selectedCareerTeamID", 9);
  Boot();
  EXPECT_EQ(TapOn(), Core::SceneMainMenu);
  EXPECT_EQ(files.files["data/careerProgress.save"], "\x01 binary");
  EXPECT_EQ(GameData::GetIntOr("selectedCareerTeamID"), 3) << "the club career starts with the default club";
}

TEST_F(SplashTest, ACareerOfAnEarlierVersionIsUpgradedAndTheClubCareerStartsWithTheDefaultClub) {
  Boot();
  Career().save->version = 5;
  ASSERT_TRUE(Career().SaveProgress());
  GameData::SetInt("selectedCareerTeamID", 9);
  Restart();
  Boot();
  EXPECT_FALSE(Career().WasUpdated());
  EXPECT_EQ(GameData::GetIntOr("selectedCareerTeamID"), 3);
}

TEST_F(SplashTest, ASessionCountEditedOutsideTheGameStartsAgain) {
  Boot();
  Preferences::SetInt("sessionsStarted", 40);
  Restart();
  Boot();
  EXPECT_EQ(GameData::GetIntOr("sessionsStarted", -1), 1);
}

// The binary form of the earliest releases is no longer readable, so a try at it shows only as its failure. The start
// tries it first only after a release that wrote it, else when the file is not today's text, and never twice, so that
// the damaged file is reported once; the career file is never written over.
TEST_F(SplashTest, OnlyACareerThatMayBeBinaryIsTriedAsOne) {
  const std::string newest = "data/careerProgress.save";
  const struct {
    const char* what;
    int lastVersion;
    bool binary;
    std::vector<std::string> failures;
  } cases[]{
      {"today's file, no release before", 0, false, {}},
      {"today's file after today's release", 1000000, false, {}},
      {"a binary file, no release before", 0, true, {"ExFormatException", "ExSerialization"}},
      {"a binary file after a binary release", 900000, true, {"ExSerialization", "ExFormatException"}},
  };
  KeepWarnings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files.files.clear();
    Kill();
    if (c.binary) {
      files.files[newest] = "\x01 binary";
    } else {
      Boot();
      // The first start wrote the other file of the pair; this one is then the newest.
      ASSERT_TRUE(Career().SaveProgress());
      ASSERT_TRUE(files.files.contains(newest));
      Restart();
    }
    if (c.lastVersion != 0) GameData::SetInt(Utils::CoinsHash(Core::LastInstalledVersionKey), c.lastVersion);
    const std::string before = files.files[newest];
    warnings.clear();
    Boot();
    EXPECT_EQ(ReadFailures(newest), c.failures);
    EXPECT_EQ(files.files[newest], before);
  }
}

// A newcomer's early tap, before his career is read, must not send him past the first level.
TEST_F(SplashTest, ATapBeforeThePromptDoesNothing) {
  RegisterTargets();
  Scenes::Load(Core::SceneBoot);
  bool tapped = false;
  while (!Scenes::Find<Splash>() || !Scenes::Find<Splash>()->tapCanvas->IsEnabled()) {
    InputFeed::TouchDown(0, {100, 100});
    Step();
    InputFeed::TouchUp(0, {100, 100});
    Step();
    tapped |= Scenes::Find<Splash>() != nullptr;
    ASSERT_THAT(ActiveScene(), testing::AnyOf(Core::SceneBoot, Core::SceneSplash));
  }
  ASSERT_TRUE(tapped);
  EXPECT_EQ(TapOn(), Core::ScenePratcise);
}

}  // namespace
}  // namespace Torvesk::Kestrova
