#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/matrix.h"

namespace Engine {

/// Where a camera stands and what it sees, fixed for one pass.
struct View {
  View() = default;
  View(const Mat4& cameraToWorld, const Mat4& projection);

  /// False only when the box is certainly outside the frustum.
  bool MaySee(const Bounds& bounds) const;
  /// The share of the target's height that something of this size takes at this place.
  float ScreenShare(Vec3 at, float size) const;
  float DepthOf(Vec3 point) const;

  Mat4 viewProjection{1};
  Vec3 position{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};

 private:
  std::array<Vec4, 6> _planes{};
  float _zoom = 1;
};

}  // namespace Engine
