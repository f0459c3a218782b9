// For trying pixel stamps: _Color, softly lit, under the straight-alpha picture
// _Texture2D_Additon, laid on by the first texture coordinates.
#pragma default _Color 1 1 1 1
#include "include/lighting"

varying vec2 v_Uv;
varying vec3 v_Light;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Light = min(0.45 + 0.6 * MatteLight(ToViewSpace(WorldNormal())), 1.0);
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _Texture2D_Additon;
uniform vec4 _Color;

void main() {
    vec4 paint = texture(_Texture2D_Additon, v_Uv);
    o_Color = vec4(mix(_Color.rgb, paint.rgb, paint.a) * v_Light, 1.0);
}
#endif
