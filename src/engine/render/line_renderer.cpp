/*
 * Builds a ribbon of quads along a list of points, anew for each pass, since its sideways
 * direction depends on the view. Submit measures the line, then walks it rib by rib, joining each
 * cross-section to the one before. Width, colour and texture coordinate all follow from the share
 * of the length covered so far.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/render_pass.h"

namespace Engine {
namespace {

// Must be even, as AddCap uses up two steps with each quad.
constexpr int kCapSteps = 6;
/// A straight run is cut up this finely for each gradient stop between its ends.
constexpr int kStepsPerInnerStop = 8;

/// The ribbon's cross-section at one point.
struct Rib {
  // `side` runs from -1 to 1 across the ribbon, which gives a v of 0 to 1.
  BatchVertex Edge(float side) const { return {centre + halfWidth * side, {along, 0.5f + side / 2}, color}; }

  Vector3 centre;
  Vector3 halfWidth;
  float along = 0;
  Color32 color;
};

// Fans half a circle out from the centre of the rib. The cosine runs across the width and the sine
// outwards: step 3 of 6 is at 90 degrees, the tip.
void AddCap(DrawList& list, const Rib& rib, Vector3 outward) {
  const Vector3 tip = outward.Normalized() * rib.halfWidth.Length();
  const auto rim = [&](int step) {
    const float angle = Math::kPi * step / kCapSteps;
    BatchVertex vertex = rib.Edge(std::cos(angle));
    vertex.position += tip * std::sin(angle);
    return vertex;
  };
  for (int step = 0; step < kCapSteps; step += 2) list.AddQuad(rib.Edge(0), rim(step), rim(step + 1), rim(step + 2));
}

}  // namespace

Vector3 LineRenderer::PointAt(size_t index) const {
  return useWorldSpace ? positions[index] : node->TransformPoint(positions[index]);
}

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds{positions.empty() ? Position() : PointAt(0), {}};
  for (size_t i = 1; i < positions.size(); ++i) bounds.Encapsulate(PointAt(i));
  // Half the greater width is added on every axis, as the ribbon can turn any way.
  bounds.extents += Vector3::kOne * (std::max(startWidth, endWidth) / 2);
  return bounds;
}

void LineRenderer::Submit(RenderPass& pass, int part) const {
  // Needs two points or more, which PartCount ensures; with none, the subtraction would wrap
  // around.
  const size_t last = positions.size() - 1;
  float length = 0;
  for (size_t i = 0; i < last; ++i) length += Distance(PointAt(i), PointAt(i + 1));
  // `length` is a divisor below.
  if (length <= 0) return;

  const auto ribAt = [&](Vector3 centre, Vector3 heading, float covered) {
    const Vector3 sight = pass.view.orthographic ? pass.view.forward : centre - pass.view.position;
    const Vector3 side = Cross(flat ? Vector3::kDown : sight.Normalized(), heading.Normalized()).Normalized();
    const float along = covered / length;
    return Rib{centre, side * (Math::Lerp(startWidth, endWidth, along) / 2), along, colorGradient.Evaluate(along)};
  };
  const int innerStops = static_cast<int>(colorGradient.stops.size()) - 2;
  // With 4 stops and 3 points, 2 * 8 / 2 gives 8 steps a run. Two stops or fewer give one step.
  const int steps = std::max(1, innerStops * kStepsPerInnerStop / static_cast<int>(last));

  DrawList& list = pass.geometry;
  list.SetPaint(nullptr, MaterialOf(part));
  Rib previous = ribAt(PointAt(0), PointAt(1) - PointAt(0), 0);
  if (roundCaps) AddCap(list, previous, PointAt(0) - PointAt(1));
  float covered = 0;
  for (size_t i = 0; i < last; ++i) {
    const Vector3 from = PointAt(i), run = PointAt(i + 1) - from;
    for (int step = 1; step <= steps; ++step) {
      // The rib at a joint heads from the start of this run to the end of the next, so both runs
      // share one slanted edge. On the final run the index is capped at `last`, and the heading is
      // the run itself.
      const Vector3 heading = step == steps ? PointAt(std::min(i + 2, last)) - from : run;
      covered += run.Length() / steps;
      const Rib rib = ribAt(from + run * (static_cast<float>(step) / steps), heading, covered);
      list.AddQuad(previous.Edge(-1), previous.Edge(1), rib.Edge(1), rib.Edge(-1));
      previous = rib;
    }
  }
  if (roundCaps) AddCap(list, previous, PointAt(last) - PointAt(last - 1));
}

}  // namespace Engine
