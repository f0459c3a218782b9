// An organ as a tinted shell, strongest at its silhouette. The alpha of _Color is its opacity where
// it faces the camera.
#pragma queue Transparent -20
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off
#include "include/organ"

#ifdef VERTEX
void main() { PlaceOrgan(); }
#else
void main() {
    vec3 normal = SurfaceNormal();
    float edge = Edge(normal, v_ToEye);
    vec3 tint = mix(texture(_MainTex, v_Uv).rgb, vec3(1.0), 0.08 + 0.3 * edge) * _Color.rgb;
    float alpha = _Color.a + 0.62 * edge * sqrt(edge);
    float gleam = 0.16 * Sheen(normal, v_ToEye, 30.0);
    o_Color = vec4(tint * alpha + gleam, alpha);
}
#endif
