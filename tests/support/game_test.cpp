#include "tests/support/game_test.h"

#include "app/install.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {

GameTest::GameTest() { InstallGame(); }

void GameTest::Restart() {
  world->NotifyQuit();
  Kill();
}

void GameTest::NewWorld() {
  WorldTest::NewWorld();
  InstallGame();
}

void GameTest::KeepWarnings() {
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
