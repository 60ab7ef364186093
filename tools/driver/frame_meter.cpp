/*
 * Reads a clock and the allocation count before and after each frame that the driver runs, and
 * adds up the differences while `Measure` is under way. The driver's two events call the meter, so
 * the frames of `RunFor` fill the totals that `Measure` then turns into a line of JSON. The driver
 * is held by reference and must outlive the meter's use.
 */
#include "tools/driver/frame_meter.h"

#include <sys/resource.h>

#include <ctime>
#include <numeric>

#include "benchmarks/counting/allocation_count.h"
#include "engine/render/render_scene.h"

namespace Torvesk::Kestrova {

FrameMeter::FrameMeter(Driver& driver) : _driver(driver) {
  driver.beforeFrame.Subscribe(this, &FrameMeter::BeforeFrame);
  driver.afterFrame.Subscribe(this, &FrameMeter::AfterFrame);
}

/// Drawing runs on many threads, so it is timed by the wall clock.
double FrameMeter::Milliseconds() const {
  timespec now{};
  // The thread's processor time leaves out sleeping and other threads. Only differences between
  // two readings mean anything.
  clock_gettime(_driver.Draws() ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void FrameMeter::BeforeFrame() {
  _allocationsAtFrameStart = AllocationCount();
  // Read last, so that counting allocations is not timed as part of the frame.
  _frameStartMs = Milliseconds();
}

void FrameMeter::AfterFrame() {
  if (!_measuring) return;
  // Counted before the meter's own list grows: that is not the game's.
  _allocations += AllocationCount() - _allocationsAtFrameStart;
  _frameMs.push_back(static_cast<float>(Milliseconds() - _frameStartMs));
  const DrawStatistics drawn = RenderScene::Current().Statistics();
  _drawCalls += drawn.drawCalls;
  _triangles += drawn.triangles;
  _mostDrawCalls = std::max(_mostDrawCalls, drawn.drawCalls);
  _mostTriangles = std::max(_mostTriangles, drawn.triangles);
}

std::string FrameMeter::Measure(float seconds) {
  _frameMs.clear();
  _allocations = 0;
  _drawCalls = _triangles = 0;
  _mostDrawCalls = _mostTriangles = 0;
  _measuring = true;
  _driver.RunFor(seconds);
  _measuring = false;

  std::vector<float> sorted = _frameMs;
  std::ranges::sort(sorted);
  // At least 1, so that a run of no frames divides by one and reports zeros.
  const double frames = std::max<double>(sorted.size(), 1);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // The 99th percentile of 600 frames is at index 594; up to 100 frames it is the slowest one.
  // `ru_maxrss` is the process's peak so far, in KiB on Linux, so a later run never reports less.
  // The closing brace waits until the drawing figures are in.
  std::string line = fmt::format(
      R"({{"frames":{},"frame_ms":{:.3f},"frame_p99_ms":{:.2f},"most_ms":{:.2f},"allocations_per_frame":{:.2f},)"
      R"("allocations":{},"resident_mib":{:.2f})",
      sorted.size(), std::accumulate(sorted.begin(), sorted.end(), 0.0) / frames,
      sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100], sorted.empty() ? 0 : sorted.back(), _allocations / frames,
      _allocations, usage.ru_maxrss / 1024.0);
  if (_driver.Draws()) {
    line += fmt::format(R"(,"draw_calls":{:.0f},"most_draw_calls":{},"triangles":{:.0f},"most_triangles":{})",
                        _drawCalls / frames, _mostDrawCalls, _triangles / frames, _mostTriangles);
  }
  return line + "}";
}

}  // namespace Torvesk::Kestrova
