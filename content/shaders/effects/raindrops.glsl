// _MainTex through a wet pane: each column has drops that slide at a pace of its own, and each drop
// is a little lens.
#pragma default _Columns 12
#include "include/blit"

#ifdef FRAGMENT
uniform float _Columns;

float Scatter(vec2 seed) { return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
    vec2 cells = _Columns * vec2(1.0, _MainTex_TexelSize.w * _MainTex_TexelSize.x);
    vec2 place = v_Uv * cells;
    float pace = Scatter(vec2(floor(place.x), 1.0));
    place.y += (0.2 + pace) * u_Time + 7.0 * pace;

    float chance = Scatter(floor(place));
    float radius = 0.12 + 0.22 * chance;
    vec2 centre = vec2(0.5 + 0.3 * (fract(17.0 * chance) - 0.5), 0.5);
    vec2 from_centre = (fract(place) - centre) / radius;
    float drop = step(0.35, chance) * (1.0 - smoothstep(0.85, 1.0, length(from_centre)));

    o_Color = texture(_MainTex, v_Uv - 2.5 * drop * radius * from_centre / cells);
    float glint = 1.0 - smoothstep(0.0, 0.35, distance(from_centre, vec2(-0.35, 0.45)));
    o_Color.rgb += drop * (0.06 * dot(from_centre, from_centre) + 0.45 * glint);
}
#endif
