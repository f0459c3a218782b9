// An organ alight with qi of _Color: it breathes, bright waves rise through it, and its edges burn
// white. Keyword ZONE makes it a veil of light for premultiplied blending, in the picture's colours.
#include "include/organ"

varying float v_Wave;
varying float v_Breath;

#ifdef VERTEX
void main() {
    PlaceOrgan();
    vec3 p = WorldPosition();
    v_Wave = 1.65 * p.y + 0.5 * length(p.xz) + 0.07 * sin(7.0 * p.x + 1.3 * u_Time) -
             0.45 * u_Time;
    v_Breath = 1.0 + 0.1 * sin(2.1 * u_Time);
}
#else
void main() {
    vec3 picture = texture(_MainTex, v_Uv).rgb;
    float edge = Edge(SurfaceNormal(), v_ToEye);
    float wave = abs(2.0 * fract(v_Wave) - 1.0);
    wave = wave * wave * wave * (4.0 - 3.0 * wave);
    float heat = (0.85 * edge * sqrt(edge) + 0.3 * wave) * v_Breath;
#ifdef ZONE
    vec3 light = mix(picture, _Color.rgb, 0.2) * (0.3 + 1.3 * heat) + 0.4 * heat * heat;
    o_Color = vec4(light, 0.3 + 0.3 * edge);
#else
    // The picture keeps vessels and fissures legible in the glare.
    float relief = (0.45 + 0.5 * picture.r) * v_Shade.g;
    o_Color = vec4(_Color.rgb * (relief * v_Breath + heat) + vec3(0.8, 0.75, 0.55) * heat * heat, 1.0);
#endif
}
#endif
