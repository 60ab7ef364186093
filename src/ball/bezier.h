#pragma once

#include "core/prelude.h"

/// Cubic Bezier curves.
namespace Torvesk::Kestrova::Bezier {

/// How far the control points stand off the chord, as a share of its length.
inline constexpr float ControlPointDistanceModifier = 0.25f;

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
void SetBezierControlPoints(Vector3 start, Vector3 end, Vector3& p1, Vector3& p2);

}  // namespace Torvesk::Kestrova::Bezier
