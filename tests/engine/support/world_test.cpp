/*
 * Runs a world on a clock, files and log that the fixture owns, counting sixty frames to a second
 * of asked time. Error messages from each world it makes gather in one list, which must be empty
 * once the last world is gone.
 */
#include "tests/engine/support/world_test.h"

#include <filesystem>
#include <utility>

namespace Engine {
namespace {

int FramesIn(float seconds) { return Math::RoundToInt(seconds * 60); }

}  // namespace

WorldTest::WorldTest() {
  host.clock = &clock;
  host.files = &files;
  host.assetFiles = &assetFiles;
  host.dataFolder = "data";
  host.assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/kestrova";
  host.log = [this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) _errors.emplace_back(message);
  };
  NewWorld();
}

WorldTest::~WorldTest() {
  // Goes first, so that errors logged while the world is torn down count too.
  world.reset();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "errors in the log";
}

void WorldTest::NewWorld() {
  world.reset();
  world.emplace(host);
}

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.Advance();
    world->RunFrame();
  }
}

void WorldTest::RunFor(float seconds) { Step(FramesIn(seconds)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // A condition that holds already costs no frame.
  for (int frames = FramesIn(seconds); frames > 0 && !condition(); --frames) Step();
  return condition();
}

std::vector<std::string> WorldTest::TakeErrors() { return std::exchange(_errors, {}); }

}  // namespace Engine
