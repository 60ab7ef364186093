// Mown grass with its lines. They are worked out for each pixel, so they are crisp from any distance.
// "_MainTex" is the grain round middle grey. "_OcclusionMap" holds light in red, wear in green and snow in blue.
#pragma default _OcclusionMap clear
VARYING vec2 v_Place;
VARYING vec2 v_MapUv;
VARYING vec3 v_Light;
VARYING float v_Depth;

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  v_Place = position.xz;
  v_MapUv = a_Uv;
  v_Light = Illumination(vec3(0.0, 1.0, 0.0), 0.0);
  gl_Position = ToClip(position);
  v_Depth = gl_Position.w;
}
#else
uniform sampler2D _OcclusionMap;
uniform float _OcclusionStrength;
// The inner corner of each, in the quarter of positive x and z.
uniform vec2 _Corner;
uniform vec2 _PenaltyArea;
uniform vec2 _GoalArea;
uniform float _PenaltySpot;
uniform float _CircleRadius;

const float kHalfLine = 0.16;
const float kSpotRadius = 0.27;
const float kCornerArc = 2.0;
const float kGrainSize = 15.0;
const vec3 kStripes = vec3(7.0, 3.0, 5.0);  // of a half: up to the penalty area, within it, and across
const vec3 kSoil = vec3(0.5, 0.46, 0.27);
const vec3 kSnow = vec3(0.9, 0.93, 0.98);

// The share of a pixel that a line covers, given the distance from its middle and the pixel's size across it.
float Line(float away, float pixel) {
  float width = max(2.0 * kHalfLine, pixel);
  return clamp((0.5 * width - abs(away)) / pixel + 0.5, 0.0, 1.0) * sqrt(2.0 * kHalfLine / width);
}

float Arc(vec2 fromCentre, float radius, vec2 pixel) {
  float away = max(length(fromCentre), 1e-3);
  return Line(away - radius, length(fromCentre * pixel) / away + 1e-4);
}

// The front and the side of an area that reaches to the goal line.
float Area(vec2 at, vec2 corner, vec2 pixel) {
  return max(Line(at.x - corner.x, pixel.x) * step(at.y, corner.y + kHalfLine),
             Line(at.y - corner.y, pixel.y) * step(corner.x, at.x));
}

float Paint(vec2 at, vec2 pixel) {
  vec2 fromSpot = at.x < 0.5 * _PenaltySpot ? at : at - vec2(_PenaltySpot, 0.0);
  float paint = max(Line(min(at.x, _Corner.x - at.x), pixel.x), Line(at.y - _Corner.y, pixel.y));
  paint = max(paint, Area(at, at.x > _GoalArea.x - 5.0 && at.y < _GoalArea.y + 5.0 ? _GoalArea : _PenaltyArea, pixel));
  // The centre circle, the arc before each area and the corner arcs never meet, so one of them is enough.
  bool atCorner = at.y > _PenaltyArea.y;
  float arc = Arc(atCorner ? at - _Corner : fromSpot, atCorner ? kCornerArc : _CircleRadius, pixel);
  paint = max(paint, atCorner || at.x < _PenaltyArea.x ? arc : 0.0);
  paint = max(paint, clamp((kSpotRadius - length(fromSpot)) / min(pixel.x, pixel.y) + 0.5, 0.0, 1.0));
  vec2 inside = step(at, _Corner + kHalfLine + pixel);
  return paint * inside.x * inside.y;
}

// -1 in a dark stripe and 1 in a light one, along and across. The mower turns on the penalty area's line.
vec2 Mown(vec2 place, vec2 pixel) {
  vec3 width = vec3(_PenaltyArea.x, _Corner.x - _PenaltyArea.x, _Corner.y) / kStripes;
  float before = clamp(place.x, -_PenaltyArea.x, _PenaltyArea.x);
  vec2 stripe = vec2(before / width.x + (place.x - before) / width.y, place.y / width.z);
  vec2 fromEdge = (abs(fract(0.5 * stripe + 0.25) - 0.5) * 2.0 - 0.5) * width.xz;
  return clamp(fromEdge / (pixel + 0.12), -1.0, 1.0);
}

void main() {
  vec2 pixel = max(vec2(length(vec2(dFdx(v_Place.x), dFdy(v_Place.x))), length(vec2(dFdx(v_Place.y), dFdy(v_Place.y)))), 1e-4);
  float grain = texture(_MainTex, v_Place / kGrainSize, -0.5).r - 0.5;
  vec4 map = textureLod(_OcclusionMap, v_MapUv, 0.0);

  vec2 mown = Mown(v_Place, pixel);
  vec3 color = _Color.rgb * (1.0 + dot(mown, vec2(0.062, 0.014)) + grain * vec3(0.56, 0.36, 0.3));
  color = mix(color, kSoil * (1.0 + 0.5 * grain), clamp(map.g * (0.75 + 1.6 * grain), 0.0, 1.0));
  color = mix(color, kSnow, clamp(map.b * (1.0 + 1.1 * grain + 0.12 * mown.x), 0.0, 1.0));
  color *= mix(1.0, map.r, _OcclusionStrength * map.a);
  color = mix(color, vec3(1.0 + 0.16 * grain), 0.94 * Paint(abs(v_Place), pixel));
  o_Color = Fogged(vec4(color * v_Light, 1.0), FogAt(v_Depth));
}
#endif
