// The mean of _MainTex at four _Offsets, given in pixels.
#include "include/blit"

#ifdef FRAGMENT
uniform vec4 _Offsets[4];

void main() {
    o_Color = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        o_Color += 0.25 * texture(_MainTex, v_Uv + _Offsets[i].xy * _MainTex_TexelSize.xy);
    }
}
#endif
