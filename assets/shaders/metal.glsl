// Polished metal that mirrors an imagined studio, tinted by "_ReflectColor" and the vertex colour: trophies and coins.
#pragma default _ReflectColor 1 1 1 1
VARYING vec2 v_Uv;
VARYING vec4 v_Color;
VARYING vec3 v_Normal;
VARYING vec3 v_FromEye;

#ifdef VERTEX
void main() {
  vec3 position;
  ToWorld(position, v_Normal);
  v_Uv = MainUv();
  v_Color = a_Color;
  v_FromEye = normalize(position - u_CameraPosition);
  gl_Position = ToClip(position);
}
#else
uniform vec4 _ReflectColor;

// A bright ceiling, a dark floor and two upright soft boxes.
float Studio(vec3 direction) {
  float ceiling = smoothstep(-0.25, 0.7, direction.y);
  float keyBox = smoothstep(0.72, 0.93, dot(direction, vec3(-0.66, 0.24, -0.71)));
  float rimBox = smoothstep(0.78, 0.97, dot(direction, vec3(0.95, 0.05, 0.31)));
  return 0.1 + 0.38 * ceiling + 0.75 * keyBox + 0.55 * rimBox;
}

void main() {
  vec3 normal = normalize(v_Normal);
  vec3 surface = texture(_MainTex, v_Uv).rgb * v_Color.rgb;
  float mirrored = Studio(reflect(v_FromEye, normal));
  vec3 diffuse = surface * _Color.rgb * Illumination(normal, 0.3) * 0.75;
  vec3 reflection = (surface * mirrored * 0.7 + max(mirrored - 0.75, 0.0)) * _ReflectColor.rgb;
  o_Color = Premultiplied(vec4(diffuse + reflection, _Color.a));
}
#endif
