#pragma once

#include "core/prelude.h"

/// Geometry for aiming and goalkeeping, and the ball's flight law. The live ball and every prediction take their steps
/// from here, which is why they agree.
namespace Torvesk::Kestrova::FootballMath {

inline constexpr float AirDensity = 1.225f;
inline constexpr float Radius = 0.125f;
inline constexpr float CrossSection = 0.049087387f;

// Geometry. Outputs are zero on failure unless said otherwise.

/// A line that lies in the plane meets it at `planePoint`.
bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint);
bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                          Vector3 lineVec2);
/// On the whole line, not only between the two points.
Vector3 ClosestPointOnLine(Vector3 p, Vector3 from, Vector3 to);
bool ClosestPointsOnTwoLines(Vector3& c1, Vector3& c2, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                             Vector3 lineVec2);
/// False, with the point itself, when that is within a metre of the segment.
bool GetClosestPointOnFiniteLine(Vector3& ret, Vector3 point, Vector3 lineStart, Vector3 lineEnd);
bool CircleCircleIntersection(Vector2 c1, float r1, Vector2 c2, float r2, Vector2& p1, Vector2& p2);
/// On the ground; `c` is (x, z). A tangent gives `i1` but answers false.
bool LineCircleIntersection(Vector2 c, float r, Vector3 p1, Vector3 p2, Vector3& i1, Vector3& i2);
/// `pos` is the velocity at which the interceptor meets the target soonest.
bool CalculateInterceptCourse(Vector3 aTargetPos, Vector3 aTargetSpeed, Vector3 aInterceptorPos,
                              float aInterceptorSpeed, Vector3& pos);
/// Where the step from `a` to `b` falls through `min`. When it does not: `a` if that is already below, else `b`.
Vector3 PriesecnikY(Vector3 a, Vector3 b, float min);
bool PriesecnikX(Vector3& i, Vector3 a, Vector3 b, float min);
/// -1 below the interval, 1 above it, 0 inside.
constexpr int IntervalComparison(float x, float lowerBound, float upperBound) {
  return x < lowerBound ? -1 : (x > upperBound ? 1 : 0);
}

// Flight

constexpr float GravityWithMult(float g, float mult) { return g * mult * mult; }

/// One step of quadratic air drag.
inline Vector3 QDrag(Vector3 velocity, float drag, float fdt) {
  return velocity - velocity * (velocity.Length() * AirDensity * drag * CrossSection * 0.5f * fdt);
}

/// The velocity one step later. On the ground `drag` is a linear damping per second.
inline Vector3 PhysicsStep(Vector3 velocity, float g, float drag, float fdt, bool inAir) {
  if (drag > 0) velocity = inAir ? QDrag(velocity, drag, fdt) : velocity * (1 - drag * fdt);
  if (g < 0) velocity.y += g * fdt;
  return velocity;
}

constexpr Vector3 ApplyRestitution(Vector3 velocity, Vector3 normal, Vector3 koef) {
  return Reflect(velocity, normal) * koef;
}
constexpr Vector3 ApplyRestitution(Vector3 velocity, Vector3 normal, float koef) {
  return Reflect(velocity, normal) * koef;
}

/// Where a ball first comes down to height 0, under plain gravity.
Vector3 KamDopadne(Vector3 position, Vector3 velocity, float drag);
Vector3 KamDopadne(Vector3 position, Vector3 velocity, float drag, float& maxY, float& timeToIntersect);
/// The launch velocity that would land on the target in a vacuum.
Vector3 DajSem(Vector3 currentPosition, Vector3 targetPosition, Vector3 offset, float initialAngle, float angleOffset);
/// The same through air, found by search to within 3 % of the distance.
Vector3 NajdiVelocity(Vector3 startPosition, Vector3 targetPosition, Vector3 offset, float initialAngle,
                      float angleOffset, float drag);

}  // namespace Torvesk::Kestrova::FootballMath
