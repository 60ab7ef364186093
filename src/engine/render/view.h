#pragma once

#include <array>

#include "engine/math/matrix.h"
#include "engine/math/shapes.h"

namespace Engine {

/// Where a camera stands and what it sees, fixed for one pass.
struct View {
  View() = default;
  View(const Matrix4& cameraToWorld, const Matrix4& projection);

  /// False only when the box is certainly outside the frustum.
  bool MaySee(const Bounds& bounds) const;
  /// The share of the target's height that something of this size takes at this place.
  float ScreenShare(Vector3 at, float size) const;
  float DepthOf(Vector3 point) const { return Dot(point - position, forward); }

  Matrix4 viewProjection;
  Vector3 position;
  bool orthographic = false;
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Vector3 forward{0, 0, 1};

 private:
  std::array<Vector4, 6> _planes{};
  float _zoom = 1;
};

}  // namespace Engine
