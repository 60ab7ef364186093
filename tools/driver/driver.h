#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/install.h"
#include "core/prelude.h"
#include "engine/platform/disk_file_system.h"
#include "engine/platform/folder_lock.h"
#include "engine/render/image.h"

namespace Engine {
class Display;
}

namespace Torvesk::Kestrova {

/// Something that was asked of the game did not hold, or could not be done.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  enum class Drawing {
    None,
    /// Render textures each frame; the screen only for a screenshot.
    OnDemand,
    EveryFrame,
  };

  /// Made if need be. Empty: a temporary folder that goes with the driver.
  std::string dataFolder;
  std::uint64_t seed = 1;
  Vector2 screenSize = Host().screenSize;
  UtcTime utc = ManualClock().start;
  Drawing drawing = Drawing::None;
  /// The device's language, which the game takes until the player picks one in its settings.
  std::string language = Host().systemLanguage;
  /// Frames come as in the shipped program: no sooner than the screen wants them, and later when they are slow.
  bool realTime = false;
  /// Fills each new world.
  std::function<void()> start = StartGame;
};

/// Runs the real game on a virtual 60 Hz clock, with no window or sound, and acts on it as a player can.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  void Step(int frames = 1);
  void RunFor(float seconds) { Step(Math::RoundToInt(seconds * kFramesPerSecond)); }
  /// Whether the condition came to hold in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  // These run the frames that they take. Code in `beforeFrame` feeds `InputFeed` itself instead. Points are in pixels.

  void Tap(Vector2 point);
  void Drag(Vector2 from, Vector2 to, float seconds);
  void FingerDown(int finger, Vector2 point);
  void FingerMove(int finger, Vector2 point);
  void FingerUp(int finger);
  void PressKey(std::string_view key);
  void HoldKey(std::string_view key, bool held);
  void Type(std::string_view text);

  /// Sets the device's clock forwards or back.
  void ShiftClock(std::chrono::milliseconds shift) { _clock.start += shift; }
  /// As on a phone, losing the focus also sends the game to the background.
  void SetFocus(bool focused);
  void Resize(Vector2 size);
  /// Both start the game again on the same data folder: after a clean quit, or with no chance to save.
  void Restart();
  void Kill();

  /// Throws `DriverError` when the driver does not draw.
  Image Screenshot();
  /// What the game has logged as errors since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  /// What the game has warned of since the last call: damaged or unreadable files, saves that failed.
  std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
  const DriverOptions& Options() const { return _options; }
  bool Draws() const { return _display != nullptr; }

  Event<> beforeFrame;
  Event<> afterFrame;

 private:
  void StartWorld();
  std::chrono::nanoseconds AwaitFrame();

  DriverOptions _options;
  bool _ownsDataFolder = false;
  std::string _assetFolder;
  ManualClock _clock;
  std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
  DiskFileSystem _disk;
  /// Held from the first world to the last, restarts and kills included.
  std::optional<FolderLock> _lock;
  std::unique_ptr<Display> _display;
  std::vector<std::string> _errors;
  std::vector<std::string> _warnings;
  std::map<int, Vector2> _fingers;
  std::optional<World> _world;
};

}  // namespace Torvesk::Kestrova
