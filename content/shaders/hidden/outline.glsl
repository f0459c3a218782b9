// Colours the band by which a blurred silhouette (_MainTex) reaches beyond the sharp one (_Mask).
#pragma blend SrcAlpha OneMinusSrcAlpha
#include "include/blit"

#ifdef FRAGMENT
uniform sampler2D _Mask;
uniform vec4 _Mask_TexelSize;
uniform vec4 _Color;

void main() {
    float halo = texture(_MainTex, v_Uv).r;
    if (halo < 0.01 || halo > 0.99) discard;
    // Two taps across the pixel soften the mask's stair steps.
    vec2 nudge = _Mask_TexelSize.xy * 0.35;
    float inside = 0.5 * (texture(_Mask, v_Uv + nudge).r + texture(_Mask, v_Uv - nudge).r);
    o_Color = vec4(_Color.rgb, _Color.a * smoothstep(0.01, 0.24, halo) * (1.0 - inside));
}
#endif
