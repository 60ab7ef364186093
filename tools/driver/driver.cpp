/*
 * Runs one game world at a time and steps it frame by frame. Each action on the game feeds
 * `InputFeed` or notifies the world, then goes through `Step`, which moves the clock and runs the
 * frame between two events. `_fingers` remembers where each finger is down, so that moves and
 * lifts can be checked. `StartWorld` builds a first world and those after `Restart` and `Kill`,
 * while the clock, folder lock and display outlive them.
 */
#include "tools/driver/driver.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/assets/damage.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/folders.h"
#include "engine/render/render_scene.h"

namespace Torvesk::Kestrova {
namespace {

namespace fs = std::filesystem;

/// Apart from every finger that a caller may name.
constexpr int kOwnFinger = -1;
// `FingerDown` runs the first of these and `Tap` the other two; the lift then takes a fourth.
constexpr int kTapFrames = 3;

// `mkdtemp` writes the final name over the X's in place, so the string itself is handed to it.
std::string MakeTemporaryFolder() {
  std::string path = fs::temp_directory_path() / "kestrova-XXXXXX";
  if (!mkdtemp(path.data())) throw DriverError("cannot make a temporary folder");
  return path;
}

}  // namespace

// The display comes first because the world is given its device, and the lock before the world
// uses the folder. Ownership is noted before the empty name is filled in.
Driver::Driver(DriverOptions options) : _options(std::move(options)), _assetFolder(FindAssetPack()) {
  if (_options.drawing != DriverOptions::Drawing::None) _display = Display::OpenOffscreen(_assetFolder);
  _ownsDataFolder = _options.dataFolder.empty();
  if (_ownsDataFolder) _options.dataFolder = MakeTemporaryFolder();
  fs::create_directories(_options.dataFolder);
  _lock.emplace(_options.dataFolder);
  _clock.start = _options.utc;
  StartWorld();
}

// The world goes before its folder does. The error code keeps a failed removal from throwing out
// of a destructor.
Driver::~Driver() {
  _world->NotifyQuit();
  _world.reset();
  std::error_code ignored;
  if (_ownsDataFolder) fs::remove_all(_options.dataFolder, ignored);
}

void Driver::StartWorld() {
  _fingers.clear();
  // The world gets pointers to members and a log callback holding `this`, so the driver must stay
  // where it is while a world lives.
  _world.emplace(Host{.clock = &_clock,
                      .files = &_disk,
                      .assetFiles = &_disk,
                      .dataFolder = _options.dataFolder,
                      .assetFolder = _assetFolder,
                      .renderDevice = _display ? &_display->Device() : nullptr,
                      .seed = _options.seed,
                      .screenSize = _options.screenSize,
                      .systemLanguage = _options.language,
                      .log = [this](LogLevel level, std::string_view message) {
                        if (level == LogLevel::Error) _errors.emplace_back(message);
                        if (level == LogLevel::Warning) _warnings.emplace_back(message);
                      }});
  StopAtDamagedAssets();
  RenderScene::Current().drawsScreen = _options.drawing == DriverOptions::Drawing::EveryFrame;
  _options.start();
}

/// Answers the time since the frame before.
std::chrono::nanoseconds Driver::AwaitFrame() {
  // A late frame does not sleep, and its whole length is answered: after 40 ms the clock moves by
  // 40 ms.
  std::this_thread::sleep_until(_lastFrame + ManualClock::kFrame);
  const auto now = std::chrono::steady_clock::now();
  return now - std::exchange(_lastFrame, now);
}

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    beforeFrame.Raise();
    _clock.Advance(_options.realTime ? AwaitFrame() : ManualClock::kFrame);
    _world->RunFrame();
    afterFrame.Raise();
  }
}

// The condition is tried before each frame and once after the last: 0.5 seconds allow 30 frames
// and 31 tries, 0 seconds one try and no frame.
bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = Math::RoundToInt(seconds * kFramesPerSecond); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vector2 point) {
  FingerDown(kOwnFinger, point);
  Step(kTapFrames - 1);
  FingerUp(kOwnFinger);
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
  // At least one move, so that even a drag of no time reaches `to`. Half a second makes 30 moves,
  // 32 frames with the press and the lift.
  const int frames = std::max(Math::RoundToInt(seconds * kFramesPerSecond), 1);
  FingerDown(kOwnFinger, from);
  for (int frame = 1; frame <= frames; ++frame)
    FingerMove(kOwnFinger, Lerp(from, to, static_cast<float>(frame) / frames));
  FingerUp(kOwnFinger);
}

void Driver::FingerDown(int finger, Vector2 point) {
  // A refused finger keeps its old point, and no frame runs.
  if (!_fingers.emplace(finger, point).second) throw DriverError(fmt::format("finger {} is down already", finger));
  InputFeed::TouchDown(finger, point);
  Step();
}

void Driver::FingerMove(int finger, Vector2 point) {
  if (!_fingers.contains(finger)) throw DriverError(fmt::format("finger {} is not down", finger));
  // The point is stored as well as sent, since `FingerUp` lifts the finger where it last was.
  InputFeed::TouchMove(finger, _fingers[finger] = point);
  Step();
}

void Driver::FingerUp(int finger) {
  const auto lifted = _fingers.extract(finger);
  if (!lifted) throw DriverError(fmt::format("finger {} is not down", finger));
  InputFeed::TouchUp(finger, lifted.mapped());
  Step();
}

void Driver::PressKey(std::string_view key) {
  HoldKey(key, true);
  HoldKey(key, false);
}

void Driver::HoldKey(std::string_view key, bool held) {
  InputFeed::Key(key, held);
  Step();
}

void Driver::Type(std::string_view text) {
  InputFeed::Text(text);
  Step();
}

void Driver::SetFocus(bool focused) {
  if (!focused) InputFeed::ReleaseAll();
  _world->NotifyFocus(focused);
  _world->NotifyPause(!focused);
  Step();
}

void Driver::Resize(Vector2 size) {
  // Kept in the options too, so that a restarted world has the same size.
  _world->SetScreenSize(_options.screenSize = size);
  Step();
}

void Driver::Restart() {
  _world->NotifyQuit();
  _world.reset();
  StartWorld();
}

void Driver::Kill() {
  // Taking a world down runs callbacks that may save, which a killed process never would: what they write is undone.
  // The lock's file stays, or another program could lock the folder that this one still holds.
  const fs::path kept = MakeTemporaryFolder();
  fs::copy(_options.dataFolder, kept);
  // The lock's file still stands in the data folder, and `fs::copy` throws on a file that exists:
  // copying it back would fail.
  fs::remove(kept / FolderLock::kFileName);
  // No `NotifyQuit` here, unlike in `Restart`: the game is not told that it ends.
  _world.reset();
  // Clears what the old world left, for the same reason: the copy back does not overwrite.
  for (const std::string& name : _disk.List(_options.dataFolder)) {
    if (name != FolderLock::kFileName) _disk.Remove(JoinPath(_options.dataFolder, name));
  }
  fs::copy(kept, _options.dataFolder);
  fs::remove_all(kept);
  StartWorld();
}

Image Driver::Screenshot() {
  if (!_display) throw DriverError("a screenshot needs --gl");
  return RenderScene::Current().Screenshot();
}

}  // namespace Torvesk::Kestrova
