// Lays the premultiplied _MainTex over the target. A blur is only half opaque at the edge that it
// spreads from, so it is doubled, as far as that keeps its hue.
#pragma blend One OneMinusSrcAlpha
#include "include/blit"

#ifdef FRAGMENT
void main() {
    vec4 glow = texture(_MainTex, v_Uv);
    o_Color = glow / max(glow.a, 0.5);
}
#endif
