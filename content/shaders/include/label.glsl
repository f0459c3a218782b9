// An acupoint's name: the tile TILE of _MainTex, upright and square to the camera. It fades away
// when it gets too small to read, and when the skin under it turns from the camera.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite Off
#pragma cull Off
#include "include/on_skin"

varying vec2 v_Uv;
varying float v_Alpha;
// From the middle, in halves of its height; z is half the length of the text.
varying vec3 v_Place;

#ifdef VERTEX
// Its width and height in the world.
uniform vec4 _Size;

void main() {
    vec3 centre = a_Model[3].xyz;
    float pixels = _Size.y / PixelSize(centre);
    float facing = dot(normalize(a_Model[2].xyz), normalize(ToEye(centre)));
    v_Alpha = smoothstep(10.5, 13.5, pixels) * smoothstep(0.12, 0.38, facing);

    // A little larger than life when it is far, and no larger than a heading when it is near.
    float scale = clamp(21.0 / pixels, 1.0, 1.3) * min(64.0 / pixels, 1.0);
    vec2 corner = (a_Uv - 0.5) * _Size.xy * scale * step(0.004, v_Alpha);
    vec3 world = centre + transpose(mat3(u_View)) * vec3(corner, 0.0);
    v_Uv = Tile(a_Uv, TILE);
    v_Place = vec3((a_Uv * 2.0 - 1.0) * vec2(_Size.x / _Size.y, 1.0), TILE.x > 0.09 ? 2.5 : 1.9);
    // Far enough out that no corner dips into the skin.
    gl_Position = ToClip(Lifted(world, _Size.x));
}
#else
uniform sampler2D _MainTex;

vec4 Lettering() { return texture(_MainTex, v_Uv, -0.5); }
#endif
