// Shows the premultiplied paint in _Texture0 over an object's own materials, lit as they are.
// The keyword SECOND_UV reads it by the second texture coordinates.
#pragma queue Transparent -10
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off
#include "include/lighting"

varying vec2 v_Uv;
varying vec3 v_Light;

#ifdef VERTEX
void main() {
#ifdef SECOND_UV
    v_Uv = a_Uv2;
#else
    v_Uv = a_Uv;
#endif
    // Half lit: paint follows the form, yet keeps its colour in the shade.
    v_Light = min(0.5 + 0.56 * MatteLight(ToViewSpace(WorldNormal())), 1.0);
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _Texture0;

void main() { o_Color = texture(_Texture0, v_Uv) * vec4(v_Light, 1.0); }
#endif
