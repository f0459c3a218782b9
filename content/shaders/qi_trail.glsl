// The flow's trail: a white-hot thread in a halo of the ribbon's colour, with slow pulses that run
// up it towards the head.
#pragma queue Transparent 100
#include "include/qi"

varying vec4 v_Color;
// Across the glow from -1 to 1, and from the head to the tail from 0 to 1.
varying vec2 v_Place;

#ifdef VERTEX
void main() {
    float pulse = 0.5 + 0.5 * sin(a_Uv.x * 26.0 + u_Time * 4.0);
    v_Color = a_Color * vec4(1.0, 1.0, 1.0, 1.0 - 0.25 * pulse * min(a_Uv.x * 5.0, 1.0));
    v_Place = vec2(a_Uv.y * 2.0 - 1.0, a_Uv.x);
    gl_Position = ToClip(Lifted(WorldPosition()));
}
#else
void main() {
    float inside = max(1.0 - abs(v_Place.x), 0.0);
    float thread = smoothstep(0.76, 0.92, inside);
    // The halo deepens outwards and covers what is behind, so it shows over a pale organ too.
    float alpha = smoothstep(0.0, 0.95, inside) * inside * v_Color.a;
    vec3 halo = v_Color.rgb * mix(vec3(1.0, 0.45, 0.1), vec3(1.0), inside * inside);
    vec3 color = mix(halo, vec3(1.0, 0.98, 0.88), thread * (0.85 - 0.85 * v_Place.y));
    o_Color = vec4(color * alpha, alpha);
}
#endif
