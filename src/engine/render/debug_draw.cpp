/*
 * Keeps lines with a time of expiry on the unscaled clock and turns them, for a pass, into flat
 * strips that face its camera. Drawing a line only appends it to the store. A system in the
 * loading phase drops the expired ones, and Submit reads the rest without removing them, so
 * several cameras can show the same lines.
 */
#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/render/render_pass.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct DebugLines {
  DebugLines() {
    // At the next frame's start, so that a line of no duration is drawn once.
    World::Current().AddSystem(Phase::Loading, [this] {
      const double now = Time::PreciseUnscaledNow();
      std::erase_if(lines, [now](const DebugDraw::Line& line) { return line.until < now; });
    });
  }

  std::vector<DebugDraw::Line> lines;
};

DebugLines& Store() { return PerWorld<DebugLines>(); }

}  // namespace

void DebugDraw::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
  Store().lines.push_back({from, to, color, Time::PreciseUnscaledNow() + std::max(0.0f, duration)});
}

void DebugDraw::DrawRay(Vector3 start, Vector3 direction, Color color, float duration) {
  DrawLine(start, start + direction, color, duration);
}

std::span<const DebugDraw::Line> DebugDraw::Lines() { return Store().lines; }

void DebugDraw::Submit(RenderPass& pass) {
  DrawList& list = pass.geometry;
  list.SetPaint(nullptr);
  for (const Line& line : Lines()) {
    const Vector3 run = line.to - line.from;
    // A line of no length has no direction to widen across.
    if (run.LengthSquared() <= 0) continue;
    const auto edge = [&](Vector3 at, float side) {
      // With 100 pixels to the unit at this end, a pixel is 0.01 units and each edge lies 0.015
      // from the line. The other end is measured for itself, which keeps the width in pixels even.
      const float unitsPerPixel = 1 / (pass.view.ScreenShare(at, 1) * Screen::Height());
      const Vector3 across = Cross(at - pass.view.position, run).Normalized() * (kPixelWidth * unitsPerPixel / 2);
      return BatchVertex{at + across * side, {0.5f, 0.5f}, line.color};
    };
    list.AddQuad(edge(line.from, -1), edge(line.from, 1), edge(line.to, 1), edge(line.to, -1));
  }
}

}  // namespace Engine
