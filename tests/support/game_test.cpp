/*
 * Ends one game and begins another on the same in-memory files. `NewWorld` installs the game in
 * each new world, so a restart differs from a kill only in the quit notice sent first.
 */
#include "tests/support/game_test.h"

#include "app/install.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

GameTest::GameTest() { InstallGame(); }

void GameTest::Restart() {
  world->NotifyQuit();
  Kill();
}

void GameTest::KillNow() {
  // The fault stands while the old world is destroyed, so that its last writes fail, and is lifted
  // before the new world needs to save.
  files.Inject({{.operation = 1, .forGood = true}});
  world.reset();
  files.Inject({});
  NewWorld();
}

void GameTest::FillDisk() {
  std::size_t used = 0, largest = 0;
  for (const auto& [name, contents] : files.files) {
    used += contents.size();
    largest = std::max(largest, contents.size());
  }
  // With files of 100 and 300 bytes the capacity is 764, so 364 are free: room for another 300,
  // not for 600.
  files.capacity = used + largest + 64;
}

std::vector<std::string> GameTest::ChangedSince(const std::map<std::string, std::string>& before) const {
  std::vector<std::string> changed;
  for (const auto& [name, contents] : files.files) {
    const auto found = before.find(name);
    if (found == before.end() || found->second != contents) changed.push_back(name);
  }
  for (const auto& [name, contents] : before) {
    if (!files.files.contains(name)) changed.push_back(name);
  }
  return changed;
}

void GameTest::NewWorld() {
  WorldTest::NewWorld();
  InstallGame();
}

void GameTest::KeepWarnings() {
  // The capture copies the former log before it is replaced, so the call below does not reach
  // itself.
  host.log = [this, errors = host.log](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
    errors(level, message);
  };
  NewWorld();
}

void GameTest::LoadScene(int index) {
  const std::shared_ptr<SceneLoad> load = Scenes::Load(index);
  EXPECT_TRUE(RunUntil([&] { return load->isDone; })) << "scene " << index << " did not load";
}

int GameTest::ActiveScene() { return Scenes::Active().index; }

}  // namespace Torvesk::Kestrova
