/*
 * Smooths the frame time for display and sums AI timings per world; the sums last until LateUpdate
 * clears them.
 */
#include "core/util/screen_meters.h"
#include "engine/data/format.h"

#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {
namespace {

struct AiTiming {
  double milliseconds = 0;
  double hits = 0;
};

}  // namespace

void FPS::AddAITimer(double milliseconds) {
  AiTiming& timing = PerWorld<AiTiming>();
  timing.milliseconds += milliseconds;
  timing.hits += 1;
}

double FPS::AITimer() { return PerWorld<AiTiming>().milliseconds; }
double FPS::AIHitCount() { return PerWorld<AiTiming>().hits; }

void FPS::LateUpdate() {
  // Moves a tenth of the way to the newest frame: 0.020 s followed by a 0.030 s frame gives 0.021
  // s.
  deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
  if (fpsText && deltaTime > 0) fpsText->SetText(Format(fpsFormat, deltaTime * 1000, 1 / deltaTime));
  PerWorld<AiTiming>() = {};
}

void ScreenDebug::Debug(int /*slot*/, std::string_view /*text*/) {}

}  // namespace Torvesk::Kestrova
