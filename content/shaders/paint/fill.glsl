// Replaces the target by _MainTex times _Color, plus _Offset.
#include "include/blit"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _Offset;

void main() { o_Color = texture(_MainTex, v_Uv) * _Color + _Offset; }
#endif
