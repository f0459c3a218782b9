// An organ as a tinted shell, strongest at its silhouette.
#pragma queue Transparent -20
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off
#include "include/organ"

#ifdef VERTEX
void main() { PlaceOrgan(); }
#else
// x where it faces the camera, and y more at the silhouette.
uniform vec4 _Opacity;

void main() {
    vec3 normal = SurfaceNormal();
    float edge = Edge(normal, v_ToEye);
    vec3 tint = mix(texture(_MainTex, v_Uv).rgb, vec3(1.0), 0.08 + 0.3 * edge) * _Color.rgb;
    float alpha = _Opacity.x + _Opacity.y * edge * sqrt(edge);
    float gleam = 0.16 * Sheen(normal, v_ToEye, 30.0);
    o_Color = vec4(tint * alpha + gleam, alpha);
}
#endif
