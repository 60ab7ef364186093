/*
 * Moves the world's clocks on once a frame, then hands out fixed steps one by one until they have
 * caught up with the scaled time.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {

double Time::SinceStart() {
  return std::chrono::duration<double>(World::Current().host.clock->Elapsed() - Clocks().start).count();
}

void Time::SetScale(float scale) { Clocks().scale = std::max(scale, 0.0f); }

UtcTime Time::Utc() { return World::Current().host.clock->Utc(); }

LocalTime Time::Local() { return LocalTime(Utc().time_since_epoch() + World::Current().host.clock->LocalOffset()); }

void Time::BeginFrame() {
  State& clocks = Clocks();
  const double unscaledNow = SinceStart();
  clocks.unscaledDelta = static_cast<float>(unscaledNow - clocks.unscaledNow);
  clocks.unscaledNow = unscaledNow;
  // Clamped first and scaled after: a frame of 0.5 s at scale 2 advances the world by 0.1 * 2 =
  // 0.2 s.
  clocks.delta = std::min(clocks.unscaledDelta, kMaxDelta) * clocks.scale;
  clocks.now += clocks.delta;
  ++clocks.frame;
}

bool Time::NextFixedStep() {
  State& clocks = Clocks();
  // With `now` at 0.030, steps end at 0.0133 and 0.0266; the third call returns false, and the
  // 0.0034 left over waits for the next frame.
  clocks.inFixedStep = clocks.fixedNow + kFixedDelta <= clocks.now;
  if (clocks.inFixedStep) clocks.fixedNow += kFixedDelta;
  return clocks.inFixedStep;
}

}  // namespace Engine
