// Cloth in the wind. u runs from the pole, where it is still, to the free edge; v is the flag's width.
VARYING vec4 v_Color;

#ifdef VERTEX
void main() {
  vec3 position, normal;
  ToWorld(position, normal);
  float phase = 6.0 * a_Uv.x - 5.0 * u_Time + 0.21 * (a_Position.x + a_Position.z);
  position += (normal + vec3(0.0, 0.3, 0.0)) * (0.14 * a_Uv.x * a_Uv.y * sin(phase));
  vec3 light = Illumination(vec3(0.0, 1.0, 0.0), 0.0) * (0.92 + 0.14 * cos(phase) * min(4.0 * a_Uv.x, 1.0));
  v_Color = vec4(mix(a_Color.rgb * light, u_FogColor, FogAmount(position)), 1.0);
  gl_Position = ToClip(position);
}
#else
void main() { o_Color = v_Color; }
#endif
