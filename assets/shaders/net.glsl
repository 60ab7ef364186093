// A goal's net, with a cord at every whole texture coordinate. While "_MoveNet" is 1 it is pushed out by
// "_BallVelocity" round "_BallPosition". A vertex colour's red is how freely it can move.
VARYING vec2 v_Uv;
VARYING vec3 v_Light;

#ifdef VERTEX
uniform vec3 _BallPosition;
uniform vec3 _BallVelocity;
uniform float _MoveNet;

const float kBulgeRadius = 2.6;

void main() {
  vec3 position = WorldPosition();
  vec3 fromBall = (position - _BallPosition) / kBulgeRadius;
  position += _BallVelocity * (_MoveNet * a_Color.r * exp(-dot(fromBall, fromBall)));
  position.x += 0.05 * a_Color.r * sin(1.3 * u_Time + 0.5 * position.z);
  position.y = max(position.y, 0.0);
  v_Uv = a_Uv;
  v_Light = min(Illumination(vec3(0.0, 1.0, 0.0), 0.0), 1.0) * _Color.rgb;
  gl_Position = ToClip(position);
}
#else
const float kCord = 0.07;  // of a mesh

void main() {
  vec2 pixel = max(fwidth(v_Uv), 1e-4);
  vec2 width = max(vec2(kCord), pixel);
  vec2 cord = clamp((0.5 * width - abs(fract(v_Uv + 0.5) - 0.5)) / pixel + 0.5, 0.0, 1.0) * (kCord / width);
  // Meshes too small to draw become an even veil, rather than a shimmer.
  cord = mix(cord, vec2(kCord), smoothstep(0.3, 0.6, pixel));
  o_Color = vec4(v_Light, 1.0) * min(1.35 * (cord.x + cord.y - cord.x * cord.y), 0.92);
}
#endif
