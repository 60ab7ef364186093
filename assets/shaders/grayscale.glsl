// An unlit picture that can lose its colour.
VARYING vec2 v_Uv;
VARYING vec4 v_Tint;

#ifdef VERTEX
void main() {
  v_Uv = MainUv();
  v_Tint = Tint();
  gl_Position = ToClip(WorldPosition());
}
#else
uniform float _GrayscaleAmount;

void main() {
  vec4 color = texture(_MainTex, v_Uv) * v_Tint;
  float luminance = dot(color.rgb, vec3(0.3, 0.59, 0.11));
  o_Color = vec4(mix(color.rgb, vec3(luminance), _GrayscaleAmount), color.a);
}
#endif
