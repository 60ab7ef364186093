#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

struct RenderPass;

/// Lines for a developer to look at. Every perspective camera that draws the screen shows them over the world, a few
/// pixels wide at any distance.
class DebugDraw {
 public:
  struct Line {
    Vector3 from, to;
    Color color;
    /// On the unscaled clock, so that a paused game keeps its lines for their time.
    double until = 0;
  };

  static constexpr float kPixelWidth = 3;

  /// Stays for `duration` seconds; 0 shows it in this frame only.
  static void DrawLine(Vector3 from, Vector3 to, Color color = Color::kWhite, float duration = 0);
  /// From `start` to `start + direction`.
  static void DrawRay(Vector3 start, Vector3 direction, Color color = Color::kWhite, float duration = 0);
  /// Those still to be shown in this frame.
  static std::span<const Line> Lines();

  static void Submit(RenderPass& pass);
};

}  // namespace Engine
