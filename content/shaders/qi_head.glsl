// The flow's head, on a quad: a bright bead in a breathing halo.
#pragma queue Transparent 101
#include "include/qi"

// From the middle, 1 at the halo's edge.
varying vec2 v_Offset;
varying float v_Breath;

#ifdef VERTEX
void main() {
    v_Offset = a_Position.xy * 2.0;
    v_Breath = 0.85 + 0.15 * sin(u_Time * 4.0);
    gl_Position = ToClip(Lifted(WorldPosition()));
}
#else
void main() {
    float inside = max(1.0 - length(v_Offset), 0.0);
    float halo = inside * inside * inside * v_Breath;
    float bead = smoothstep(0.80, 0.90, inside);
    // Four fine rays.
    vec2 rays = max(1.0 - abs(v_Offset) * 16.0, 0.0);
    float glint = (rays.x + rays.y) * inside * inside * 0.45 * v_Breath;
    float cover = min(1.7 * halo, 1.0);
    vec3 amber = vec3(1.0, 0.30 + 0.5 * inside, 0.08) * cover;
    o_Color = vec4(amber + vec3(1.0, 0.95, 0.85) * (bead + glint), cover);
}
#endif
