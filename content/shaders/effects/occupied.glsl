// Fills every pixel of an object with white, or with COLOR where the including text defines it.
#ifndef COLOR
#define COLOR vec4(1.0)
#endif

#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() { o_Color = COLOR; }
#endif
