// Rows of fans, cut out of a picture in which magenta stands for their team's colour.
// A vertex colour's red is their light, and its green chooses between the two teams.
#pragma default _LeftColor 0.12 0.4 0.9 1
#pragma default _RightColor 0.95 0.72 0.16 1
VARYING vec2 v_Uv;
VARYING vec3 v_Team;
VARYING vec3 v_Light;
VARYING float v_Fog;

#ifdef VERTEX
uniform vec4 _LeftColor;
uniform vec4 _RightColor;

void main() {
  vec3 position, normal;
  ToWorld(position, normal);
  v_Uv = a_Uv;
  v_Team = mix(_LeftColor.rgb, _RightColor.rgb, a_Color.g);
  v_Light = Illumination(normal, 0.6) * a_Color.r;
  v_Fog = FogAmount(position);
  gl_Position = ToClip(position);
}
#else
void main() {
  vec4 picture = texture(_MainTex, v_Uv);
  if (picture.a < 0.42) discard;
  vec3 color = picture.rgb / picture.a;
  // This is linear in the colour, so it stays true however the picture is filtered.
  float magenta = 0.5 * (color.r + color.b) - color.g;
  color += magenta * (v_Team - vec3(1.0, 0.0, 1.0));
  o_Color = Fogged(vec4(color * v_Light * (gl_FrontFacing ? 1.0 : 0.6), 1.0), v_Fog);
}
#endif
