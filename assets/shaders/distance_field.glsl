// Glyphs from a distance-field atlas, in which 0.5 is the outline.
VARYING vec2 v_Uv;
VARYING vec4 v_Tint;

#ifdef VERTEX
void main() {
  v_Uv = MainUv();
  v_Tint = Tint();
  gl_Position = ToClip(WorldPosition());
}
#else
void main() { o_Color = v_Tint * Coverage(texture(_MainTex, v_Uv).r - 0.5); }
#endif
