#pragma once

#include <chrono>

#include "engine/scene/world.h"

namespace Engine {

/// The world's clocks, in seconds. Inside a fixed step `Now` and `Delta` are those of the step.
class Time {
 public:
  static constexpr float kFixedDelta = 0.0133f;
  /// A longer frame counts as this long, so that a hiccup does not throw the ball through a wall.
  static constexpr float kMaxDelta = 0.1f;

  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow() { return Clocks().inFixedStep ? Clocks().fixedNow : Clocks().now; }
  static float Delta() { return Clocks().inFixedStep ? kFixedDelta : Clocks().delta; }
  /// When the latest fixed step ended.
  static float FixedNow() { return static_cast<float>(Clocks().fixedNow); }
  /// How far the frame is past the latest fixed step, 0 to 1 of a step.
  static float FixedFraction() { return static_cast<float>((Clocks().now - Clocks().fixedNow) / kFixedDelta); }
  static bool InFixedStep() { return Clocks().inFixedStep; }

  /// At the frame's start; neither scaled nor clamped.
  static float UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
  static double PreciseUnscaledNow() { return Clocks().unscaledNow; }
  static float UnscaledDelta() { return Clocks().unscaledDelta; }
  /// Read from the clock at this very moment.
  static double SinceStart();
  static int FrameCount() { return Clocks().frame; }

  static float Scale() { return Clocks().scale; }
  /// Holds from the next frame on.
  static void SetScale(float scale);

  static UtcTime Utc();
  static LocalTime Local();

 private:
  friend class World;

  struct State {
    std::chrono::nanoseconds start = World::Current().host.clock->Elapsed();
    double now = 0, fixedNow = 0, unscaledNow = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int frame = 0;
    bool inFixedStep = false;
  };

  static State& Clocks() { return PerWorld<State>(); }
  static void BeginFrame();
  /// Enters the next fixed step that is due, or leaves the last one.
  static bool NextFixedStep();
};

}  // namespace Engine
