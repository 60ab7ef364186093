/*
 * Evaluates cubic curves and derives inner control points that lift a curve off its chord.
 */
#include "ball/bezier.h"

namespace Torvesk::Kestrova::Bezier {
namespace {

/// The way from start to end, turned a quarter about the x axis.
Vector3 GetControlVector(Vector3 start, Vector3 end) {
  const Vector3 v = end - start;
  // The sign of z picks the turn, so y comes out as |z|: ways of (0, 0, 4) and (0, 0, -4) both
  // give (0, 1, 0).
  return (end.z >= start.z ? Vector3(v.x, v.z, -v.y) : Vector3(v.x, -v.z, v.y)).Normalized();
}

}  // namespace

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const Vector3 c = 3 * (p1 - p0);
  const Vector3 b = 3 * (p2 - p1) - c;
  const Vector3 a = p3 - p0 - c - b;
  // At t = 1 the terms add up to p3.
  return ((a * t + b) * t + c) * t + p0;
}

void SetBezierControlPoints(Vector3 start, Vector3 end, Vector3& p1, Vector3& p2) {
  const float reach = Distance(start, end) * ControlPointDistanceModifier;
  const Vector3 middle = (start + end) / 2;
  p1 = middle + reach * GetControlVector(middle, start);
  p2 = end + reach * GetControlVector(start, end);
}

}  // namespace Torvesk::Kestrova::Bezier
