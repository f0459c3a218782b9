// A band around the silhouettes in _MainTex, as wide as the one of _Offsets says, in pixels.
#include "include/blit"

#ifdef FRAGMENT
uniform vec4 _Offsets[1];

void main() {
    vec2 reach = _Offsets[0].xy * _MainTex_TexelSize.xy;
    vec4 near = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(i & 1, i >> 1) * 2.0 - 1.0;
        near = max(near, texture(_MainTex, v_Uv + corner * reach));
    }
    o_Color = near * (1.0 - texture(_MainTex, v_Uv).a);
}
#endif
