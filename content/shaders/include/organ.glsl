// What the organs' looks share: _MainTex on the unwrap, and the shade of the folds in v_Shade.
#pragma default _Color 1 1 1 1
#include "include/surface"

varying vec2 v_Uv;
varying vec3 v_Shade;

#ifdef VERTEX
void PlaceOrgan() {
    PlaceSurface();
    v_Uv = a_Uv;
    v_Shade = a_Color.rgb;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
#endif
