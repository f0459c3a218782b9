// Spreads the red channel: four filtered taps, _Spread source pixels out along the diagonals.
#include "include/blit"

#ifdef FRAGMENT
uniform float _Spread;

void main() {
    vec2 a = _MainTex_TexelSize.xy * _Spread, b = vec2(a.x, -a.y);
    o_Color = 0.25 * (texture(_MainTex, v_Uv + a) + texture(_MainTex, v_Uv - a) +
                      texture(_MainTex, v_Uv + b) + texture(_MainTex, v_Uv - b));
}
#endif
