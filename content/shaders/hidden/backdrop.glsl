// A camera's gradient backdrop. A dark gradient has few steps, so it is dithered to hide them.
#include "include/blit"

#ifdef FRAGMENT
uniform vec4 _Top;
uniform vec4 _Bottom;

void main() {
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    o_Color = mix(_Bottom, _Top, v_Uv.y) + vec4(vec3(dither * 0.98 / 255.0), 0.0);
}
#endif
