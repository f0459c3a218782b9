#include "include/blit"

#ifdef FRAGMENT
void main() { o_Color = texture(_MainTex, v_Uv); }
#endif
