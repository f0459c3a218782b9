// For trying shader keywords: a plain colour, with DB_ON dark bands across it every half unit.
#pragma instanced _Color
#pragma default _Color 1 1 1 1
#pragma default _BandColor 0.1 0.1 0.12 1

varying vec4 v_Color;
varying float v_Height;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    v_Color = a_Color * _Color;
    v_Height = world.y;
    gl_Position = ToClip(world);
}
#else
uniform vec4 _BandColor;

void main() {
    o_Color = v_Color;
#ifdef DB_ON
    if (fract(v_Height * 2.0) < 0.5) o_Color = _BandColor;
#endif
}
#endif
