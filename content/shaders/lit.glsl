// A warm, matte surface with a faint rim: vertex colour times _Color times _MainTex.
// Keywords: _ALPHATEST_ON drops what is below _Cutoff; _ALPHABLEND_ON and _ALPHAPREMULTIPLY_ON let
// alpha through, the second with the colour already multiplied by it.
#pragma instanced _Color _MainTex_ST
#pragma optional _MainTex _DetailAlbedoMap
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#pragma default _RimColor 0.20 0.21 0.24 1
#pragma default _EmissionColor 0 0 0 1
#pragma default _Gloss 0.06
#pragma default _Cutoff 0.5
#include "include/surface"

varying vec4 v_Color;
varying vec2 v_Uv;

#ifdef VERTEX
void main() {
    PlaceSurface();
    v_Color = a_Color * _Color;
    v_Uv = Tile(a_Uv, _MainTex_ST);
}
#else
uniform sampler2D _MainTex;
// Mid-grey leaves the colour as it is.
uniform sampler2D _DetailAlbedoMap;
uniform vec4 _RimColor;
uniform vec4 _EmissionColor;
// Strength of the highlight: 0.06 is skin, 0.3 looks wet.
uniform float _Gloss;
uniform float _Cutoff;

void main() {
    vec4 albedo = v_Color;
#ifdef HAS_MainTex
    albedo *= texture(_MainTex, v_Uv);
#endif
#ifdef HAS_DetailAlbedoMap
    albedo.rgb *= 2.0 * texture(_DetailAlbedoMap, v_Uv).rgb;
#endif
#ifdef _ALPHATEST_ON
    if (albedo.a < _Cutoff) discard;
#endif
    vec3 normal = SurfaceNormal();
    float edge = Edge(normal, v_ToEye);
    vec3 color = albedo.rgb * MatteLight(normal) + _EmissionColor.rgb +
                 _Gloss * Sheen(normal, v_ToEye, 14.0) + _RimColor.rgb * (edge * edge * edge);
#if defined(_ALPHAPREMULTIPLY_ON)
    o_Color = vec4(color * albedo.a, albedo.a);
#elif defined(_ALPHABLEND_ON)
    o_Color = vec4(color, albedo.a);
#else
    o_Color = vec4(color, 1.0);
#endif
}
#endif
