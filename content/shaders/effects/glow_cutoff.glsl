// Erases the target wherever _MainTex is opaque.
#pragma blend Zero OneMinusSrcAlpha
#include "include/blit"

#ifdef FRAGMENT
void main() { o_Color = texture(_MainTex, v_Uv); }
#endif
