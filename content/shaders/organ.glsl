// An organ as an anatomical plate shows it: moist, brightly lit, with a darker contour that sets it
// off from its neighbours.
#include "include/organ"

#ifdef VERTEX
void main() { PlaceOrgan(); }
#else
void main() {
    vec3 normal = SurfaceNormal();
    vec3 albedo = texture(_MainTex, v_Uv).rgb * v_Shade * _Color.rgb;
    float edge = Edge(normal, v_ToEye);
    float contour = 1.0 - 0.45 * edge * edge * edge;
    float gleam = 0.22 * v_Shade.g * Sheen(normal, v_ToEye, 30.0);
    o_Color = vec4(albedo * (MatteLight(normal) + 0.14) * contour + gleam, 1.0);
}
#endif
