// Texture times colour, without light or fog: sprites, particles, lines and the UI.
VARYING vec2 v_Uv;
VARYING vec4 v_Tint;

#ifdef VERTEX
void main() {
  v_Uv = MainUv();
  v_Tint = Tint();
  gl_Position = ToClip(WorldPosition());
}
#else
void main() { o_Color = texture(_MainTex, v_Uv) * v_Tint; }
#endif
