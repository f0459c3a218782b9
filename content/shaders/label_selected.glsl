// The selected acupoint's name, on a plate of _Color and over the others; _MainTex_ST is its tile.
#pragma queue Transparent 210
#pragma instanced _MainTex_ST
#pragma default _MainTex_ST 1 1 0 0
#define TILE _MainTex_ST
#include "include/label"

#ifndef VERTEX
uniform vec4 _Color;

void main() {
    const float kCorner = 0.35;
    float outside = length(max(abs(v_Place.xy) - vec2(v_Place.z, 1.0) + kCorner, 0.0)) - kCorner;
    float plate = clamp(-outside / max(fwidth(outside), 1e-4), 0.0, 1.0);
    vec4 lettering = Lettering();
    // The pale strokes without their dark halo.
    float stroke = lettering.a * smoothstep(0.2, 0.8, lettering.g);
    o_Color = vec4(mix(_Color.rgb, vec3(1.0, 0.98, 0.93), stroke), plate * v_Alpha);
}
#endif
