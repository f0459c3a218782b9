// A see-through shell. It has _Color (times the vertex colour) where it faces the camera and turns
// into _RimColor towards its silhouette; the alphas of the two are the opacities there.
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite Off
#pragma instanced _Color
#pragma default _Color 0.80 0.90 1 0.10
#pragma default _RimColor 0.78 0.87 0.96 0.72
#pragma default _RimPower 2.2
#pragma default _Gloss 0.10
#include "include/lighting"

varying vec3 v_Normal;
varying vec3 v_ToEye;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    v_Normal = ToViewSpace(WorldNormal());
    v_ToEye = ToViewSpace(normalize(ToEye(world)));
    v_Color = a_Color * _Color;
    gl_Position = ToClip(world);
}
#else
uniform vec4 _RimColor;
// Higher keeps the rim closer to the silhouette.
uniform float _RimPower;
uniform float _Gloss;

void main() {
    vec3 normal = v_Normal * inversesqrt(max(dot(v_Normal, v_Normal), 1e-12));
    float rim = pow(max(Edge(normal, v_ToEye), 1e-4), _RimPower);
    float sheen = _Gloss * Sheen(normal, v_ToEye, 24.0);
    vec4 body = vec4(v_Color.rgb * MatteLight(normal), v_Color.a);
    o_Color = mix(body, _RimColor, rim) + vec4(vec3(2.0 * sheen), sheen);
}
#endif
