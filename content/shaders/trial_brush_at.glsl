// For trying a brush placed by screen fractions: _MainTex over the first texture coordinates, in
// the rectangle that _BrushInRTPercent gives as (distance of its centre from the right edge,
// height of its centre, width, height), all as fractions of the screen.
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma default _Color0 1 1 1 1
#include "include/blit"

#ifdef FRAGMENT
uniform vec4 _Color0;
uniform vec4 _BrushInRTPercent;

void main() {
    vec2 centre = vec2(1.0 - _BrushInRTPercent.x, _BrushInRTPercent.y);
    vec2 at = (v_Uv - centre) / _BrushInRTPercent.zw + 0.5;
    float inside = step(0.0, min(at.x, at.y)) * step(max(at.x, at.y), 1.0);
    o_Color = texture(_MainTex, at) * _Color0 * vec4(1.0, 1.0, 1.0, inside);
}
#endif
