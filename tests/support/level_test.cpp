/*
 * Starts practice levels in a new driver and plays them by touch. The openers wrap their setup in
 * an order, which `Open` runs inside the driver's start, after the install and before the scene
 * loads. From then on `host` is the running level, and the waits poll it or the screen through
 * `Await`, which throws with a description of the screen. At the end, errors that the driver has
 * gathered fail the test.
 */
#include "tests/support/level_test.h"

#include "career/model/career_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "engine/assets/assets.h"
#include "engine/data/preferences.h"
#include "practice/model/pratcise_database.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {

void LevelTest::Open(bool swipe, const std::function<void()>& order) {
  driver.reset();
  // The order comes after `ResetGame`, which would otherwise undo its choice of level, and before
  // the scene that reads it. Captures are by value because the lambda stays in `options` after
  // this call.
  options.start = [swipe, order] {
    InstallGame();
    Preferences::SetInt(Core::SwipeToggleKey, swipe);
    GameInfo::Instance()->ResetGame();
    order();
    Scenes::Load(Core::ScenePratcise);
  };
  driver.emplace(options);
  Await("the level", [] { return PratciseGame::Instance() && !PratciseGame::Instance()->bgCanvas->IsEnabled(); });
  host = PratciseGame::Instance();
}

void LevelTest::OpenDailyAs(int own, int judgedAs, std::function<void(PratciseData&)> adjust) {
  Open(false, [own, judgedAs, adjust = std::move(adjust)] {
    // Daily challenge 3, for example, is practice 203.
    const auto path = [](int daily) { return Database::Pratcises().GetPratciseById(200 + daily)->DataPath(); };
    // Loaded before the other path is provided anew, since both paths are the same when `own`
    // equals `judgedAs`.
    const Prefab<PratciseData> template_ = Assets::LoadPrefab<PratciseData>(path(own));
    Assets::ProvidePrefab<PratciseData>(path(judgedAs), [template_, adjust](Node& parent) {
      Ref<PratciseData> made = template_.Instantiate(&parent);
      // Changes the new instance, not the template that later instances are made from.
      if (adjust) adjust(*made);
      return made;
    });
    GameInfo::Instance()->SetLevelsDebugGame(judgedAs);
  });
}

void LevelTest::OpenCareerLevel(int nodeId, bool swipe, const std::function<void(CareerProgress&)>& adjust) {
  Open(swipe, [nodeId, adjust] {
    CareerProgress& career = *ProgressManager::Instance()->Get<CareerProgress>();
    career.Create();
    // A special level has no node until the map adds it.
    career.SetProgress(nodeId, {});
    career.GetProgressById(nodeId)->open = true;
    if (adjust) adjust(career);
    career.SaveProgress();
    GameInfo::Instance()->SetPratciseGame(nodeId);
  });
}

void LevelTest::TapPitch() { driver->Tap(options.screenSize * Vector2(0.6f, 0.7f)); }

void LevelTest::Press(std::string_view target) {
  const auto find = [&](std::string_view what) {
    return what.starts_with('/') ? ScreenReader::FindNode(what) : ScreenReader::FindKey(what);
  };
  // Looked up again after the pause, since the target may have moved meanwhile; if it has gone,
  // `value` throws.
  Await(target, [&] { return find(target).has_value(); });
  driver->RunFor(0.4f);
  driver->Tap(find(target).value());
}

bool LevelTest::Shows(std::string_view key) { return ScreenReader::FindKey(key).has_value(); }

void LevelTest::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!driver->RunUntil(condition, seconds)) {
    throw DriverError(fmt::format("waited in vain for {}\n{}", what, ScreenReader::Describe()));
  }
}

void LevelTest::StartPlay() {
  // Stops tapping once the level has started, so that no spare tap becomes a move in play.
  for (int taps = 0; taps < 2 && !host->HasStarted(); ++taps) TapPitch();
  Await(
      "the start", [this] { return host->HasStarted(); }, 1);
}

void LevelTest::AwaitResult(float seconds) {
  Await(
      "the result", [this] { return host->IsOver() && !host->IsResultUIHidden(); }, seconds);
}

void LevelTest::AwaitRetried() {
  // A hidden result alone would also fit a level in play, hence the other two conditions.
  Await("the retried level", [this] { return host->IsResultUIHidden() && host->WaitForTap() && !host->HasStarted(); });
}

void LevelTest::TearDown() {
  if (driver) {
    EXPECT_EQ(driver->TakeErrors(), std::vector<std::string>());
  }
}

}  // namespace Torvesk::Kestrova
