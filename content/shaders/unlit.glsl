// Vertex colour times _Color times _MainTex, with no lighting.
// Keyword: _ALPHATEST_ON drops what is below _Cutoff.
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#pragma default _Cutoff 0.5
#pragma instanced _Color _MainTex_ST
#pragma optional _MainTex

varying vec4 v_Color;
varying vec2 v_Uv;

#ifdef VERTEX
void main() {
    v_Color = a_Color * _Color;
    v_Uv = Tile(a_Uv, _MainTex_ST);
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform float _Cutoff;

void main() {
    o_Color = v_Color;
#ifdef HAS_MainTex
    o_Color *= texture(_MainTex, v_Uv);
#endif
#ifdef _ALPHATEST_ON
    if (o_Color.a < _Cutoff) discard;
#endif
}
#endif
