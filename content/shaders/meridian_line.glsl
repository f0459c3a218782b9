// A meridian's ridge on the skin: vertex colour times _Color. From afar it stops getting thinner.
#pragma instanced _Color
#pragma default _Color 1 1 1 1
#pragma default _HalfWidth 0.012
#pragma default _LeastPixels 0.9
#include "include/on_skin"

varying vec3 v_Color;

#ifdef VERTEX
uniform float _HalfWidth;
// The smallest half width on screen.
uniform float _LeastPixels;

void main() {
    vec3 world = WorldPosition();
    float pixel = PixelSize(world);
    world += WorldNormal() * max(_LeastPixels * pixel - _HalfWidth, 0.0);
    v_Color = a_Color.rgb * _Color.rgb;
    gl_Position = ToClip(Lifted(world, pixel));
}
#else
void main() { o_Color = vec4(v_Color, 1.0); }
#endif
