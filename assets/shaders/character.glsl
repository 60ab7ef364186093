// People and the ball: soft wrapped light, a rim and a highlight. "_Detail" is laid over the main texture by its alpha.
#pragma default _Detail clear
#pragma default _Rim 0.22
#pragma default _Gloss 0.08
VARYING vec2 v_Uv;
VARYING vec4 v_Tint;
VARYING vec3 v_Normal;
VARYING vec3 v_ToEye;

#ifdef VERTEX
void main() {
  vec3 position;
  ToWorld(position, v_Normal);
  v_Uv = MainUv();
  v_Tint = Tint();
  v_ToEye = normalize(u_CameraPosition - position);
  gl_Position = ToClip(position);
}
#else
uniform sampler2D _Detail;
uniform float _Rim;
uniform float _Gloss;

void main() {
  vec4 surface = texture(_MainTex, v_Uv);
  vec4 detail = texture(_Detail, v_Uv);
  surface.rgb = surface.rgb * (1.0 - detail.a) + detail.rgb;

  vec3 normal = normalize(v_Normal);
  float edge = 1.0 - clamp(dot(normal, v_ToEye), 0.0, 1.0);
  float highlight = pow(max(dot(normal, normalize(v_ToEye + u_ToLight[0])), 0.0), 24.0);
  vec3 sheen = u_AmbientSky * (2.0 * _Rim * edge * edge * edge) + u_LightColor[0] * (_Gloss * highlight);
  o_Color = vec4(surface.rgb * Illumination(normal, 0.45) + sheen * surface.a, surface.a) * v_Tint;
}
#endif
