// A meridian's ridge on the skin: vertex colour times _Color. It is drawn as a pen would, of
// much the same width from any distance.
#pragma cull Off
#pragma instanced _Color
#pragma default _Color 1 1 1 1
#pragma default _HalfWidth 0.012
#pragma default _LeastPixels 0.9
#pragma default _MostPixels 2.2
#include "include/on_skin"

varying vec3 v_Color;

#ifdef VERTEX
uniform float _HalfWidth;
// The limits of the half width on screen.
uniform float _LeastPixels;
uniform float _MostPixels;

void main() {
    vec3 world = WorldPosition();
    float pixel = PixelSize(world);
    float swell = clamp(_HalfWidth, _LeastPixels * pixel, _MostPixels * pixel) - _HalfWidth;
    v_Color = Pigment(_Color.rgb) * a_Color.rgb;
    gl_Position = ToClip(Lifted(world + WorldNormal() * swell, pixel - min(swell, 0.0)));
}
#else
void main() { o_Color = vec4(v_Color, 1.0); }
#endif
