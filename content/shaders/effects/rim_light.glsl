// A glossy surface of _Color times _MainTex whose edges shine in _RimColor. With BUMP defined, the
// red of _BumpMap is a height that dents it.
#pragma default _Color 1 1 1 1
#pragma default _RimColor 1 1 1 1
#include "include/surface"

varying vec2 v_Uv;
varying vec3 v_Tint;

#ifdef VERTEX
void main() {
    PlaceSurface();
    v_Uv = a_Uv;
    v_Tint = a_Color.rgb;
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _BumpMap;
uniform vec4 _Color;
uniform vec4 _RimColor;

void main() {
    vec3 normal = SurfaceNormal();
#ifdef BUMP
    float height = texture(_BumpMap, v_Uv).r;
    normal = normalize(normal - 4.0 * vec3(dFdx(height), dFdy(height), 0.0));
#endif
    float edge = Edge(normal, v_ToEye);
    vec3 albedo = texture(_MainTex, v_Uv).rgb * v_Tint * _Color.rgb;
    vec3 lit = albedo * MatteLight(normal) + 0.25 * Sheen(normal, v_ToEye, 30.0);
    o_Color = vec4(mix(lit, _RimColor.rgb, min(1.6 * edge, 1.0)), 1.0);
}
#endif
