// _SceneTex with a line of _Color, _Width pixels wide, around what is white in _MainTex. It looks
// for that on _Iterations rings, the outer of which fade by _Gradient.
#include "include/blit"

#ifdef FRAGMENT
uniform sampler2D _SceneTex;
uniform vec4 _Color;
uniform float _Width;
uniform float _Iterations;
uniform float _Gradient;

const int kSpokes = 8;

void main() {
    float rings = max(_Iterations, 1.0), near = 0.0;
    for (float ring = 1.0; ring <= rings; ++ring) {
        vec2 reach = _MainTex_TexelSize.xy * _Width * ring / rings;
        float strength = 1.0 - _Gradient * (ring - 1.0) / rings;
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            float angle = 6.2831853 * float(spoke) / float(kSpokes);
            vec2 at = v_Uv + reach * vec2(cos(angle), sin(angle));
            near = max(near, strength * textureLod(_MainTex, at, 0.0).r);
        }
    }
    float line = near * (1.0 - texture(_MainTex, v_Uv).r) * _Color.a;
    o_Color = mix(texture(_SceneTex, v_Uv), vec4(_Color.rgb, 1.0), line);
}
#endif
