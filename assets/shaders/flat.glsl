// Plain colour. Stands in for "unlit" where there is no texture, which spares a software rasteriser the look-up.
VARYING vec4 v_Tint;

#ifdef VERTEX
void main() {
  v_Tint = Tint();
  gl_Position = ToClip(WorldPosition());
}
#else
void main() { o_Color = v_Tint; }
#endif
