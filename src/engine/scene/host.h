#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/log.h"

namespace Engine {

class AudioOutput;
class FileSystem;
class RenderDevice;

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;

  /// Since any fixed moment; never runs backwards.
  virtual std::chrono::nanoseconds Elapsed() const = 0;
  virtual UtcTime Utc() const = 0;
  /// Local time minus UTC.
  virtual std::chrono::seconds LocalOffset() const = 0;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  static constexpr std::chrono::nanoseconds kFrame{16'666'667};

  void Advance(std::chrono::nanoseconds time = kFrame) { _elapsed += time; }

  std::chrono::nanoseconds Elapsed() const override { return _elapsed; }
  UtcTime Utc() const override { return start + std::chrono::floor<std::chrono::milliseconds>(_elapsed); }
  std::chrono::seconds LocalOffset() const override { return localOffset; }

  /// The wall clock before the first advance. Changing it is the player setting the device's clock.
  UtcTime start = std::chrono::sys_days{std::chrono::January / 15 / 2027} + std::chrono::hours{12};
  std::chrono::seconds localOffset{0};

 private:
  std::chrono::nanoseconds _elapsed{0};
};

/// Everything outside the game. What it points at must outlive the world.
struct Host {
  Clock* clock = nullptr;
  /// Holds `dataFolder`.
  FileSystem* files = nullptr;
  /// Holds `assetFolder`.
  FileSystem* assetFiles = nullptr;
  std::string dataFolder;
  std::string assetFolder;
  /// Null: the game runs silent.
  AudioOutput* audio = nullptr;
  /// Null: nothing is drawn.
  RenderDevice* renderDevice = nullptr;

  std::uint64_t seed = 1;
  /// In pixels, at the start.
  Vector2 screenSize{1280, 720};
  float dotsPerInch = 160;
  /// Two letters, lower case.
  std::string systemLanguage = "en";
  std::function<void(const std::string& address)> openUrl;
  std::function<void(LogLevel, std::string_view message)> log;
};

}  // namespace Engine
