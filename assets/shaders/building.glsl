// A stadium. "_LightMap" lies over it as seen from above, middle grey changing nothing.
// A vertex colour's alpha is how much it depends on light at all: screens and lamps have 0.
#pragma default _LightMapReach 1 1
VARYING vec2 v_Uv;
VARYING vec3 v_Tint;
VARYING float v_Fog;

#ifdef VERTEX
uniform sampler2D _LightMap;
uniform vec2 _LightMapReach;

void main() {
  vec3 position, normal;
  ToWorld(position, normal);
  vec3 mapped = 2.0 * textureLod(_LightMap, a_Position.xz / _LightMapReach * 0.5 + 0.5, 0.0).rgb;
  v_Uv = a_Uv;
  v_Tint = a_Color.rgb * mix(vec3(1.0), Illumination(normal, 0.3) * mapped, a_Color.a);
  v_Fog = FogAmount(position) * (0.4 + 0.6 * a_Color.a);
  gl_Position = ToClip(position);
}
#else
void main() { o_Color = Fogged(vec4(texture(_MainTex, v_Uv, -0.4).rgb * v_Tint, 1.0), v_Fog); }
#endif
