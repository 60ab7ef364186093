// A panorama of the upper half of the sky: u runs round the horizon, v from the horizon to the zenith.
// It is drawn as one triangle on the far plane, so only pixels that nothing else covers pay for it.
VARYING vec3 v_Direction;

#ifdef VERTEX
uniform mat4 u_InverseViewProjection;

void main() {
  vec4 nearPoint = u_InverseViewProjection * vec4(a_Position.xy, -1.0, 1.0);
  v_Direction = nearPoint.xyz / nearPoint.w - u_CameraPosition;
  gl_Position = vec4(a_Position.xy, 1.0, 1.0);
}
#else
const float kPi = 3.14159265;

void main() {
  float around = atan(v_Direction.x, v_Direction.z) / (2.0 * kPi);
  float up = atan(v_Direction.y, length(v_Direction.xz)) / (0.5 * kPi);
  o_Color = vec4(textureLod(_MainTex, vec2(around, clamp(up, 0.004, 0.996)), 0.0).rgb * _Color.rgb, 1.0);
}
#endif
