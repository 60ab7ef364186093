#pragma once

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon through points. A material's texture is stretched along it, u from start to end.
class LineRenderer : public Renderer {
 public:
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { SetColors(color, color); }
  /// Allocates nothing after its first call.
  void SetColors(Color start, Color end) { colorGradient.stops.assign({{0, start}, {1, end}}); }

  Bounds WorldBounds() const override;
  int PartCount() const override { return positions.size() >= 2; }
  void Submit(RenderPass& pass, int part) const override;

  std::vector<Vector3> positions;
  /// Otherwise the positions are in the node's space. The widths are world units either way.
  bool useWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  Gradient colorGradient;
  /// Lies level, as paint on the ground does, rather than facing the camera.
  bool flat = false;
  bool roundCaps = false;

 private:
  Vector3 PointAt(size_t index) const;
};

}  // namespace Engine
