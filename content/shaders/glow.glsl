// For trails and lines: a bright core in a soft halo, across the ribbon's width (uv.y).
#pragma queue Transparent 100
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off
#pragma cull Off
#pragma instanced _Color
#pragma default _Color 1 0.80 0.36 1
#pragma default _Core 0.6
#pragma default _Additive 0.25
#pragma default _Lift 0.05

varying vec4 v_Color;
varying float v_Across;

#ifdef VERTEX
// World units by which the ribbon is drawn nearer to the camera, so that one lying on the skin is
// not half buried in it.
uniform float _Lift;

void main() {
    vec3 world = WorldPosition();
    v_Color = a_Color * _Color;
    v_Across = a_Uv.y * 2.0 - 1.0;
    gl_Position = ToClip(world + normalize(ToEye(world)) * _Lift);
}
#else
// How white the middle burns, 0 to 1.
uniform float _Core;
// 0 covers what is behind like paint, 1 only adds light to it.
uniform float _Additive;

void main() {
    float halo = max(1.0 - v_Across * v_Across, 0.0);
    halo *= halo;
    float core = halo * halo * halo * halo;
    float alpha = halo * v_Color.a;
    o_Color = vec4(mix(v_Color.rgb, vec3(1.0), core * _Core) * alpha, alpha * (1.0 - _Additive));
}
#endif
