// A picture whose colour runs from "_Color" at its left edge to "_Color2" at its right, such as a bar's fill.
// "_FillSpan" holds the left and the right edge of the picture in its texture.
#pragma default _Color2 1 1 1 1
#pragma default _FillSpan 0 1 0 0
uniform vec4 _Color2;
uniform vec4 _FillSpan;

VARYING vec2 v_Uv;
VARYING vec4 v_Tint;

#ifdef VERTEX
void main() {
  v_Uv = MainUv();
  float across = clamp((a_Uv.x - _FillSpan.x) / max(_FillSpan.y - _FillSpan.x, 1e-5), 0.0, 1.0);
  v_Tint = Premultiplied(a_Color * mix(_Color, _Color2, across));
  gl_Position = ToClip(WorldPosition());
}
#else
void main() { o_Color = texture(_MainTex, v_Uv) * v_Tint; }
#endif
