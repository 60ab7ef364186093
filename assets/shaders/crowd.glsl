// Cards of fans that turn to the camera, cut out of a picture in which magenta stands for their team's colour.
// A vertex colour's red is their light, its green chooses between the two teams, and its blue is 1 at a card's right.
#pragma default _LeftColor 0.12 0.4 0.9 1
#pragma default _RightColor 0.86 0.16 0.2 1
VARYING vec2 v_Uv;
VARYING vec3 v_Team;
VARYING vec3 v_Light;
VARYING float v_Fog;

#ifdef VERTEX
uniform vec4 _LeftColor;
uniform vec4 _RightColor;
uniform float _CardWidth;

void main() {
  vec3 position, normal;
  ToWorld(position, normal);
  vec2 outward = -normalize(normal.xz);
  float reach = (a_Color.b - 0.5) * _CardWidth;
  position.xz -= vec2(outward.y, -outward.x) * reach;
  vec2 sight = normalize(position.xz - u_CameraPosition.xz);
  // Only as far as is needed: seen from the pitch, a row stays nearly straight.
  float fromFront = dot(sight, outward);
  vec2 facing = normalize(sight + outward * fromFront * 1.5);
  position.xz += vec2(facing.y, -facing.x) * reach;

  v_Uv = a_Uv;
  v_Team = mix(_LeftColor.rgb, _RightColor.rgb, a_Color.g);
  v_Light = Illumination(normal, 0.6) * a_Color.r * mix(0.6, 1.0, smoothstep(-0.6, 0.0, fromFront));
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
  o_Color = Fogged(vec4(color * v_Light, 1.0), v_Fog);
}
#endif
