// A matt surface, lit at its vertices: props and scenery. "_GlowPower" makes it shine in its own colour.
VARYING vec2 v_Uv;
VARYING vec4 v_Tint;
VARYING float v_Fog;

#ifdef VERTEX
uniform float _GlowPower;

void main() {
  vec3 position, normal;
  ToWorld(position, normal);
  v_Uv = MainUv();
  v_Tint = Tint() * vec4(Illumination(normal, 0.3) + _GlowPower, 1.0);
  v_Fog = FogAmount(position);
  gl_Position = ToClip(position);
}
#else
void main() { o_Color = Fogged(texture(_MainTex, v_Uv) * v_Tint, v_Fog); }
#endif
