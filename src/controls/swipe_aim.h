#pragma once

#include <optional>

#include "core/prelude.h"

namespace Engine {
class Camera;
}

namespace Torvesk::Kestrova {

class Branka;

/// A swipe as a line across the screen, and where that line meets a goal's frame as the camera shows it.
class SwipeAim {
 public:
  struct RefPoint {
    Vector3 point;
    /// How many of the frame's edges it was taken from; with none it is only a corner of the goal.
    int intersectCount = 0;
  };

  /// In pixels.
  SwipeAim(const Camera& camera, Vector2 start, Vector2 end)
      : _camera(camera), _start(start), _direction((end - start).Normalized()) {}

  Vector2 Direction() const { return _direction; }

  /// Where the swipe passes through the goal's mouth: the middle of its way across, or for a slow swipe (`swipeTime`
  /// towards 1) the lower end of it.
  RefPoint FindRefPoint(const Branka& goal, Vector3 planeNormal, float swipeTime) const;
  /// For a goal seen from the front: from its crossing of the goal line at power 0 to that of the bar at 1.
  RefPoint FindFreeKickRefPoint(const Branka& goal, Vector3 planeNormal, float power, bool useDirection) const;

  /// The point of the plane through `worldPoint1` at which the swipe crosses the line through both points. With
  /// `useDirection` only a crossing ahead of its start counts. A miss is answered by a point far below the ground.
  Vector3 WorldSpaceIntersect(Vector3 worldPoint1, Vector3 worldPoint2, Vector3 planeNormal, bool useDirection) const;

 private:
  std::optional<Vector2> ScreenSpaceIntersect(Vector3 worldPoint1, Vector3 worldPoint2, bool useDirection) const;

  const Camera& _camera;
  Vector2 _start, _direction;
};

}  // namespace Torvesk::Kestrova
