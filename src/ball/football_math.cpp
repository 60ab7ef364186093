/*
 * Solves lines, planes and circles in closed form, and follows a ball under drag step by step. The
 * functions keep no state between calls, though the flight ones read the engine's gravity.
 * NajdiVelocity takes its first guess from DajSem, which ignores drag, then corrects it by the
 * landings that KamDopadne simulates.
 */
#include "ball/football_math.h"

#include "engine/math/trigonometry.h"
#include "engine/physics/physics.h"

namespace Torvesk::Kestrova::FootballMath {
namespace {

constexpr int kMaxLandingSteps = 1000;
constexpr int kSearchAttempts = 9;
/// A share of the distance.
constexpr float kLandingTolerance = 0.03f;

// The comparisons are strict, so a start exactly on the line is no crossing. From 2 to -1 with min
// 0 the point lies 2/3 along; with no crossing it is `a` if that is already below, else `b`.
bool FallsThrough(Vector3& point, Vector3 a, Vector3 b, float min, int axis) {
  const bool crosses = a[axis] > min && b[axis] < min;
  point = crosses ? Lerp(a, b, (a[axis] - min) / (a[axis] - b[axis])) : (a[axis] < min ? a : b);
  return crosses;
}

}  // namespace

// The line is endless both ways, so the point can lie behind linePoint. A line within the plane
// gives planePoint itself; one parallel to it but outside gives a zero vector and false.
bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint) {
  const float gap = Dot(planePoint - linePoint, planeNormal);
  const float approach = Dot(lineVec, planeNormal);
  intersection = approach != 0 ? linePoint + lineVec * (gap / approach) : (gap == 0 ? planePoint : Vector3());
  return approach != 0 || gap == 0;
}

bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                          Vector3 lineVec2) {
  constexpr float kTolerance = 0.0001f;
  const Vector3 normal = Cross(lineVec1, lineVec2);
  const Vector3 between = linePoint2 - linePoint1;
  // The first test rejects parallel lines, the second lines that pass each other in space.
  // Directions are not normalized, so very short ones fail too: two of length 0.05 at right angles
  // give 0.00000625.
  const bool meet = normal.LengthSquared() > kTolerance && std::abs(Dot(between, normal)) < kTolerance;
  intersection =
      meet ? linePoint1 + lineVec1 * (Dot(Cross(between, lineVec2), normal) / normal.LengthSquared()) : Vector3();
  return meet;
}

Vector3 ClosestPointOnLine(Vector3 p, Vector3 from, Vector3 to) {
  const Vector3 line = to - from;
  return line.LengthSquared() < Math::kTiny ? from : from + line * (Dot(p - from, line) / line.LengthSquared());
}

bool ClosestPointsOnTwoLines(Vector3& c1, Vector3& c2, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                             Vector3 lineVec2) {
  c1 = c2 = {};
  const float a = Dot(lineVec1, lineVec1), b = Dot(lineVec1, lineVec2), e = Dot(lineVec2, lineVec2);
  const float denominator = a * e - b * b;
  if (denominator == 0) return false;

  const float c = Dot(lineVec1, linePoint1 - linePoint2), f = Dot(lineVec2, linePoint1 - linePoint2);
  c1 = linePoint1 + lineVec1 * ((b * f - c * e) / denominator);
  c2 = linePoint2 + lineVec2 * ((a * f - c * b) / denominator);
  return true;
}

bool GetClosestPointOnFiniteLine(Vector3& ret, Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  const Vector3 direction = (lineEnd - lineStart).Normalized();
  ret = lineStart + direction * Math::Clamp(Dot(point - lineStart, direction), 0.0f, Distance(lineStart, lineEnd));
  // True means that the point is at least 1 m off the segment. A nearer one is handed back
  // unchanged, with false.
  if (DistanceSquared(ret, point) >= 1) return true;
  ret = point;
  return false;
}

bool CircleCircleIntersection(Vector2 c1, float r1, Vector2 c2, float r2, Vector2& p1, Vector2& p2) {
  p1 = p2 = {};
  const float d = Distance(c1, c2);
  if (r1 <= 0 || r2 <= 0 || d <= 0) return false;
  const float cosine = (r1 * r1 + d * d - r2 * r2) / (2 * r1 * d);
  if (std::abs(cosine) > 1) return false;
  const float along = cosine * r1, across = std::sqrt(1 - cosine * cosine) * r1;
  // Circles that only touch fail here, and so do those whose chord does not lie on c2's side of
  // c1. With radii of 5 and centres 8 apart, along is 4 and across 3.
  if (along <= 0 || across <= 0) return false;

  const Vector2 axis = (c2 - c1) / d;
  const Vector2 side = Vector2(axis.y, -axis.x) * across;
  p1 = c1 + axis * along + side;
  p2 = c1 + axis * along - side;
  return true;
}

bool LineCircleIntersection(Vector2 c, float r, Vector3 p1, Vector3 p2, Vector3& i1, Vector3& i2) {
  i1 = i2 = {};
  const Vector3 line = (p2 - p1).Flat();
  const Vector2 fromCentre = p1.XZ() - c;
  const float a = line.LengthSquared(), b = 2 * Dot(fromCentre, line.XZ());
  const float discriminant = b * b - 4 * a * (fromCentre.LengthSquared() - r * r);
  if (a <= 1e-7f || discriminant < 0) return false;

  const float root = std::sqrt(discriminant);
  i1 = p1.Flat() + line * ((root - b) / (2 * a));
  // A tangent fills i1 but still answers false. With two crossings, i1 is the one farther along
  // from p1 to p2.
  if (discriminant == 0) return false;
  i2 = p1.Flat() + line * ((-root - b) / (2 * a));
  return true;
}

bool CalculateInterceptCourse(Vector3 aTargetPos, Vector3 aTargetSpeed, Vector3 aInterceptorPos,
                              float aInterceptorSpeed, Vector3& pos) {
  pos = {};
  const Vector3 gap = aTargetPos - aInterceptorPos;
  const float c = gap.LengthSquared(), d = Dot(aTargetSpeed, gap);
  const float discriminant = d * d - (aTargetSpeed.LengthSquared() - Math::Square(aInterceptorSpeed)) * c;
  if (c <= 0 || discriminant < 0.1f) return false;

  // The roots are reciprocals of the time, so the larger is the sooner.
  const float soonest = (std::sqrt(discriminant) - d) / c;
  if (soonest < 0.0001f) return false;
  // This is a velocity, not a place, and its length is the interceptor's speed. A target 10 m off
  // in x that runs at 3 along z, chased at 5, gives a reciprocal of 0.4, so 2.5 s and (4, 0, 3).
  pos = aTargetSpeed + gap * soonest;
  return true;
}

Vector3 PriesecnikY(Vector3 a, Vector3 b, float min) {
  Vector3 point;
  FallsThrough(point, a, b, min, 1);
  return point;
}

bool PriesecnikX(Vector3& i, Vector3 a, Vector3 b, float min) { return FallsThrough(i, a, b, min, 0); }

Vector3 KamDopadne(Vector3 position, Vector3 velocity, float drag) {
  float maxY, time;
  return KamDopadne(position, velocity, drag, maxY, time);
}

Vector3 KamDopadne(Vector3 position, Vector3 velocity, float drag, float& maxY, float& timeToIntersect) {
  const float g = Physics::Gravity().y;
  maxY = position.y;
  timeToIntersect = 0;
  for (int step = 0; step < kMaxLandingSteps; ++step) {
    velocity = PhysicsStep(velocity, g, drag, Time::kFixedDelta, true);
    const Vector3 next = position + velocity * Time::kFixedDelta;
    maxY = std::max(maxY, next.y);
    timeToIntersect += Time::kFixedDelta;
    if (next.y < 0) return PriesecnikY(position, next, 0);
    position = next;
  }
  // With no landing within the step limit, the last position is returned as it is, still in the
  // air.
  return position;
}

Vector3 DajSem(Vector3 currentPosition, Vector3 targetPosition, Vector3 offset, float initialAngle, float angleOffset) {
  const Vector3 way = targetPosition + offset - currentPosition;
  const float distance = way.Flat().Length();
  // Straight up or down there is no such velocity, and the formula would give no number.
  if (distance == 0) return {};

  const float elevation = initialAngle * Math::kDegToRad;
  // A target above the start is treated as level. For 10 m at 45 degrees and a gravity of 9.81 the
  // drop is 10 and groundSpeed about 7.0. The drop must be above 0, so a level target needs a
  // positive angle.
  const float drop = std::max(-way.y, 0.0f) + distance * Math::Tan(elevation);
  const float groundSpeed = std::sqrt(0.5f * Physics::Gravity().Length() * distance * distance / drop);
  return Quaternion::FromYaw(Yaw(way) + angleOffset) * Vector3(0, Math::Tan(elevation) * groundSpeed, groundSpeed);
}

Vector3 NajdiVelocity(Vector3 startPosition, Vector3 targetPosition, Vector3 offset, float initialAngle,
                      float angleOffset, float drag) {
  const float distance = Distance(startPosition, targetPosition);
  if (distance <= 0) return {};

  const Vector3 inVacuum = DajSem(startPosition, targetPosition, offset, initialAngle, angleOffset);
  float scale = 1, step = 0.1f;
  for (int attempt = 0; attempt < kSearchAttempts; ++attempt) {
    const Vector3 landing = KamDopadne(startPosition, inVacuum * scale, drag);
    if (Distance(landing, targetPosition) < distance * kLandingTolerance) break;
    if (Distance(landing, startPosition) > distance) {
      // Each overshoot halves the step for good: 1, 1.1, 1.2 is too far, then back to 1.15. A
      // scale changed on the ninth try is returned without being checked.
      step /= 2;
      scale -= step;
    } else {
      scale += step;
    }
  }
  return inVacuum * scale;
}

}  // namespace Torvesk::Kestrova::FootballMath
