/*
 * Carries a swipe from the screen into the world. An edge given by two world points is projected
 * to pixels and crossed with the swipe's line, and a ray through that crossing is followed to a
 * plane. The reference-point methods do this for the goal's edges and blend the results.
 */
#include "controls/swipe_aim.h"

#include "ball/branka.h"
#include "ball/football_math.h"
#include "engine/render/camera.h"

namespace Torvesk::Kestrova {
namespace {

// Its height sorts it below real crossings and fails the `y > 0` test, so `FindRefPoint` needs no
// separate check for misses.
constexpr Vector3 kMissed{0, -1000, 0};
enum Corner { kFootA, kFootB, kTopA, kTopB };

}  // namespace

SwipeAim::RefPoint SwipeAim::FindRefPoint(const Branka& goal, Vector3 planeNormal, float swipeTime) const {
  const auto cross = [&](Corner a, Corner b) {
    return WorldSpaceIntersect(goal.GetCorner(a), goal.GetCorner(b), planeNormal, true);
  };
  std::array crossings{cross(kTopA, kTopB), cross(kFootA, kFootB), cross(kTopB, kFootB), cross(kTopA, kFootA)};
  SortWith(crossings, [](Vector3 a, Vector3 b) { return CompareValues(a.y, b.y); });

  // The lowest of the four lies outside the mouth or on its goal line.
  const auto lower = std::find_if(crossings.begin() + 1, crossings.end(), [](Vector3 point) { return point.y > 0; });
  if (lower == crossings.end()) return {goal.GetCorner(kTopA), 0};
  if (lower + 1 == crossings.end()) return {*lower, 1};
  // With crossings at heights 1 and 2, a `swipeTime` of 0 gives their midpoint at 1.5, 0.5 gives
  // 1.25 and 1 gives the lower one.
  return {Lerp((lower[0] + lower[1]) / 2, *lower, swipeTime), 2};
}

SwipeAim::RefPoint SwipeAim::FindFreeKickRefPoint(const Branka& goal, Vector3 planeNormal, float power,
                                                  bool useDirection) const {
  const Vector3 line = WorldSpaceIntersect(goal.GetCorner(kFootA), goal.GetCorner(kFootB), planeNormal, useDirection);
  const Vector3 bar = WorldSpaceIntersect(goal.GetCorner(kTopA), goal.GetCorner(kTopB), planeNormal, useDirection);
  return {Lerp(line, bar, power), 1};
}

Vector3 SwipeAim::WorldSpaceIntersect(Vector3 worldPoint1, Vector3 worldPoint2, Vector3 planeNormal,
                                      bool useDirection) const {
  const std::optional<Vector2> crossing = ScreenSpaceIntersect(worldPoint1, worldPoint2, useDirection);
  if (!crossing) return kMissed;
  const Ray ray = _camera.ScreenPointToRay(*crossing);
  Vector3 point;
  // The plane passes through `worldPoint1`, so that point still lies on it when the ray yields no
  // intersection.
  return FootballMath::LinePlaneIntersection(point, ray.origin, ray.direction, planeNormal, worldPoint1) ? point
                                                                                                         : worldPoint1;
}

std::optional<Vector2> SwipeAim::ScreenSpaceIntersect(Vector3 worldPoint1, Vector3 worldPoint2,
                                                      bool useDirection) const {
  const Vector2 a = _camera.WorldToScreenPoint(worldPoint1).XY(), b = _camera.WorldToScreenPoint(worldPoint2).XY();
  Vector3 crossing;
  if (!FootballMath::LineLineIntersection(crossing, Vector3(a), Vector3((b - a).Normalized()), Vector3(_start),
                                          Vector3(_direction))) {
    return {};
  }
  // For a swipe going straight up from y 100, a crossing at y 300 gives 200 and counts; one at y
  // 50 gives -50 and is dropped.
  if (useDirection && Dot(_direction, crossing.XY() - _start) <= 0) return {};
  return crossing.XY();
}

}  // namespace Torvesk::Kestrova
