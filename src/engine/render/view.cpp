/*
 * Derives the frustum's planes and the camera's axes from its matrices, then uses them to cull
 * boxes and estimate sizes on screen.
 */
#include "engine/render/view.h"

namespace Engine {

View::View(const Matrix4& cameraToWorld, const Matrix4& projection)
    : viewProjection(projection * cameraToWorld.Inverse()),
      position(cameraToWorld.Translation()),
      orthographic(projection.Row(3).z == 0),
      right(cameraToWorld.Column(0)),
      up(cameraToWorld.Column(1)),
      forward(cameraToWorld.Column(2)),
      _zoom(projection.Row(1).y / 2) {
  const Vector4 w = viewProjection.Row(3);
  for (int plane = 0; plane < 6; ++plane) {
    const Vector4 axis = viewProjection.Row(plane / 2);
    const float side = plane % 2 ? -1 : 1;
    // A visible point has -w <= x <= w, so w + x and w - x are both at least 0; y and z work
    // alike.
    _planes[plane] = {w.XYZ() + axis.XYZ() * side, w.w + axis.w * side};
  }
}

bool View::MaySee(const Bounds& bounds) const {
  return std::ranges::all_of(_planes, [&](const Vector4& plane) {
    // The extents add the box's reach towards the plane's inside: centre at -3 with reach 2 gives
    // -1, which is outside.
    return Dot(plane.XYZ(), bounds.center) + plane.w + Dot(Abs(plane.XYZ()), bounds.extents) >= 0;
  });
}

float View::ScreenShare(Vector3 at, float size) const {
  return size * _zoom / (orthographic ? 1 : std::max(Distance(at, position), kVectorTolerance));
}

}  // namespace Engine
