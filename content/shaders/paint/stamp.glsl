// Draws the straight-alpha picture _MainTex into a paint texture, tinted by _Color0 and turned by
// _RotateAngle radians about its centre.
#pragma blend One OneMinusSrcAlpha
#pragma default _Color0 1 1 1 1
#include "include/blit"

#ifdef FRAGMENT
uniform vec4 _Color0;
uniform float _RotateAngle;

void main() {
    float c = cos(_RotateAngle), s = sin(_RotateAngle);
    vec2 offset = mat2(c, s, -s, c) * (v_Uv - 0.5);
    vec4 ink = texture(_MainTex, offset + 0.5) * _Color0;
    o_Color = vec4(ink.rgb, 1.0) * ink.a * step(max(abs(offset.x), abs(offset.y)), 0.5);
}
#endif
