// A see-through shell. It has _Color, tinged by the vertex colour, where it faces the camera and
// turns into _RimColor towards its silhouette; the alphas of the two are the opacities there.
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite Off
#pragma instanced _Color
#pragma default _Color 0.55 0.78 1 0.10
#pragma default _RimColor 0.70 0.86 1 0.78
#pragma default _RimPower 1.8
#pragma default _Gloss 0.10
#include "include/surface"

varying vec4 v_Color;

#ifdef VERTEX
void main() {
    PlaceSurface();
    // At full strength, skin tone would turn the tint muddy.
    v_Color = vec4(mix(a_Color.rgb, vec3(1.0), 0.5), a_Color.a) * _Color;
}
#else
uniform vec4 _RimColor;
// Higher keeps the rim closer to the silhouette.
uniform float _RimPower;
uniform float _Gloss;

void main() {
    vec3 normal = SurfaceNormal();
    float rim = pow(max(Edge(normal, v_ToEye), 1e-4), _RimPower);
    float sheen = _Gloss * Sheen(normal, v_ToEye, 24.0);
    vec4 body = vec4(v_Color.rgb * MatteLight(normal), v_Color.a);
    o_Color = mix(body, _RimColor, rim) + vec4(vec3(2.0 * sheen), sheen);
}
#endif
